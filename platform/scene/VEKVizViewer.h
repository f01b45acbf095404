#pragma once

#include <commands/VEKCommand.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKCharacterFont.h>
#include <scene/VEKColorMap.h>
#include <scene/VEKSupport.h>

/// The seeing side of a viewer: its size, viewpoints, colours and font.
class VEK_API VEKVizViewer : public VEKCommand
{
    VEK_CLASS(VEKVizViewer, VEKCommand);

    /// The event of SetMainViewpoint. Moving the viewpoint is not one.
    static constexpr VEKCallbackEvent VIEWER_MAINVIEWPOINT_CHANGED = "VIEWER_MAINVIEWPOINT_CHANGED";

    VEKVizViewer(VEKCommand* father, const VEKString& name);

    const VEKViewport& GetGraphicSize() const { return _viewport; }
    void SetGraphicSize(const VEKViewport& viewport) { _viewport = viewport; }

    VEKViewpoint& GetMainViewpoint() const { return *_mainViewpoint; }
    /// The last main viewpoint that was a 3D one.
    VEK3DViewpoint& GetMain3DViewpoint() const { return *_main3DViewpoint; }
    void SetMainViewpoint(VEKViewpoint& viewpoint);
    /// Takes the main 3D viewpoint to that view.
    void AnimateViewpoint(const VEK3DViewpoint& view);

    VEKPixel ToPixel(const VEKMathPointf& point) const { return _main3DViewpoint->ToPixel(point, _viewport); }

    const VEKColorMap& GetVEKColormap() const { return _colors; }
    const VEKRef<VEKCharacterFont>& GetCharacterFont() const { return _font; }
    void SetCharacterFont(VEKRef<VEKCharacterFont> font) { _font = std::move(font); }

    /// Null for a viewer whose support has been taken away, as that of an iconified window.
    VEKSupport* GetSupport() { return _support ? &*_support : nullptr; }
    void DropSupport() { _support.reset(); }
    /// Asks the support for a redraw.
    void Update();

private:
    VEKViewport _viewport;
    VEKRef<VEK3DViewpoint> _main3DViewpoint;
    VEKRef<VEKViewpoint> _mainViewpoint;
    VEKColorMap _colors;
    VEKRef<VEKCharacterFont> _font;
    std::optional<VEKSupport> _support{std::in_place};
};
