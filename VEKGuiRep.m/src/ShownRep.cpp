/*
 * Carries the drawing of an entry from its build to its removal. MakeModel creates the model
 * around a bag, the derived class fills the bag, and AddToISO makes it visible. Later changes go
 * to the bag first and then through UpdateISO, which asks the interactive set to redraw. Pointer,
 * drag and menu handling rest on the same bag, matrix and short help.
 */
#include "ShownRep.h"

#include "Failure.h"

#include <commands/VEKTransaction.h>
#include <foundation/VEKMsgCatalog.h>
#include <math/VEK4x4Matrix.h>
#include <scene/VEK3DManipulator.h>
#include <scene/VEKISO.h>
#include <scene/VEKVueNotification.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgPushItem.h>

VEKUnicodeString ShownRep::MenuEntry::GetTitle() const
{
    return VEKMsgCatalog::BuildMessage(catalog, titleKey);
}

// Takes the model out of the interactive set before the base class ends the entry. The member is
// emptied first, so a repeated call does not remove it twice.
void ShownRep::RequestDelayedDestruction()
{
    if (const auto model = std::exchange(_model, nullptr); model && _iso)
        _iso->RemoveElement(model.Get());
    _shortHelp.End();
    VEKKFLUIRep::RequestDelayedDestruction();
}

HRESULT ShownRep::MakeModel(VEKRef<VEK3DBagRep> bag)
{
    if (_model || !bag)
        return Failure(IsA());
    _model = VEKMake<VEKModelForRep3D>();
    if (!_model)
        return Failure(IsA());
    // Without a matrix the bag gets no placement of its own, and GetDragStep then answers nothing.
    if (_matrix)
        bag->SetMatrix(*_matrix);
    _model->SetRep(std::move(bag));
    return S_OK;
}

HRESULT ShownRep::AddToISO(const VEKUnicodeString& shortHelp)
{
    // The short help comes first, so that its failure leaves nothing in the interactive set.
    if (!shortHelp.IsEmpty() && !_shortHelp.Make(shortHelp, _viewer))
        return Failure(IsA());
    if (!_iso)
        return Failure(IsA());
    _iso->AddElement(_model.Get());
    return S_OK;
}

bool ShownRep::UpdateISO() const
{
    if (!_iso || !_model)
        return false;
    _iso->UpdateElement(_model.Get());
    return true;
}

// Before the build there is no bag, and the call succeeds without effect. Afterwards the bag has
// already changed when a missing interactive set is reported, and NeedsISO decides whether that
// counts as a failure.
HRESULT ShownRep::SetBagMode(void (VEKRep::*setter)(unsigned), unsigned mode)
{
    if (!GetBag())
        return S_OK;
    (GetBag()->*setter)(mode);
    return UpdateISO() || !NeedsISO() ? S_OK : Failure(IsA());
}

HRESULT ShownRep::SetShowMode(VEKBoolean show)
{
    // The short help is separate from the bag, so hiding the bag would not take it away.
    if (!show)
        _shortHelp.SetShown(false);
    const HRESULT result = SetBagMode(&VEKRep::SetShowMode, show ? VEKRep::Shown : VEKRep::Hidden);
    // The base class is told after the drawing has followed, so a failure leaves its state as it
    // was.
    return FAILED(result) ? result : VEKKFLUIRep::SetShowMode(show);
}

HRESULT ShownRep::SetHighlightMode(VEKBoolean highlight)
{
    const HRESULT result = SetBagMode(&VEKRep::SetHighlightMode, highlight ? 1 : 0);
    return FAILED(result) ? result : VEKKFLUIRep::SetHighlightMode(highlight);
}

bool ShownRep::ShowPointerOver(bool over)
{
    _shortHelp.SetShown(over);
    // Goes straight to the bag and not through SetHighlightMode, so the base class does not take a
    // passing pointer for a requested highlight.
    if (GetBag())
        GetBag()->SetHighlightMode(over ? 1 : 0);
    return UpdateISO();
}

void ShownRep::ToggleShowMode()
{
    if (GetBag())
        SetShowMode(GetBag()->IsHidden());
}

std::optional<VEKMathVectorf> ShownRep::GetDragStep(VEKCommand* manipulator, VEKNotification* notification) const
{
    if (!manipulator || !_matrix)
        return std::nullopt;
    // Asks the manipulator for the transformation behind its notification; without one there is no
    // step.
    const VEKVar<VEKTransformationNotification> step =
        manipulator->SendCommandSpecificObject(VEKTransformationNotification::ClassName(), notification);
    if (!step)
        return std::nullopt;
    return VEKMathVectorf(step->GetTransformation().GetVector()) * *_matrix;
}

bool ShownRep::SendEditAsActivation(VEKNotification* edit)
{
    const auto* notification = VEKQuery<VEKVueNotification>(edit);
    if (!notification || !notification->GetViewerEvent())
        return false;
    const auto activation = VEKMake<VEKActivate>(notification->GetDataNotification());
    // Deletion waits for the end of the transaction, so the activation outlives the sending below.
    VEKCleaner::DeleteOnTransactionEnd(activation);
    SendToFather(activation.Get());
    return true;
}

VEKDlgContextualMenu* ShownRep::TakeOverMenu(VEKNotification* context)
{
    const auto* rightClick = VEKQuery<VEKContext>(context);
    VEKDlgContextualMenu* menu = rightClick ? rightClick->GetContextualMenu() : nullptr;
    // Counting upwards relies on the delayed destruction leaving the child numbers unchanged
    // during the loop.
    for (int number = 0; menu && number < menu->GetChildCount(); ++number)
        menu->GetChildFromChildNumber(number)->RequestDelayedDestruction();
    return menu;
}

void ShownRep::AddMenuEntry(VEKDlgContextualMenu& menu, const MenuEntry& entry, VEKCommandMethod onChoice)
{
    auto* item = new VEKDlgPushItem(&menu, entry.name);
    if (!item)
        return;
    // The item is created under the menu, then redirected so that its notifications come here.
    item->SetFather(this);
    item->SetIconName(entry.icon);
    item->SetTitle(entry.GetTitle());
    if (onChoice)
        AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification(), onChoice);
}

void ShownRep::AddHideEntry(VEKDlgContextualMenu& menu)
{
    AddMenuEntry(menu, HideEntry, static_cast<VEKCommandMethod>(&ShownRep::HideItemCB));
}

void ShownRep::HideItemCB(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    // The same entry hides a visible drawing and shows a hidden one.
    ToggleShowMode();
}
