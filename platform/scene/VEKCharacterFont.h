#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

/// In pixels. The height is that of a whole line, descent included.
struct VEKTextSize
{
    int width = 0;
    int height = 0;
    int descent = 0;
};

/// Measures texts. Index 0 is the font's usual size; GetFontIndex leads to the others.
///
/// This one is monospaced: a character is 8 pixels wide and 12 high at the usual size, with a descent of 3.
class VEK_API VEKCharacterFont : public VEKBaseUnknown
{
    VEK_CLASS(VEKCharacterFont, VEKBaseUnknown);

    VEKCharacterFont() = default;

    /// The smallest size whose lines are at least that high, in pixels.
    int GetFontIndex(float height) const;
    VEKTextSize GetStringSize(const VEKUnicodeString& text, int fontIndex = 0) const;

protected:
    explicit VEKCharacterFont(int usualHeight) : _usualHeight(usualHeight) {}

    virtual VEKTextSize Measure(const VEKUnicodeString& text, int height) const;

private:
    int _usualHeight = 12;
};
