/*
 * Wraps one selector list in a window of its own, passes settings on to it and reports closing to
 * the father, which has to hide the window.
 */
#include <quorlith/widgets/VEKKFLUISelectorListPanel.h>

#include "MenuItems.h"

namespace {

constexpr VEKDlgStyle listPanelStyle = 0x11001000;

} // namespace

VEKKFLUISelectorListPanel::VEKKFLUISelectorListPanel(VEKDialog* parent, VEKKFLUISelectorList::VEKKFLSelectorType type,
                                                     const VEKGuiContextualMenuData& menuData)
    : VEKFrmDialog(parent, "SelectorListPanel", listPanelStyle)
{
    auto* frame = new VEKDlgFrame(this, "FraGene", VEKDlgFrameBorderless);
    // The remove and replace items are left out of the menu here alone. SetContextualMenu passes
    // its data on unchanged, so its callers must leave out what the list should not offer.
    _list = new VEKKFLUISelectorList(frame, "SList", VEKDlgFrameBorderless, type,
                                     menuData - MenuItems({removeItem, replaceItem}));
    frame->Attach4Sides(_list);
    Attach4Sides(frame);

    // Both ways of closing the window lead to the same callback, so the father must handle either
    // notification.
    for (VEKNotification* closing : {GetDiaCLOSENotification(), GetWindCloseNotification()})
        AddAnalyseNotificationCB(this, closing, &VEKKFLUISelectorListPanel::ResendToFather);
}

const char* VEKKFLUISelectorListPanel::GetResourceFilename(int index) const
{
    return index <= 0 ? "VEKKFLUISelectorListPanel" : VEKFrmDialog::GetResourceFilename(index - 1);
}

void VEKKFLUISelectorListPanel::SetContextualMenu(const VEKGuiContextualMenuData& data)
{
    if (_list)
        _list->SetContextualMenu(data);
}

void VEKKFLUISelectorListPanel::SetNoSelectionText(const VEKUnicodeString& text)
{
    if (_list)
        _list->SetNoSelectionText(text);
}

void VEKKFLUISelectorListPanel::SetRemoveMenuOn()
{
    if (_list)
        _list->SetRemoveMenuOn();
}

void VEKKFLUISelectorListPanel::SetVisuContextualMenuOff()
{
    if (_list)
        _list->SetVisuContextualMenuOff();
}

void VEKKFLUISelectorListPanel::ResendToFather(VEKCommand*, VEKNotification* notification, void*)
{
    // The window stays visible here: the father receives the original notification and decides
    // what closing means.
    SendNotification(GetFather(), notification);
}
