#pragma once

#include <quorlith/Export.h>
#include <scene/VEKBasic3DViewpointEditor.h>

/// The editor of a locked viewpoint: it zooms, pans and focuses, but turns only by fixed steps about one axis.
class QUORLITH_API VEKSurfacicBasic3DViewpointEditor : public VEKBasic3DViewpointEditor
{
    VEK_DECLARE_CLASS(VEKSurfacicBasic3DViewpointEditor);

    enum ManipulationMode
    {
        TurnAboutUp = 0,
        TurnAboutRight = 1,
        TurnInScreenPlane = 2,
        ZoomOnly = 3,
        TranslateOnly = 4,
        TranslateAndZoom = 5,
        Unrestricted = 6, ///< The base editor's own table, in which a drag has no axis to turn about.
    };

    VEKSurfacicBasic3DViewpointEditor(const VEKString& iName, VEK3DViewpoint& iViewpoint, int iMode);

    void Activate(const VEKViewerEvent& event) override;
    void EndManipulate(const VEKViewerEvent& event) override;
    void DriveZoom(const VEKViewerEvent& event) override;
    void MouseTranslate(const VEKViewerEvent& event) override;
    void StartRotate(const VEKViewerEvent& event) override;
    /// One step for each event, however far the pointer went.
    void DriveRotate(const VEKViewerEvent& event) override;
    void StopRotate(const VEKViewerEvent& event) override;

    /// A mode that is not known leaves no gesture working.
    virtual void ApplyManipulationMode(int mode);

    /// The editor to put back when the lock ends. It is not owned.
    VEKViewpointEditor* GetSavedViewpointEditor() const { return _savedEditor; }
    void SetSavedViewpointEditor(VEKViewpointEditor* editor) { _savedEditor = editor; }

private:
    VEKMathVectorf GetRotationFor(const VEKPixel& step) const;

    int _rotationMode = TurnAboutUp;
    int _manipulationMode = TurnAboutUp;
    VEKWeak<VEKViewpointEditor> _savedEditor;
};
