#pragma once

#include <scene/VEK3DBoundingSphere.h>

#include <optional>

/// The surface on which a viewer draws, with the display modes that belong to it.
class VEK_API VEKSupport
{
public:
    /// 0 is no flat mode; the others are their commands' to define.
    int Get2DMode() const { return _flatMode; }
    void Set2DMode(int mode) { _flatMode = mode; }

    /// While clipping is on, views are framed inside this sphere.
    void SetClipping(const std::optional<VEK3DBoundingSphere>& bounds) { _clipping = bounds; }
    bool IsClippingOn() const { return _clipping.has_value(); }
    /// A sphere around what clipping leaves of the given one.
    VEK3DBoundingSphere Clip(const VEK3DBoundingSphere& sphere) const;

    /// Asks for a redraw.
    void Update() { ++_updateCount; }
    long GetUpdateCount() const { return _updateCount; }

private:
    int _flatMode = 0;
    std::optional<VEK3DBoundingSphere> _clipping;
    long _updateCount = 0;
};
