/*
 * Small helpers for drawing at a constant screen size: text lines, bounds, image sizes and the
 * bend of a leader arrow.
 */
#include "ScreenDrawing.h"

#include <ranges>

VEKListValVEKUnicodeString SplitLines(const VEKUnicodeString& text)
{
    VEKListValVEKUnicodeString lines;
    for (const auto line : std::views::split(text.Str(), '\n'))
        lines.Append(VEKUnicodeString(std::string(line.begin(), line.end())));
    return lines;
}

VEK3DBoundingSphere ScreenSizedBounds()
{
    VEK3DBoundingSphere bounds;
    bounds.SetState(VEK3DBoundingSphere::ScreenSized);
    return bounds;
}

ScreenIcon::ScreenIcon(VEKRef<VEKPixelImage> picture) : image(std::move(picture))
{
    // Width and height stay 0 without an image.
    if (!image)
        return;
    if (image->GetFormat() != VEKPixelImage::RGBA)
        image->SetTransparency(0);
    width = static_cast<float>(image->GetWidth()) * image->GetMMPerPixel();
    height = static_cast<float>(image->GetHeight()) * image->GetMMPerPixel();
}

VEKMathPointf LeaderArrow::Bend(const VEKMathPointf& start, const VEKMathVectorf& outward, const VEKMathPointf& tip,
                                float millimetre)
{
    // With a millimetre of 1 and a tip 12 straight out, the stub is 5 and leaves 7, enough for the
    // head. A tip at 4 leaves 0, so the arrow starts without a stub.
    const VEKMathPointf bend = start + outward * std::min((tip - start).Dot(outward), LongestStub * millimetre);
    return bend.DistanceTo(tip) < HeadLength * millimetre ? start : bend;
}
