/*
 * Implements an external menu item as one component that answers both the item and the definition
 * interface, so the definition can be reached from the item.
 */
#include <quorlith/menus/VEKGuiExternalContextualMenuData.h>

#include <quorlith/menus/VEKIKFLCtxItem.h>
#include <quorlith/menus/VEKIKFLCtxItemDefinition.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiExternalContextualMenuData, VEKBaseUnknown);
VEK_REGISTER_COMPONENT(VEKGuiExternalContextualMenuData);
VEK_REGISTER_TIE(VEKIKFLCtxItem, VEKGuiExternalContextualMenuData);
VEK_REGISTER_TIE(VEKIKFLCtxItemDefinition, VEKGuiExternalContextualMenuData);

bool VEKGuiExternalContextualMenuData::IsEqual(const VEKBaseUnknown* other) const
{
    const auto* external = VEKQuery<VEKGuiExternalContextualMenuData>(other);
    // An object of another class is never equal; otherwise the names decide.
    return external && external->_name == _name;
}
