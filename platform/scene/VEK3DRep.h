#pragma once

#include <scene/VEKRep.h>

#include <optional>

/// A representation in space.
class VEK_API VEK3DRep : public VEKRep
{
    VEK_CLASS(VEK3DRep, VEKRep);

    /// Replaces the sphere that would be worked out from the contents.
    void SetBoundingElement(const VEK3DBoundingSphere& sphere) { _bounds = sphere; }
    VEK3DBoundingSphere GetBoundingElement() const final { return _bounds ? *_bounds : ComputeBounds(); }

protected:
    virtual VEK3DBoundingSphere ComputeBounds() const = 0;

private:
    std::optional<VEK3DBoundingSphere> _bounds;
};
