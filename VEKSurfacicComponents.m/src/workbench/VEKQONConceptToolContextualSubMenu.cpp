/*
 * Builds the contextual sub-menu anew at each call as one linked chain of starters, separators and
 * a reset item, and returns its first element.
 */
#include <shape/VEKZEBUIContextualSubMenu.h>
#include <shell/VEKCmdSeparator.h>
#include <shell/VEKIContextualSubMenu.h>

/// The contextual sub-menu of a concept tool.
class VEKQONConceptToolContextualSubMenu final : public VEKZEBUIContextualSubMenu
{
    VEK_DECLARE_CLASS(VEKQONConceptToolContextualSubMenu);

    VEKCmdAccess* GetContextualSubMenu() override;
};

VEK_IMPLEMENT_CLASS(VEKQONConceptToolContextualSubMenu, VEKMetaKind::DataExtension, VEKBaseUnknown, "QONConceptTool");
VEK_REGISTER_CHAINED_TIE(VEKIContextualSubMenu, VEKQONConceptToolContextualSubMenu);

VEKCmdAccess* VEKQONConceptToolContextualSubMenu::GetContextualSubMenu()
{
    // Drops the chain of the previous call before a new one is started.
    RemoveOldChain();
    VEKRef<VEKCmdAccess> first;
    VEKCmdAccess* last = nullptr;
    // Links a starter behind last, then updates both ends; the first call also sets first.
    const auto addStarter = [&](const char* header) {
        UpdateFirstAndLast(AddStarter(last, header).Get(), first, last);
    };
    // Needs an element in last, so a separator cannot open the menu. SetNext links the new
    // separator, and last then steps onto it.
    const auto addSeparator = [&](const char* name) {
        last->SetNext(VEKMake<VEKCmdSeparator>(name, VEKCmdAccess::Volatile).Get());
        last = last->GetNext();
    };

    addStarter("PrtActiveComponents");
    addStarter("PrtInactiveComponents");
    addStarter("VEKTorvaneChangeBody");
    addSeparator("Separator1");
    addStarter("VEKDuxShowCompoHdr");
    addStarter("VEKDuxHideCompoHdr");
    addSeparator("Separator2");
    UpdateFirstAndLast(AddResetPropertiesItem(last).Get(), first, last);
    addSeparator("Separator3");
    addStarter("VEKTorvaneConceptRefElemHdr");
    return KeepChain(first);
}
