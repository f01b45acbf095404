/*
 * Finds icon files, decodes them into four-byte pixels and makes recoloured or smoothly resized
 * images from them. Reading runs in stages: the file's bytes are loaded, the header is judged, and
 * then the whole picture is decoded from a fresh source over the same bytes. A failure at one of
 * these stages ends in a null image and a message. An image holds exactly width times height
 * pixels, which the resizing code relies on when it indexes them.
 */
#include <scene/VEKPixelImage.h>

#include <foundation/Files.h>
#include <scene/VEKViewport.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

namespace {

long liveImages = 0;

constexpr int GreatestSide = 4096;
constexpr int ChannelCount = 4;

/// Feeds the decoder, and notices when it asks for more than the file has: it would take that for black pixels.
struct ByteSource
{
    std::string_view left;
    bool overrun = false;

    static int Read(void* self, char* buffer, int size)
    {
        auto& source = *static_cast<ByteSource*>(self);
        const std::size_t count = source.left.copy(buffer, static_cast<std::size_t>(size));
        source.left.remove_prefix(count);
        // A short read is no overrun, since the decoder may ask for a full buffer near the end:
        // with 100 bytes left and 128 wanted it gets 100, and the flag is set at the next request,
        // which gets none.
        source.overrun |= count == 0 && size > 0;
        return static_cast<int>(count);
    }

    static void Skip(void* self, int count)
    {
        std::string_view& left = static_cast<ByteSource*>(self)->left;
        left.remove_prefix(std::min(left.size(), static_cast<std::size_t>(std::max(count, 0))));
    }

    static int IsAtEnd(void* self) { return static_cast<ByteSource*>(self)->left.empty(); }
};

constexpr stbi_io_callbacks ByteSourceCalls{&ByteSource::Read, &ByteSource::Skip, &ByteSource::IsAtEnd};

bool IsSaneSide(double side)
{
    return side >= 1 && side <= GreatestSide;
}

/// Why the bytes are no icon that can be shown; null when they are one.
const char* WhyNoIcon(std::string_view bytes)
{
    // The decoder knows other formats too, so the leading bytes narrow it to these two; an empty
    // file stops here as well.
    if (!bytes.starts_with("BM") && !bytes.starts_with("\x89PNG"))
        return "is neither a BMP nor a PNG file";
    ByteSource source{bytes};
    int width = 0;
    int height = 0;
    // Asks for the header alone, so that an oversized picture is refused before memory is taken
    // for its pixels.
    if (!stbi_info_from_callbacks(&ByteSourceCalls, &source, &width, &height, nullptr))
        return "has a header that cannot be decoded";
    // A BMP file whose rows run downwards says so by a negative height.
    if (!IsSaneSide(width) || !IsSaneSide(std::fabs(height)))
        return "has no pixels, or more than 4096 on a side";
    return nullptr;
}

/// Once for each file, since a caller that finds no image may well ask again at each drawing.
void TellOnce(const std::string& path, const std::string& reason)
{
    static std::mutex guard;
    static auto& told = *new std::set<std::string>; // Never destroyed: icons are read until the process ends.
    const std::scoped_lock lock(guard);
    // The path alone is the key, so a later failure of the same file stays silent even when its
    // reason differs.
    if (told.insert(path).second)
        std::fprintf(stderr, "%s: %s; the icon is left out\n", path.c_str(), reason.c_str());
}

/// How much of the unit interval from `cell` lies between the two bounds.
float Overlap(int cell, float low, float high)
{
    // Zero or less means no overlap: for bounds 0 and 1.5, cell 0 gives 1, cell 1 gives 0.5 and
    // cell 2 gives -0.5, which ends the loops in Average.
    return std::min(high, static_cast<float>(cell + 1)) - std::max(low, static_cast<float>(cell));
}

std::uint8_t ToByte(float value)
{
    // Rounds to nearest, since a weighted mean that should be 255 may come out a hair lower, and a
    // plain cast would then give 254.
    return static_cast<std::uint8_t>(std::lround(value));
}

} // namespace

VEKString VEKGetImagePathName(const VEKString& iconName)
{
    constexpr const char* Extensions[] = {"", ".bmp", ".png"};
    for (const char* extension : Extensions)
        if (std::string path = VEKFindResource("icons", iconName.Str() + extension); !path.empty())
            return path;
    // A folder, a pipe or a link that leads nowhere in an icon's place is named when it is read, with the reason.
    for (const char* extension : Extensions)
        if (std::string path = VEKFindResourceEntry("icons", iconName.Str() + extension); !path.empty())
            return path;
    return {};
}

VEKRef<VEKPixelImage> VEKPixelImage::CreateFromFile(const VEKString& path)
{
    if (path.IsEmpty())
        return nullptr; // No icon of that name: nothing to tell of a file.
    std::string reason;
    const std::optional<std::string> bytes = VEKReadFile(path.Str(), reason);
    if (!bytes) {
        TellOnce(path.Str(), reason);
        return nullptr;
    }
    if (const char* why = WhyNoIcon(*bytes)) {
        TellOnce(path.Str(), why);
        return nullptr;
    }

    ByteSource source{*bytes};
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_callbacks(&ByteSourceCalls, &source, &width, &height, &channels, ChannelCount),
        &stbi_image_free);
    // A BMP cut short can still decode, with zeros in place of its lost rows, so the flag is
    // checked even when there is a picture.
    if (!decoded || source.overrun) {
        const char* decoderReason = stbi_failure_reason();
        TellOnce(path.Str(), source.overrun
                                 ? "is cut short"
                                 : std::string("cannot be decoded: ") + (decoderReason ? decoderReason : "?"));
        return nullptr;
    }

    static_assert(sizeof(VEKColor) == ChannelCount);
    std::vector<VEKColor> pixels(static_cast<std::size_t>(width) * height);
    std::memcpy(pixels.data(), decoded.get(), pixels.size() * ChannelCount);
    // The decoded data has four channels whatever the file holds, but the count reported is the
    // file's own: 2 is grey with alpha and 4 is colour with alpha, while 1 and 3 have none.
    const bool hasAlpha = channels % 2 == 0;
    auto image = VEKMake<VEKPixelImage>(width, height, hasAlpha ? RGBA : RGB, std::move(pixels));
    image->_sourcePath = path;
    return image;
}

VEKPixelImage::VEKPixelImage(int width, int height, Format format, std::vector<VEKColor> pixels)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format), _pixels(std::move(pixels))
{
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
    ++liveImages;
}

// Written out so that the copy is counted; a field added to the class has to be added here too.
VEKPixelImage::VEKPixelImage(const VEKPixelImage& other)
    : VEKBaseUnknown(other), _width(other._width), _height(other._height), _format(other._format),
      _pixels(other._pixels), _sourcePath(other._sourcePath), _transparent(other._transparent)
{
    ++liveImages;
}

VEKPixelImage::~VEKPixelImage()
{
    --liveImages;
}

long VEKPixelImage::CountLiveImages()
{
    return liveImages;
}

float VEKPixelImage::GetMMPerPixel() const
{
    return VEKViewport::MMPerPixel;
}

VEKRef<VEKPixelImage> VEKPixelImage::CreateZoomedCopy(float factor) const
{
    const float width = std::max(std::round(static_cast<float>(_width) * factor), 1.0F);
    const float height = std::max(std::round(static_cast<float>(_height) * factor), 1.0F);
    if (!(factor > 0) || !IsSaneSide(width) || !IsSaneSide(height))
        return nullptr;

    VEKRef<VEKPixelImage> copy = CreateCopy();
    if (!copy)
        return nullptr;
    copy->_width = static_cast<int>(width);
    copy->_height = static_cast<int>(height);
    copy->_pixels.clear();
    // The step comes from the rounded size, not from the factor, so that the cells cover the
    // source exactly: 3 pixels at 0.5 round to 2, each spanning 1.5.
    const float across = static_cast<float>(_width) / width;
    const float down = static_cast<float>(_height) / height;
    for (int row = 0; row < copy->_height; ++row) {
        for (int column = 0; column < copy->_width; ++column) {
            const float left = static_cast<float>(column) * across;
            const float top = static_cast<float>(row) * down;
            copy->_pixels.push_back(Average(left, top, left + across, top + down));
        }
    }
    return copy;
}

void VEKPixelImage::ReplaceColor(VEKColor old, VEKColor replacement)
{
    for (VEKColor& pixel : _pixels) {
        if (pixel.red == old.red && pixel.green == old.green && pixel.blue == old.blue)
            pixel = {replacement.red, replacement.green, replacement.blue, pixel.alpha};
    }
}

// Colours weigh by their alpha, so that what cannot be seen does not tint the edges.
VEKColor VEKPixelImage::Average(float left, float top, float right, float bottom) const
{
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
    float area = 0;
    for (int row = static_cast<int>(top); row < _height && Overlap(row, top, bottom) > 0; ++row) {
        for (int column = static_cast<int>(left); column < _width && Overlap(column, left, right) > 0; ++column) {
            const VEKColor pixel = _pixels[static_cast<std::size_t>(row) * _width + column];
            const float share = Overlap(row, top, bottom) * Overlap(column, left, right);
            const float weight = share * pixel.alpha;
            red += weight * pixel.red;
            green += weight * pixel.green;
            blue += weight * pixel.blue;
            alpha += weight;
            area += share;
        }
    }
    // Also keeps the divisions below from dividing by zero. An opaque red pixel beside an
    // invisible green one, in equal shares, gives pure red, since the green weighs nothing, with
    // an alpha of 255 / 2, rounded to 128.
    if (alpha == 0)
        return {0, 0, 0, 0};
    return {ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha), ToByte(alpha / area)};
}
