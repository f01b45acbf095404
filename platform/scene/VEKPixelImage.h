#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <scene/VEKColorMap.h>

#include <vector>

/// The path of the icon file of that name, tried as it stands and then as a BMP and a PNG; empty when there is none.
/// Without such a file, the first entry of those names that is there at all, be it a folder, a pipe or a link that
/// leads nowhere, so that reading it tells why it is no icon.
VEK_API VEKString VEKGetImagePathName(const VEKString& iconName);

/// A picture that is drawn pixel for pixel, whatever the zoom.
class VEK_API VEKPixelImage : public VEKBaseUnknown
{
    VEK_CLASS(VEKPixelImage, VEKBaseUnknown);

    enum Format
    {
        RGB = 2,
        RGBA = 3,
    };

    /// Reads a BMP or PNG file. One that is missing, empty, cut short, without pixels or that cannot be decoded gives
    /// no image, and is named on standard error with the reason, once for each file. An empty path gives no image
    /// quietly: it is what `VEKGetImagePathName` answers for an icon that is not there.
    static VEKRef<VEKPixelImage> CreateFromFile(const VEKString& path);

    /// The pixels run row by row from the top; missing ones are black.
    VEKPixelImage(int width, int height, Format format, std::vector<VEKColor> pixels);
    VEKPixelImage(const VEKPixelImage& other);
    ~VEKPixelImage() override;

    /// How many images exist now. Icons are kept for the life of the process, so that a count of live objects
    /// that is to come back to where it was must leave them out.
    static long CountLiveImages();

    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    Format GetFormat() const { return _format; }
    /// Pixels are square.
    float GetMMPerPixel() const;
    const std::vector<VEKColor>& GetPixels() const { return _pixels; }
    /// The file that this image, or the one it was made from, was read from.
    const VEKString& GetSourcePath() const { return _sourcePath; }

    /// With 0 the image is drawn opaque, whatever its alpha. It is 1 at first.
    void SetTransparency(int transparency) { _transparent = transparency != 0; }
    bool IsTransparent() const { return _transparent; }

    VEKRef<VEKPixelImage> CreateCopy() const { return VEKMake<VEKPixelImage>(*this); }
    /// A smoothed copy of at least one pixel; none for a factor that is not positive or gives an absurd size.
    VEKRef<VEKPixelImage> CreateZoomedCopy(float factor) const;
    /// Compares and writes red, green and blue; each pixel keeps its alpha.
    void ReplaceColor(VEKColor old, VEKColor replacement);

private:
    VEKColor Average(float left, float top, float right, float bottom) const;

    int _width;
    int _height;
    Format _format;
    std::vector<VEKColor> _pixels;
    VEKString _sourcePath;
    bool _transparent = true;
};
