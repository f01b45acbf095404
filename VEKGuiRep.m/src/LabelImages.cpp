/*
 * Keeps the images of the labels in two stores: a fixed set filled by Load, and icons read by name
 * at their first use. Get returns the fixed set as it stands, so Load has to run before its images
 * are there.
 */
#include "LabelImages.h"

#include <map>

namespace {

constexpr double IconPixels = 19;

constexpr std::pair<ScreenIcon LabelImages::*, const char*> SharedFiles[] = {
    {&LabelImages::rightArrow, "I_KFLRepArrowRight.png"},
    {&LabelImages::leftArrow, "I_KFLRepArrowLeft.png"},
    {&LabelImages::remove, "I_KFLRepRemove.png"},
    {&LabelImages::replace, "I_KFLRepReplace.png"},
    {&LabelImages::highlightedRemove, "I_KFLRepRemoveHighlit.png"},
    {&LabelImages::highlightedReplace, "I_KFLRepReplaceHighlit.png"},
};

LabelImages sharedImages;

// An unreadable file is remembered too, so that no file is read twice.
std::map<VEKString, VEKRef<VEKPixelImage>> iconCache;

// A name without a path is not remembered and is looked up again next time; an unreadable file is
// kept as null.
const VEKPixelImage* FindIcon(const VEKString& name)
{
    if (const auto known = iconCache.find(name); known != iconCache.end())
        return known->second.Get();
    const VEKString path = VEKGetImagePathName(name);
    if (path.IsEmpty())
        return nullptr;
    return iconCache.emplace(name, VEKPixelImage::CreateFromFile(path)).first->second.Get();
}

} // namespace

const LabelImages& LabelImages::Get()
{
    return sharedImages;
}

void LabelImages::Load()
{
    for (const auto& [member, fileName] : SharedFiles) {
        ScreenIcon& icon = sharedImages.*member;
        // Makes repeated calls cheap, and retries what is still missing.
        if (icon.image)
            continue;
        if (const VEKString path = VEKGetImagePathName(fileName); !path.IsEmpty())
            icon = ScreenIcon(VEKPixelImage::CreateFromFile(path));
    }
}

VEKRef<VEKPixelImage> LabelImages::GetIcon(const VEKString& name)
{
    const VEKPixelImage* icon = name.IsEmpty() ? nullptr : FindIcon(name);
    if (!icon)
        return nullptr;
    // The longer side becomes 19 pixels: an icon of 38 by 19 is scaled by 0.5. The caller gets a
    // copy, so the cached icon keeps its size.
    return icon->CreateZoomedCopy(static_cast<float>(IconPixels / std::max(icon->GetWidth(), icon->GetHeight())));
}
