/*
 * Builds and edits sets of contextual menu items by uniting, intersecting and subtracting one-item
 * sets made by MenuItem. WithDefaultItems starts from DisplayItems and ends with the caller's own
 * data.
 */
#include "MenuItems.h"

namespace {

// The set comes in by value and grows item by item, so the caller's own stays unchanged; an empty
// list returns it as it came.
VEKGuiContextualMenuData Unite(VEKGuiContextualMenuData data, std::initializer_list<const char*> items)
{
    for (const char* item : items)
        data = data | MenuItem(item);
    return data;
}

} // namespace

VEKGuiContextualMenuData MenuItem(const char* item)
{
    return VEKGuiContextualMenuData(nullptr, item);
}

VEKGuiContextualMenuData MenuItems(std::initializer_list<const char*> items)
{
    return Unite({}, items);
}

bool HoldsItem(const VEKGuiContextualMenuData& data, const char* item)
{
    return data & MenuItem(item);
}

// Offering an item the set already holds, or withdrawing one it lacks, is meant to leave the set
// as it was.
void SetItemOffered(VEKGuiContextualMenuData& data, const char* item, bool offered)
{
    data = offered ? data | MenuItem(item) : data - MenuItem(item);
}

VEKGuiContextualMenuData DisplayItems()
{
    return MenuItems({"VEKKFLCenterGraphMenu", "VEKKFLReframeOnHSOMenu", "VEKKFLSwapHideShowMenu",
                      "VEKKFLOpenPropertyMenu", "VEKKFLOtherSelectionsMenu"});
}

VEKGuiContextualMenuData WithDefaultItems(const VEKGuiContextualMenuData& data)
{
    return Unite(DisplayItems(),
                 {"VEKKFLEditMenu", "VEKKFLRemoveUnusedCtxFeatsMenu", "VEKKFLUninverseLocalInverseMenu"}) |
           data;
}
