#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/menus/VEKGuiCommandStackCallBacksData.h>

#include <functional>

class VEKDlgMenu;
class VEKGuiCommandStackDefaultVisuNotification;
class VEKGuiContextualMenuData;

/// Turns menu data into dialog entries, and runs the display commands that those entries ask for.
class QUORLITH_API VEKGuiCommandStackPrivateServices
{
public:
    /// Makes an entry in the menu for each item that is offered for these features, and appends a record for each
    /// entry that launches something. The caller deletes the records. The last argument changes nothing.
    static void ConvertCtxComponentsIntoCtxMenus(const VEKGuiContextualMenuData& data, VEKDlgMenu* menu,
                                                 VEKListPtrVEKGuiCommandStackCallBacksData& oCallbacks,
                                                 const VEKListValVEKISpecObject_var& features, VEKBoolean newDisplay);

    using Subscribe = std::function<void(VEKCommand* entry, VEKNotification* chosen, VEKNotification* toLaunch)>;

    /// The conversion for a caller that only subscribes: each record is handed to `subscribe`, the last first, and
    /// deleted. None of the three pointers is null.
    static void FillMenu(const VEKGuiContextualMenuData& data, VEKDlgMenu* menu,
                         const VEKListValVEKISpecObject_var& features, VEKBoolean newDisplay,
                         const Subscribe& subscribe);

    /// Starts the named header on the one feature. Of several features, only hiding and showing is served.
    static void StartStaticVisuCommand(VEKGuiCommandStackDefaultVisuNotification* notification);
};
