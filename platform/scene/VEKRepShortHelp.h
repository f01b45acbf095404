#pragma once

#include <commands/VEKCommand.h>
#include <foundation/VEKString.h>

class VEKViewer;

/// The tooltip of something drawn. A viewer shows one at a time (VEKViewer::GetShortHelp).
class VEK_API VEKRepShortHelp : public VEKCommand
{
    VEK_CLASS(VEKRepShortHelp, VEKCommand);

    VEKRepShortHelp() : VEKCommand(nullptr, "ShortHelp") {}

    /// Names the viewer to show in. Without one nothing is ever seen.
    void Preactivate(VEKViewer* viewer);

    void ShowShortHelp(const VEKUnicodeString& text);
    void HideShortHelp() { _text = {}; }
    /// Empty while it is hidden.
    const VEKUnicodeString& GetText() const { return _text; }

private:
    VEKWeak<VEKViewer> _viewer;
    VEKUnicodeString _text;
};
