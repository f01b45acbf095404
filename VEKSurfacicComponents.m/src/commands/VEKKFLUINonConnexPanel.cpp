/*
 * Builds a two-tab dialog that shows a number of pieces, lets the user tick one of four choices
 * and lists two sets of features. The choice is kept as an integer attribute on the active part,
 * read back by Build and rewritten by OnChoice. Build must run before the lists are filled, since
 * it creates their widgets. Both lists share one mechanism: Refill replaces the lines and keeps
 * the selection where it can, and OnSelect highlights the selected feature in the editor. OK and
 * window close are passed on to the father command.
 */
#include <quorlith/commands/VEKKFLUINonConnexPanel.h>

#include "FeatureQueries.h"

#include <foundation/VEKError.h>
#include <model/VEKIEdit.h>
#include <model/VEKISpecAttrAccess.h>
#include <scene/VEKHSO.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmEditor.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgRadioButton.h>
#include <widgets/VEKDlgSelectorList.h>
#include <widgets/VEKDlgTabContainer.h>
#include <widgets/VEKDlgTabPage.h>

#include <source_location>

namespace {

constexpr const char* PanelClass = "VEKKFLUINonConnexPanel";
constexpr const char* ChoiceAttribute = "VEKKFLUINonConnexChoice";
// The order is that of the choice values counted from Near, because a button's index is its choice
// minus Near.
constexpr std::array ButtonNames{"Near", "Extract", "No", "ExtractAll"};
constexpr VEKDlgStyle PanelStyle = 0x400400;
constexpr int VisibleLines = 5;
constexpr int VisibleCharacters = 14;
// Tab pages count from 0 in the order Build creates them, so this must follow any reordering
// there.
constexpr int ResolutionsPage = 1;

// The default argument is evaluated where Failure is called, so the error carries the line of the
// failing check and not of this helper.
HRESULT Failure(std::source_location where = std::source_location::current())
{
    return VEKError::GetReturn(false, PanelClass, static_cast<int>(where.line()));
}

VEKISpecObject_var ActivePart()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetUIActiveObject().Search<VEKIPrtPart>() : nullptr;
}

VEKHSO* Highlights()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetHSO() : nullptr;
}

// Climbs from the feature through its fathers to the first one that supports VEKIEdit. The feature
// itself may qualify; the result is null when none does.
VEKISpecObject_var EditableFeatureOf(VEKISpecObject_var feature)
{
    while (feature && !VEKIEdit_var(feature))
        feature = feature->GetFather();
    return feature;
}

} // namespace

VEKKFLUINonConnexPanel::VEKKFLUINonConnexPanel(VEKDialog* parent, const VEKString& name)
    : VEKFrmDialog(parent, name, PanelStyle)
{}

VEKKFLUINonConnexPanel::~VEKKFLUINonConnexPanel() = default;

const char* VEKKFLUINonConnexPanel::GetResourceFilename(int index) const
{
    // Index 0 names this panel's own resources, and higher indexes move down by one into the base
    // class: 1 here is 0 there.
    return index <= 0 ? PanelClass : VEKFrmDialog::GetResourceFilename(index - 1);
}

HRESULT VEKKFLUINonConnexPanel::Build(int pieces)
{
    auto* frame = new VEKDlgFrame(this, "Frame", VEKDlgFrameUntitled | VEKDlgFrameBorderless);
    new VEKDlgLabel(frame, "LabelOfText1");
    auto* count = new VEKDlgLabel(frame, "LabelOfText2");
    count->SetTitle(VEKUnicodeString::FromNumber(pieces) + GetResourceText("Frame.LabelOfText2.myTitle"));

    _tabs = new VEKDlgTabContainer(this, "TabContainer");
    auto* usersPage = new VEKDlgTabPage(_tabs, "PointingSpecsTabPage");
    BuildList(_users, usersPage, "PointingSpecsSelector");
    BuildChoices(usersPage);
    // The stored choice is ticked before OnChoice is connected, so opening the panel neither
    // writes the attribute nor sends a notification. A failure stops here, before the second tab
    // and the OK and close callbacks exist.
    if (const HRESULT ticked = TickStoredChoice(); FAILED(ticked))
        return ticked;
    for (VEKDlgRadioButton* button : _buttons)
        AddAnalyseNotificationCB(button, button->GetModifyNotification(), &VEKKFLUINonConnexPanel::OnChoice);

    auto* resolutionsPage = new VEKDlgTabPage(_tabs, "ExtractsAndNearsTabPage");
    BuildList(_resolutions, resolutionsPage, "ExtractsAndNearsSelector");
    resolutionsPage->Attach4Sides(_resolutions.widget);

    for (VEKNotification* button : {GetDiaOKNotification(), GetWindCloseNotification()})
        AddAnalyseNotificationCB(this, button, &VEKKFLUINonConnexPanel::PassToCommand);
    return S_OK;
}

void VEKKFLUINonConnexPanel::BuildList(FeatureList& list, VEKDialog* page, const char* name)
{
    list.widget = new VEKDlgSelectorList(page, name);
    // The list stays disabled until Refill gives it content.
    list.widget->SetSensitivity(VEKDlgDisable);
    list.widget->SetVisibleTextHeight(VisibleLines);
    list.widget->SetVisibleTextWidth(VisibleCharacters);
    // The address of the list travels as callback data, which lets OnSelect serve both lists; it
    // must stay valid as long as the callback does.
    AddAnalyseNotificationCB(list.widget, list.widget->GetListSelectNotification(), &VEKKFLUINonConnexPanel::OnSelect,
                             &list);
}

void VEKKFLUINonConnexPanel::BuildChoices(VEKDialog* page)
{
    _choiceFrame = new VEKDlgFrame(page, "FrameOfChoice", VEKDlgFrameUntitled);
    new VEKDlgLabel(_choiceFrame, "LabelOfText3");
    std::ranges::transform(ButtonNames, _buttons.begin(),
                           [this](const char* name) { return new VEKDlgRadioButton(_choiceFrame, name); });
}

// The choice

HRESULT VEKKFLUINonConnexPanel::TickStoredChoice()
{
    const VEKISpecAttrAccess_var part = ActivePart();
    if (!part)
        return Failure();
    // A part without a stored choice starts at Near.
    const int choice = part->IsValuated(ChoiceAttribute) ? part->GetInteger(ChoiceAttribute) : Near;
    // The range is checked before the value becomes an index: Near + 1 ticks button 1, "Extract",
    // while Near - 1 would fall outside the array.
    if (choice < Near || choice > ExtractAll)
        return Failure();
    _buttons[static_cast<std::size_t>(choice - Near)]->SetState(VEKDlgChecked, VEKDlgNotifying);
    return S_OK;
}

HRESULT VEKKFLUINonConnexPanel::GetChoice(int& oChoice) const
{
    if (!_choiceFrame)
        return Failure();
    const auto ticked = std::ranges::find_if(_buttons, &VEKDlgRadioButton::IsChecked);
    // The inverse of the index used when ticking: button 2 gives Near + 2. Zero means that nothing
    // is ticked and is returned as a failure, so no choice may have the value 0.
    oChoice = ticked == _buttons.end() ? 0 : Near + static_cast<int>(ticked - _buttons.begin());
    return oChoice != 0 ? S_OK : Failure();
}

void VEKKFLUINonConnexPanel::OnChoice(VEKCommand*, VEKNotification* notification, void*)
{
    int choice = 0;
    const VEKISpecObject_var part = ActivePart();
    if (const VEKISpecAttrAccess_var attributes = part; attributes && SUCCEEDED(GetChoice(choice))) {
        // The attribute is created at the first choice made on this part and reused afterwards.
        if (!attributes->GetAttrKey(ChoiceAttribute))
            part->AddAttribute(ChoiceAttribute, VEKAttrInteger);
        attributes->SetInteger(ChoiceAttribute, choice);
    }
    // Sent even when there was no part to store the choice on.
    SendNotification(this, notification);
}

/// A result that has been resolved before, and that nothing else uses, is best left as it is.
void VEKKFLUINonConnexPanel::ProposeNoChange()
{
    _tabs->SetSelectedPage(ResolutionsPage);
    // Ticked silently, so OnChoice does not run and the attribute on the part keeps its former
    // value.
    _buttons[No - Near]->SetState(VEKDlgChecked, VEKDlgSilently);
}

void VEKKFLUINonConnexPanel::PassToCommand(VEKCommand*, VEKNotification* notification, void*)
{
    SendNotification(GetFather(), notification);
}

// The lists

HRESULT VEKKFLUINonConnexPanel::FeatureList::GetSelected(VEKISpecObject_var& oFeature) const
{
    // No selection is a success that leaves oFeature untouched; several selected lines are a
    // failure.
    if (!widget || widget->GetSelectCount() > 1)
        return Failure();
    for (const int line : widget->GetSelect())
        if (features.HasPosition(line + 1))
            oFeature = features[line + 1];
    return S_OK;
}

void VEKKFLUINonConnexPanel::FeatureList::DropHighlight()
{
    // The member is cleared first, so the path is forgotten even without an editor, while the
    // local reference keeps it alive for the removal.
    const VEKRef<VEKPathElement> path = std::exchange(highlight, nullptr);
    if (VEKHSO* highlights = Highlights())
        highlights->RemoveElement(path.Get());
}

HRESULT VEKKFLUINonConnexPanel::GetSelectedExtractOrNear(VEKISpecObject_var& oFeature) const
{
    return _resolutions.GetSelected(oFeature);
}

HRESULT VEKKFLUINonConnexPanel::GetSelectedPointingSpec(VEKISpecObject_var& oFeature) const
{
    return _users.GetSelected(oFeature);
}

VEKNotification* VEKKFLUINonConnexPanel::GetExtractsAndNearsActivateNotification() const
{
    return _resolutions.widget ? _resolutions.widget->GetListActivateNotification() : nullptr;
}

VEKNotification* VEKKFLUINonConnexPanel::GetPointingSpecsActivateNotification() const
{
    return _users.widget ? _users.widget->GetListActivateNotification() : nullptr;
}

void VEKKFLUINonConnexPanel::OnSelect(VEKCommand*, VEKNotification*, void* list)
{
    // Both lists let go of their highlight, so a selection in one replaces that of the other.
    _users.DropHighlight();
    _resolutions.DropHighlight();

    FeatureList& selecting = *static_cast<FeatureList*>(list);
    VEKISpecObject_var feature;
    selecting.GetSelected(feature);
    selecting.highlight = FeatureQueries::PathInEditor(feature);
    if (VEKHSO* highlights = Highlights())
        highlights->AddElement(selecting.highlight.Get());
}

HRESULT VEKKFLUINonConnexPanel::Refill(FeatureList& list, const VEKListValVEKISpecObject_var& features, bool isEmpty,
                                       const char* emptyKey)
{
    VEKISpecObject_var selected;
    // Read before anything is cleared, while lines and features still match. A missing widget or a
    // multiple selection ends here with the list unchanged.
    if (const HRESULT read = list.GetSelected(selected); FAILED(read))
        return read;
    list.widget->ClearSelect();
    list.DropHighlight();
    list.widget->ClearLine();

    // Replaced before a line is selected again, because OnSelect looks the feature up in this
    // list.
    list.features = features;
    if (isEmpty)
        list.widget->SetLine(GetResourceText(emptyKey));
    for (const VEKISpecObject_var& feature : features)
        list.widget->SetLine(VEKPyvUtilitiesServices::GetSpecDisplayName(feature));
    if (const int position = selected ? features.Locate(selected) : 0; position != 0)
        list.widget->SetSelect(position - 1, VEKDlgNotifying);
    list.widget->SetSensitivity(VEKDlgEnableIf(!isEmpty));
    return S_OK;
}

HRESULT VEKKFLUINonConnexPanel::FillPointingSpecsList(const VEKListValVEKISpecObject_var& features)
{
    // Users without an editable feature above them are left out, so this list can be empty while
    // features is not. Refill is therefore told separately whether there are users, and the
    // default text appears only when there are none.
    VEKListValVEKISpecObject_var editable;
    for (const VEKISpecObject_var& feature : features)
        if (VEKISpecObject_var found = EditableFeatureOf(feature))
            editable.Append(std::move(found));
    const HRESULT result =
        Refill(_users, editable, features.IsEmpty(), "TabContainer.PointingSpecsTabPage.PointingSpecsSelector.Default");
    if (SUCCEEDED(result) && features.IsEmpty() && !_resolutions.features.IsEmpty())
        ProposeNoChange();
    return result;
}

HRESULT VEKKFLUINonConnexPanel::FillExtractsAndNearsList(const VEKListValVEKISpecObject_var& features)
{
    const HRESULT result = Refill(_resolutions, features, features.IsEmpty(),
                                  "TabContainer.ExtractsAndNearsTabPage.ExtractsAndNearsSelector.Default");
    if (FAILED(result))
        return result;
    if (!features.IsEmpty() && _users.features.IsEmpty())
        ProposeNoChange();
    // The tab page follows its list, whose sensitivity Refill has just set, so an empty list
    // disables the whole page.
    _resolutions.widget->GetParent()->SetSensitivity(_resolutions.widget->GetSensitivity());
    return S_OK;
}
