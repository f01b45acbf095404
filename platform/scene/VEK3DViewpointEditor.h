#pragma once

#include <scene/VEK3DViewpoint.h>
#include <scene/VEKViewpointEditor.h>

/// An editor that can move a 3D viewpoint, which it does not keep alive.
///
/// Vectors are in the view's own axes: right, up, and towards the user. A rotation vector is the axis times the angle.
class VEK_API VEK3DViewpointEditor : public VEKViewpointEditor
{
    VEK_CLASS(VEK3DViewpointEditor, VEKViewpointEditor);

    /// A zooming drag multiplies the focus distance by the exponential of this much for each pixel.
    static constexpr float _frontExpCoef = 0.01F;

    VEK3DViewpointEditor(const VEKString& name, VEK3DViewpoint& viewpoint)
        : VEKViewpointEditor(name), _viewpoint(&viewpoint)
    {}

    /// Null once the viewpoint has ended.
    VEK3DViewpoint* Get3DViewpoint() const { return _viewpoint; }
    void Set3DViewpoint(VEK3DViewpoint& viewpoint) { _viewpoint = &viewpoint; }

    /// Moves the eye, and the target with it, then turns about the eye.
    void Jump(const VEKMathVectorf& translation, const VEKMathVectorf& rotation);
    /// Turns about the target. The third component of the translation moves the eye away from it.
    void JumpAround(const VEKMathVectorf& translation, const VEKMathVectorf& rotation);

private:
    VEKWeak<VEK3DViewpoint> _viewpoint;
};
