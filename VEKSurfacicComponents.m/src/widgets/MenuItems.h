#pragma once

#include <quorlith/menus/VEKGuiContextualMenuData.h>

// The menu items that the input widgets add, remove or look for.
inline constexpr const char* removeItem = "VEKKFLRemoveMenu";
inline constexpr const char* forceRemoveItem = "VEKKFLForceRemoveMenu";
inline constexpr const char* replaceItem = "VEKKFLReplaceMenu";
inline constexpr const char* listItem = "VEKKFLListMenu";
inline constexpr const char* g0SelectionChainItem = "VEKKFLG0SelectionChainMenu";
inline constexpr const char* g1SelectionChainItem = "VEKKFLG1SelectionChainMenu";

/// A data of that one item, without category.
VEKGuiContextualMenuData MenuItem(const char* item);
/// The union of the items, made in that order.
VEKGuiContextualMenuData MenuItems(std::initializer_list<const char*> items);

bool HoldsItem(const VEKGuiContextualMenuData& data, const char* item);
void SetItemOffered(VEKGuiContextualMenuData& data, const char* item, bool offered);

/// The five items that only act on the display.
VEKGuiContextualMenuData DisplayItems();
/// The eight items that every input widget offers, united with the caller's.
VEKGuiContextualMenuData WithDefaultItems(const VEKGuiContextualMenuData& data);
