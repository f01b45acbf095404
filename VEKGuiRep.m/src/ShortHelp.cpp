/*
 * Manages one tooltip, which Make replaces and End gives up.
 */
#include "ShortHelp.h"

#include <scene/VEKRepShortHelp.h>

bool ShortHelp::Make(VEKUnicodeString text, VEKViewer* viewer)
{
    End();
    _text = std::move(text);
    _help = new VEKRepShortHelp;
    // The text is stored by now, so GetText returns it even after a false answer.
    if (!_help || !viewer)
        return false;
    _help->Preactivate(viewer);
    return true;
}

void ShortHelp::End()
{
    SetShown(false);
    // The pointer is cleared first, so a second End releases nothing.
    if (VEKRepShortHelp* help = std::exchange(_help, nullptr))
        help->RequestDelayedDestruction();
    _text = {};
}

void ShortHelp::SetShown(bool shown) const
{
    if (!_help)
        return;
    if (shown)
        _help->ShowShortHelp(_text);
    else
        _help->HideShortHelp();
}
