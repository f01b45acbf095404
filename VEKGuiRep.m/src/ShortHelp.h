#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

class VEKRepShortHelp;
class VEKViewer;

/// A tooltip and its text. Until it is made, and once it has ended, it has no text and does nothing.
class ShortHelp
{
public:
    /// Answers false when it cannot show, for want of a viewer or of memory.
    bool Make(VEKUnicodeString text, VEKViewer* viewer);
    void End();

    const VEKUnicodeString& GetText() const { return _text; }
    void SetShown(bool shown) const;

private:
    VEKWeak<VEKRepShortHelp> _help;
    VEKUnicodeString _text;
};
