#pragma once

#include <quorlith/widgets/VEKKFLUISelectorList.h>
#include <shell/VEKFrmDialog.h>

/// A dialog that holds one selector list. Its owner shows, hides and ends it; closing it only tells the father.
class QUORLITH_API VEKKFLUISelectorListPanel : public VEKFrmDialog
{
public:
    /// The list's buttons remove and replace, so its menu is given neither item.
    VEKKFLUISelectorListPanel(VEKDialog* parent, VEKKFLUISelectorList::VEKKFLSelectorType type,
                              const VEKGuiContextualMenuData& menuData);

    const char* GetResourceFilename(int index) const override;

    void SetContextualMenu(const VEKGuiContextualMenuData& data);
    void SetNoSelectionText(const VEKUnicodeString& text);
    void SetRemoveMenuOn();
    void SetVisuContextualMenuOff();

    VEKKFLUISelectorList* GetKFLSelectorList() const { return _list; }

private:
    void ResendToFather(VEKCommand* sender, VEKNotification* notification, void* data);

    VEKKFLUISelectorList* _list = nullptr;
};
