/*
 * Shows one selected feature in a one-line list, with an optional label, an optional push button
 * and numbered 3D labels. SetFeature is the centre: it writes the line, turns the button to
 * editing or creating, and places or removes the 3D labels. The push button and the contextual
 * menu share _menuData, and the button's click is run as a menu choice carrying _pushNotification.
 * That single notification is rewritten for each feature, so its contents describe only the
 * current state. Label positions count from 1.
 */
#include <quorlith/widgets/VEKKFLUISelector.h>

#include "InputFeatures.h"
#include "MenuItems.h"

#include <commands/VEKTransaction.h>
#include <foundation/VEKError.h>
#include <model/VEKIIcon.h>
#include <quorlith/feedback/VEKGuiTextSymbol.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <scene/VEKHSO.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgPushButton.h>
#include <widgets/VEKDlgSelectorList.h>

namespace {

// A resource key and the text passed along with it as the fallback.
struct ResourceText
{
    const char* key;
    const char* fallBack;
};

/// By selector style.
constexpr ResourceText noSelectionTexts[] = {
    {"NoSelection", "No selection"},
    {"Extremity", "Extremity"},
    {"Centre", "Origin"},
    {"Middle", "Middle"},
    {"None", "Default (None)"},
    {"Plane", "Default (Plane)"},
    {"Intersection", "Default (Intersection)"},
    {"Normal", "Default (Normal)"},
    {"Absolute", "Default (Absolute)"},
    {"Computed", "Default (Computed)"},
};

/// A menu item whose creation the push button offers too.
struct CreationItem
{
    const char* name;
    const char* icon;
    const char* startUp;
};

constexpr CreationItem sketchItem = {"VEKKFLSketchBased", "I_Sketcher", "KFLSketchStacked"};
constexpr CreationItem shapeItem = {"VEKKFLPlyformBased", "I_3DSketchPositioning", "VEKPlyformFeature"};

constexpr int editorWidth = 9;

// Returns null when the menu offers neither item. The button has one icon and one start-up name,
// so a menu holding both items goes to VEKAbend.
const CreationItem* FindCreationItem(const VEKGuiContextualMenuData& data)
{
    const bool offersSketch = HoldsItem(data, sketchItem.name);
    const bool offersShape = HoldsItem(data, shapeItem.name);
    if (offersSketch && offersShape)
        VEKAbend("One icon maximum can be set to the selector.");
    return offersSketch ? &sketchItem : offersShape ? &shapeItem : nullptr;
}

bool MayBeEditedFromButton(const VEKISpecObject_var& feature, const VEKGuiContextualMenuData& data)
{
    // A feature without an edit command, or one locked against editing, is refused before its kind
    // is looked at.
    if (!HasEditCommand(feature) || IsLockedAgainstEdition(feature))
        return false;
    const bool isOfTheOfferedKind =
        (feature->GetType() == "PRTSketch" && HoldsItem(data, sketchItem.name)) || HoldsItem(data, shapeItem.name);
    return isOfTheOfferedKind || IsEditedFromItsField(feature);
}

// Does nothing when there is no highlighted set.
void Unhighlight(const VEKISpecObject_var& feature)
{
    if (VEKHSO* highlighted = CurrentHighlightedSet())
        highlighted->RemoveElement(PathOf(feature, WorkingPath()).Get());
}

} // namespace

VEKKFLUISelector::VEKKFLUISelector(VEKDialog* parent, const VEKString& name, VEKDlgStyle style, std::uint64_t withLabel,
                                   VEKKFLUISelectorStyle selectorStyle, const VEKGuiContextualMenuData& menuData,
                                   VEKKFLUISelectionViewStyle viewStyle, VEKBoolean withPushButton,
                                   VEKBoolean alwaysEdit)
    : VEKGuiCommandStackFrame(parent, name, style, menuData), _alwaysEdit(alwaysEdit), _viewStyle(viewStyle),
      _frame(new VEKDlgFrame(this, "FraEdt", VEKDlgFrameBorderless))
{
    if (!_frame)
        return;
    if (withLabel)
        _label = new VEKDlgLabel(_frame, "Lab", VEKDlgLeftAligned);
    _editor = new VEKDlgSelectorList(_frame, "Edt");
    if (!_editor)
        return;
    _editor->SetVisibleTextHeight(1);
    _editor->SetVisibleTextWidth(editorWidth);
    // Writes the line at once, because no feature is set yet and the text goes through SetFeature.
    // The editor must therefore exist already, while the push button, still null, is skipped.
    SetNoSelectionText(selectorStyle);

    if (withPushButton)
        BuildPushButton(menuData);
    CreateContextualMenu(_editor);
    LayOut();
    _singularWords = {GetResourceText("Vertex", " vertex"), GetResourceText("Edge", " edge"),
                      GetResourceText("Face", " face")};
}

// The notification is moved out to the cleaner instead of being destroyed with the selector.
VEKKFLUISelector::~VEKKFLUISelector()
{
    Remove3DLabel();
    VEKCleaner::DeleteOnTransactionEnd(std::move(_pushNotification));
}

void VEKKFLUISelector::BuildPushButton(const VEKGuiContextualMenuData& menuData)
{
    _pushButton = new VEKDlgPushButton(_frame, "PushB");
    _pushButton->SetIconName("I_InitSize_Stck");
    // Stays hidden unless the menu offers a creation item, in which case the last call of this
    // method shows it.
    _pushButton->SetVisibility(VEKDlgHide);
    auto* creation = new VEKGuiCommandStackInfo(VEKGuiCommandStackInfo::Create, nullptr, "", "");
    // Has to exist before the icon is set, since SetPushIconToCreateAndEditFeatures writes into
    // its info.
    _pushNotification = VEKMake<VEKGuiCommandStackNotification>(creation, VEKNotificationDeleteOff);
    SetPushIconToCreateAndEditFeatures(menuData, RearmButton);
}

void VEKKFLUISelector::LayOut()
{
    _frame->SetHorizontalTabulation(1, VEKDlgAttachCentre, {_label, _editor, _pushButton});
    int line = 1;
    // Each widget present takes two lines, its start and its end. With all three, the label has 1
    // and 2, the editor 3 and 4, the button 5 and 6; without a label the editor begins at 1. Only
    // the editor stretches to its second line.
    for (const VEKDialog* widget : VEKDlgContainer::Widgets{_label, _editor, _pushButton}) {
        if (!widget)
            continue;
        _frame->SetVerticalTabulation(line++, VEKDlgAttachStart, {widget});
        _frame->SetVerticalTabulation(line++, widget == _editor ? VEKDlgAttachStretch : VEKDlgAttachEnd, {widget});
    }
    Attach4Sides(_frame);
}

const char* VEKKFLUISelector::GetResourceFilename(int index) const
{
    return index <= 0 ? "VEKKFLUISelector" : VEKDlgFrame::GetResourceFilename(index - 1);
}

// The feature

void VEKKFLUISelector::SetFeature(const VEKISpecObject_var& feature, VEKBoolean highlight, const VEKUnicodeString& text)
{
    if (!_editor)
        return;
    // Read before the line is rewritten, so that the selection can be restored at the end.
    const bool wasSelected = _editor->GetSelectCount() > 0;

    // Setting the same feature again only refreshes the labels, and a new text is then ignored. A
    // feature that may turn round in place is shown afresh. A null feature always takes the other
    // branch, on which SetNoSelectionText relies to rewrite the line.
    if (feature && feature == _feature && !MayTurnRoundInPlace(feature)) {
        Refresh3DLabel();
    } else {
        if (highlight && _feature && feature != _feature)
            Unhighlight(_feature);
        if (feature)
            ShowFeature(feature, text);
        else
            ShowNoSelection();
        // Assigned last, because the comparisons above need the previous feature.
        _feature = feature;
    }

    if (wasSelected)
        SetSelect();
}

// The button offers to edit the feature if that is possible or forced by _alwaysEdit, and
// otherwise falls back to creation. DescribeFeature runs only when no text is given, so a given
// text leaves the counts unchanged.
void VEKKFLUISelector::ShowFeature(const VEKISpecObject_var& feature, const VEKUnicodeString& text)
{
    if (_pushButton && (_alwaysEdit || MayBeEditedFromButton(feature, _menuData)))
        OfferEdition(feature);
    else
        OfferCreationOrNothing();
    ShowLine(text.IsEmpty() ? DescribeFeature(feature) : text);
    Set3DLabel(feature, 1);
}

void VEKKFLUISelector::ShowNoSelection()
{
    ShowLine(_noSelectionText);
    // Non-zero counts make DescribeFeature return an empty text, so they are cleared along with
    // the feature.
    _counts = {};
    _editor->SetShortHelp("");
    OfferCreationOrNothing();
    Remove3DLabel();
}

void VEKKFLUISelector::ShowLine(const VEKUnicodeString& text)
{
    _editor->SetLine(text, 0, VEKDlgOverwriteLine);
}

VEKUnicodeString VEKKFLUISelector::DescribeFeature(const VEKISpecObject_var& feature)
{
    // By name, a profile is shown under a general word and any other feature under its display
    // name. Otherwise the line gives a count, such as "1 face" with the fallback words, or a bare
    // "1" if the type is unknown.
    if (_viewStyle == NameView)
        return feature->IsSubTypeOf("Profile") ? GetResourceText("Complex", "Complex")
                                               : VEKPyvUtilitiesServices::GetSpecDisplayName(feature);

    // A derived selector that has counted several features writes the line itself.
    if (_counts != decltype(_counts){})
        return {};
    const int type = CountFeature(feature);
    return type == FeatureTypeCount ? "1" : "1" + _singularWords[type];
}

int VEKKFLUISelector::CountFeature(const VEKISpecObject_var& feature)
{
    // Preset to "unknown", because GetTypeOfFeature leaves the value alone when it finds no
    // dimension. The range check then keeps the index within the counts and words.
    int type = FeatureTypeCount;
    GetTypeOfFeature(feature, type);
    if (type < VertexType || type > FaceType)
        return FeatureTypeCount;
    ++_counts[type];
    return type;
}

// The type is VertexType plus the dimension, so an edge, of dimension 1, gives the type after
// VertexType.
void VEKKFLUISelector::GetTypeOfFeature(const VEKISpecObject_var& feature, int& type)
{
    if (const std::optional<int> dimension = FindElementDimension(feature))
        type = VertexType + *dimension;
}

VEKISpecObject_var VEKKFLUISelector::GetFeature()
{
    return _feature;
}

void VEKKFLUISelector::GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features)
{
    features.RemoveAll();
    if (const VEKISpecObject_var feature = GetFeature())
        features.Append(feature);
}

VEKISpecObject_var VEKKFLUISelector::GetFeatureProfile()
{
    return _profile;
}

// Kept apart from the feature: SetFeature neither reads nor clears it.
void VEKKFLUISelector::SetFeatureProfile(const VEKISpecObject_var& profile)
{
    _profile = profile;
}

// Shown at once if nothing is selected; otherwise the text waits until the feature is cleared.
void VEKKFLUISelector::SetNoSelectionText(const VEKUnicodeString& text)
{
    _noSelectionText = text;
    if (!_feature)
        SetFeature(nullptr);
}

void VEKKFLUISelector::SetNoSelectionText(VEKKFLUISelectorStyle style)
{
    // The style is an index into the table, so a value outside it falls back to the NoSelection
    // entry.
    const bool isKnown = style >= 0 && style < std::ssize(noSelectionTexts);
    const ResourceText& text = noSelectionTexts[isKnown ? style : NoSelection];
    SetNoSelectionText(GetResourceText(text.key, text.fallBack));
}

// The push button

VEKBoolean VEKKFLUISelector::SetPushIconToCreateAndEditFeatures(const VEKGuiContextualMenuData& data,
                                                                const VEKKFLUISelectorSetPushIconAction& action)
{
    const CreationItem* item = FindCreationItem(data);
    // Without a creation item the button is left as it was, and the caller decides what to do with
    // it. OfferCreationOrNothing hides it.
    if (!item)
        return false;
    _pushButton->SetIconName(item->icon);
    _pushButton->SetVisibility(VEKDlgShow);
    _pushButton->SetSensitivity(VEKDlgEnable);

    VEKGuiCommandStackInfo& info = *_pushNotification->GetInfo();
    info.SetStartUpName(item->startUp);
    info.SetCreationMode(VEKGuiCommandStackInfo::Create);
    // Drops the feature left in the info by an earlier edition. With another action it stays
    // there.
    if (action == ClearFeature)
        info.SetFeature(nullptr);
    // The item may have joined the menu after construction, so the button is armed whichever the action.
    ArmPushButton();
    return true;
}

void VEKKFLUISelector::OfferCreationOrNothing()
{
    if (_pushButton && !SetPushIconToCreateAndEditFeatures(_menuData, ClearFeature))
        _pushButton->SetVisibility(VEKDlgHide);
}

// Writes into the same info that creation uses, so mode, start-up name and feature all have to be
// replaced together.
void VEKKFLUISelector::OfferEdition(const VEKISpecObject_var& feature)
{
    VEKGuiCommandStackInfo& info = *_pushNotification->GetInfo();
    info.SetCreationMode(VEKGuiCommandStackInfo::Edit);
    info.SetStartUpName(feature->GetType());
    info.SetFeature(feature);

    // The conversion asks the feature for its icon interface; a feature without one leaves the
    // button's present icon. An inverted BRep gets the inversion icon in place of its own.
    if (const VEKIIcon_var icon = feature) {
        VEKUnicodeString name;
        icon->GetIconName(name);
        _pushButton->SetIconName(IsInvertedBRep(feature) ? "I_Inverse" : name.CStr());
    }
    // For a datum sketch the button is visible but cannot be pressed.
    _pushButton->SetSensitivity(VEKDlgEnableIf(!IsDatumSketch(feature)));
    _pushButton->SetVisibility(VEKDlgShow);
    ArmPushButton();
}

void VEKKFLUISelector::ArmPushButton()
{
    // Arming happens each time the button changes role. Removing the callback first keeps a single
    // registration, so one click does not run PushBSelection several times.
    RemoveAnalyseNotificationCB(_pushButton, _pushButton->GetClickNotification());
    // The notification travels as an untyped pointer, so it is converted to VEKNotification first;
    // the receiver has to read it back as that same type.
    AddAnalyseNotificationCB(_pushButton, _pushButton->GetClickNotification(), &VEKKFLUISelector::PushBSelection,
                             static_cast<VEKNotification*>(_pushNotification.Get()));
}

// Selects the line first, then follows the path of a menu choice, with the armed notification as
// data.
void VEKKFLUISelector::PushBSelection(VEKCommand* sender, VEKNotification* notification, void* data)
{
    Select();
    ContextualMenuSelection(sender, notification, data);
}

// The line's selection

HRESULT VEKKFLUISelector::Select()
{
    return SelectThrough(_editor);
}

void VEKKFLUISelector::SetSelect()
{
    if (_editor)
        _editor->SelectAll();
}

void VEKKFLUISelector::ClearSelect()
{
    if (_editor)
        _editor->ClearSelect();
}

VEKBoolean VEKKFLUISelector::IsSelected()
{
    return _editor && _editor->GetSelectCount() > 0;
}

// Null if the editor could not be created.
VEKNotification* VEKKFLUISelector::GetSelectNotification()
{
    return _editor ? _editor->GetListSelectNotification() : nullptr;
}

// 3D labels

void VEKKFLUISelector::SetInitLabel(const int& enabled)
{
    // Switching labels off does not remove those already present; it only stops new ones and
    // refreshes. Switching them on labels the current feature at once.
    _labelsEnabled = enabled != 0;
    if (_labelsEnabled && _feature)
        Set3DLabel(_feature, 1);
}

// Giving a text also switches labels on, and that call puts the new text on the current feature's
// label.
void VEKKFLUISelector::Set3DLabelText(const VEKUnicodeString& text)
{
    _3DLabelText = text;
    SetInitLabel(1);
}

void VEKKFLUISelector::Get3DLabelText(VEKUnicodeString& text)
{
    text = _3DLabelText;
}

// A single label bears the plain text; from two on, the position is added. "P" alone thus becomes
// "P1" beside a new "P2".
VEKUnicodeString VEKKFLUISelector::Get3DLabelTextAt(int index) const
{
    return _3DLabels.Size() > 1 ? _3DLabelText + VEKUnicodeString::FromNumber(index) : _3DLabelText;
}

void VEKKFLUISelector::Set3DLabel(const VEKISpecObject_var& feature, const int& index)
{
    if (!_labelsEnabled || !feature || index < 1)
        return;
    // An index up to the present count reuses that label for the new feature; a higher one adds a
    // label first, and nothing is set if that fails.
    if (index > _3DLabels.Size() && !Add3DLabelAt(index))
        return;
    VEKGuiTextSymbol* label = _3DLabels[std::min(index, _3DLabels.Size())];
    label->AssociateText(Get3DLabelTextAt(index));
    label->SetReferenceSpec(feature, computeLabelPlace);

    // The labels that follow get their text again, as an insertion before them has changed their
    // numbers.
    if (index < _3DLabels.Size())
        Refresh3DLabel(index + 1);
    // A label that was alone bore no number.
    if (_3DLabels.Size() == 2)
        Refresh3DLabel();
}

// The new label takes the index and pushes the later ones up. Set3DLabel then finds that position
// filled, so it adds no second label, and renumbers those after it.
void VEKKFLUISelector::Insert3DLabel(const VEKISpecObject_var& feature, int index)
{
    if (_labelsEnabled && Add3DLabelAt(index))
        Set3DLabel(feature, index);
}

bool VEKKFLUISelector::Add3DLabelAt(int index)
{
    VEKGuiTextSymbol* label = Create3DLabel();
    // An index beyond the end becomes the next free position: with 2 labels, 5 is inserted at 3.
    if (label)
        _3DLabels.InsertAt(std::min(index, _3DLabels.Size() + 1), label);
    return label != nullptr;
}

// Returns a position counted from 1, or 0 if the label is not found. The pointer must have been
// converted from a VEKCommand, as that is the address compared.
int VEKKFLUISelector::Locate3DLabel(const void* label) const
{
    for (int index = 1; index <= _3DLabels.Size(); ++index)
        if (static_cast<const VEKCommand*>(_3DLabels[index]) == label)
            return index;
    return 0;
}

void VEKKFLUISelector::Refresh3DLabel()
{
    Refresh3DLabel(1);
}

void VEKKFLUISelector::Refresh3DLabel(const int& first)
{
    if (!_labelsEnabled || first < 1)
        return;
    for (int index = first; index <= _3DLabels.Size(); ++index) {
        _3DLabels[index]->AssociateText(Get3DLabelTextAt(index));
        _3DLabels[index]->Refresh();
    }
}

// Ends the label before dropping its position, since the list holds the pointer needed for it. The
// remaining labels keep their texts until a refresh. An index outside the list is ignored.
void VEKKFLUISelector::Remove3DLabel(const int& index)
{
    if (!_3DLabels.HasPosition(index))
        return;
    End3DLabel(_3DLabels[index]);
    _3DLabels.RemovePosition(index);
}

void VEKKFLUISelector::Remove3DLabel()
{
    // Goes from the last position down, so a removal never shifts one still to come.
    for (int index = _3DLabels.Size(); index >= 1; --index)
        Remove3DLabel(index);
}

void VEKKFLUISelector::HideAll3DLabel()
{
    for (VEKGuiTextSymbol* label : _3DLabels)
        label->Hide();
}

void VEKKFLUISelector::ShowAll3DLabel()
{
    for (VEKGuiTextSymbol* label : _3DLabels)
        label->Show();
}

// The selector has one line, so it does not matter which label was activated.
void VEKKFLUISelector::Activate3DLabel(void* label)
{
    if (label)
        Select();
}

VEKKFLUIRep* VEKKFLUISelector::Get3DIndicatorRep(const int&)
{
    return nullptr;
}

void VEKKFLUISelector::GetListOf3DLabels(VEKRawCollPV& labels)
{
    labels = VEKRawCollPV(std::vector<void*>(_3DLabels.begin(), _3DLabels.end()));
}

// Removal and replacement asked on a label

HRESULT VEKKFLUISelector::Set3DLabelsDisplayRemoveReplaceOverride(VEKBoolean overridden, VEKBoolean remove,
                                                                  VEKBoolean replace)
{
    _labelOptionsOverridden = overridden;
    _removeOffered = remove;
    _replaceOffered = replace;
    return S_OK;
}

HRESULT VEKKFLUISelector::Get3DLabelsDisplayRemoveReplaceOptions(VEKBoolean& remove, VEKBoolean& replace)
{
    // The stored answers count only while the override is on; otherwise the menu decides. A menu
    // with only the forced removal item offers removal but no replacement.
    if (_labelOptionsOverridden) {
        remove = _removeOffered;
        replace = _replaceOffered;
    } else {
        remove = HoldsItem(_menuData, removeItem) || HoldsItem(_menuData, forceRemoveItem);
        replace = HoldsItem(_menuData, replaceItem);
    }
    return S_OK;
}

void VEKKFLUISelector::ReceivedRepRemoveNotification(VEKCommand*, VEKNotification* notification, void*)
{
    // Selects before sending, so the line is already selected when the father is notified. Under
    // an override the father gets the label's own notification, otherwise the selector's removal
    // notification.
    Select();
    SendToFather(_labelOptionsOverridden ? notification : GetRemoveNotification());
}

void VEKKFLUISelector::ReceivedRepReplaceNotification(VEKCommand* sender, VEKNotification* notification, void* data)
{
    VEKKFLUISelector::ReceivedRepRemoveNotification(sender, notification, data);
}

// The pieces

VEKDlgSelectorList* VEKKFLUISelector::GetEditor()
{
    return _editor;
}

VEKDlgLabel* VEKKFLUISelector::GetLabel()
{
    return _label;
}

VEKDlgFrame* VEKKFLUISelector::GetFrame()
{
    return _frame;
}

VEKDlgPushButton* VEKKFLUISelector::GetPushButton()
{
    return _pushButton;
}

VEKKFLUISelectorList* VEKKFLUISelector::GetKFLSelectorList()
{
    return nullptr;
}

// Gives direct access to the counts, indexed by feature type. Writing through the pointer changes
// what DescribeFeature tests, and the pointer is valid only as long as the selector lives.
int* VEKKFLUISelector::GetArrayOfFeatureType()
{
    return _counts.data();
}

// Indexed by feature type like the counts. The words begin with a space in the fallback texts, so
// they can follow a number directly.
VEKUnicodeString* VEKKFLUISelector::GetArrayTitles()
{
    return _singularWords.data();
}

VEKKFLUISelector::VEKKFLUISelectionViewStyle VEKKFLUISelector::GetSelectionViewStyle()
{
    return _viewStyle;
}
