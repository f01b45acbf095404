#pragma once

#include <shape/VEKOqaContextualSubMenu.h>

/// Adds the entries that the features of a part have in common. Each operation answers a new starter, placed behind
/// `last` when there is one.
class VEK_API VEKZEBUIContextualSubMenu : public VEKOqaContextualSubMenu
{
    VEK_CLASS(VEKZEBUIContextualSubMenu, VEKOqaContextualSubMenu);

protected:
    static VEKRef<VEKCmdAccess> AddEditFormulaItem(VEKCmdAccess* last) { return AddStarter(last, "PrtEditFormula"); }
    static VEKRef<VEKCmdAccess> AddActiveInactiveItem(VEKCmdAccess* last)
    {
        return AddStarter(last, "PrtActiveInactive");
    }
    static VEKRef<VEKCmdAccess> AddResetPropertiesItem(VEKCmdAccess* last) { return AddStarter(last, "PrtResetProp"); }
    static VEKRef<VEKCmdAccess> AddReorderItem(VEKCmdAccess* last) { return AddStarter(last, "PrtReorder"); }
    static VEKRef<VEKCmdAccess> AddIsolateItem(VEKCmdAccess* last) { return AddStarter(last, "PrtIsolate"); }
    static VEKRef<VEKCmdAccess> AddUpdateLinkItem(VEKCmdAccess* last) { return AddStarter(last, "PrtUpdateLink"); }
    static VEKRef<VEKCmdAccess> AddEditParmItem(VEKCmdAccess* last) { return AddStarter(last, "PrtEditParm"); }
    static VEKRef<VEKCmdAccess> AddUpgradeItem(VEKCmdAccess* last) { return AddStarter(last, "PrtUpgrade"); }
    static VEKRef<VEKCmdAccess> AddFeatureStructureCmpEditItem(VEKCmdAccess* last)
    {
        return AddStarter(last, "PrtFeatureStructureCmpEdit");
    }
};
