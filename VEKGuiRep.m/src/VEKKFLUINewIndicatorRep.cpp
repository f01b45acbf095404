/*
 * Builds and runs a label whose pieces all draw from one record, _data. Init fills that record,
 * and Build makes the body, the little arrow, the arrow and three pieces per feature; each piece
 * but the arrow gets a manipulator, with its callbacks taken from a Behaviour. The callbacks
 * change the record or the pieces' colours and refresh the ISO, or send a notification to the
 * father. A feature and its pieces are matched by a position that starts at 1 and travels as
 * client data. Leaving the label can start a timer that dims it step by step, which must be
 * cancelled before the label goes.
 */
#include "VEKKFLUINewIndicatorRep.h"

#include "ClientData.h"
#include "Failure.h"
#include "LabelImages.h"
#include "VEKGuiNewIndicatorData.h"
#include "VEKGuiNewIndicatorReps.h"

#include <quorlith/feedback/VEKKFLUIRepManager.h>

#include <commands/VEKApplication.h>
#include <commands/VEKRecord.h>
#include <commands/VEKTransaction.h>
#include <foundation/VEKMsgCatalog.h>
#include <model/VEKIBuildPath.h>
#include <scene/VEKHSO.h>
#include <scene/VEKISO.h>
#include <scene/VEKPSO.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKFrmEditor.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUINewIndicatorRep, VEKKFLUIRep);

namespace {

using Label = VEKKFLUINewIndicatorRep;

constexpr int FadeInterval = 75; // Milliseconds.
constexpr LabelFade UnderThePointer{FullColour, FullColour, FullColour};
// What each step takes off the arrow, the first text and the outline. The outline falls fastest,
// and it alone decides when the fade ends.
constexpr LabelFade FadePerStep{0.04F, 0.020000005F, 0.1F};
constexpr float FadedOutline = 0.6F;

/// Each further slot puts the label lower, by this share of its upward offset.
constexpr double SlotSpacing = 0.8;
constexpr int LastSlot = 8;

constexpr unsigned RestyledPriorityGain = 5;

/// The bits of the platform's attribute word that a label sets and clears.
constexpr std::uint32_t LabelBitsOn = 0x100 | 0x400;
// Build sets the first mask and then clears this one: a word of 0xA01 becomes 0x501.
constexpr std::uint32_t LabelBitsOff = 0x200 | 0x800;

constexpr auto OnTheScreen = VEK3DManipulator::ScreenTranslation;

} // namespace

// clang-format off
const Label::Behaviour Label::BodyBehaviour{MainManipulatorName, VEK3DManipulator::PlaneTranslation,
    &Label::OnPreactivate, &Label::OnEndPreactivate, &Label::OnActivate, true};
const Label::Behaviour Label::LittleArrowBehaviour{"LittleArrowManipulator", OnTheScreen,
    &Label::OnLittleArrowPreactivate, &Label::OnLittleArrowEndPreactivate, &Label::OnLittleArrowActivate, true};
const Label::Behaviour Label::NameBehaviour{"FeatureNameManipulator", OnTheScreen,
    &Label::OnNamePreactivate, &Label::OnFeaturePieceEndPreactivate, &Label::OnNameActivate, true};
// Remove and replace have no menu, so Listen does not subscribe them to the context notification.
// They share their end callback with the name, because it undoes whatever any of the three has
// lit.
const Label::Behaviour Label::RemoveBehaviour{"RemoveManipulator", OnTheScreen,
    &Label::OnRemovePreactivate, &Label::OnFeaturePieceEndPreactivate, &Label::OnRemoveActivate, false};
const Label::Behaviour Label::ReplaceBehaviour{"ReplaceManipulator", OnTheScreen,
    &Label::OnReplacePreactivate, &Label::OnFeaturePieceEndPreactivate, &Label::OnReplaceActivate, false};
// clang-format on

Label::~VEKKFLUINewIndicatorRep()
{
    // The timer's callback holds this pointer, so a pending step must not outlive the label.
    CancelFade();
    VEKCleaner::DeleteOnTransactionEnd(std::move(_replaceNotification));
}

// A non-null _data marks the label as initialised, so a second call is refused even when Build
// failed in the first. The features are copied before GetFeatureNames reads them, and the label
// joins the manager before ApplyAttributes asks for its slot.
HRESULT Label::Init(const VEKMathPoint& point, const VEKUnicodeString& firstText, const VEKUnicodeString& secondText,
                    const VEKGuiGraphicAttributeSet& attributes, const VEKListValVEKISpecObject_var* features,
                    bool removeEnabled, bool replaceEnabled)
{
    if (_data)
        return Failure(ClassName());
    _data = VEKMake<VEKGuiNewIndicatorData>();
    if (!_data)
        return Failure(ClassName());
    _location = point;
    _attributes = attributes;
    if (features)
        _features = *features;

    _data->SetButtons(removeEnabled, replaceEnabled);
    _data->SetAnchor(point);
    _KFLUIRepManager.Add(this);
    ApplyAttributes();
    _data->SetFirstText(firstText);
    _data->SetSecondText(features && !features->IsEmpty() ? GetFeatureNames() : secondText);
    return Build();
}

HRESULT Label::Build()
{
    if (const HRESULT result = MakeModel(); FAILED(result))
        return result;
    _watchedSetSubscription = AddCallback(_watchedSet, VEKXSO::SO_NOTIFICATION, &Label::OnWatchedSetChange);
    GetBag()->SetInheritanceMode(VEKRep::InheritForeground);
    // The bits must be in _attributes before BuildPieces, since each piece is built from that
    // record.
    VEKGraphicAttributeSet& look = _attributes.graphicAttributes;
    look.SetWord((look.GetWord() | LabelBitsOn) & ~LabelBitsOff);

    if (const HRESULT result = BuildPieces(); FAILED(result))
        return result;
    if (!_features.IsEmpty())
        PrepareButtons();
    // Having no ISO is no error: the label is then built but not added.
    return _iso ? AddToISO() : S_OK;
}

// The body comes first, because drawing it lays out the rest.
HRESULT Label::BuildPieces()
{
    HRESULT result = BuildPiece<VEKGuiNewIndicatorRep>(_body, &BodyBehaviour);
    if (SUCCEEDED(result))
        result = BuildPiece<VEKGuiNewLittleArrowRep>(_littleArrow, &LittleArrowBehaviour);
    if (SUCCEEDED(result))
        result = BuildPiece<VEKGuiNewArrowRep>(_arrow, nullptr);
    return FAILED(result) ? result : BuildFeatureButtons();
}

// Stops at the first piece that fails. Without a bag it makes nothing and still succeeds.
HRESULT Label::BuildFeatureButtons()
{
    HRESULT result = S_OK;
    for (int feature = 1; GetBag() && feature <= _features.Size() && SUCCEEDED(result); ++feature) {
        FeaturePieces pieces;
        result = BuildPiece<VEKGuiNewFeatureNameRep>(pieces.name, &NameBehaviour, feature);
        if (SUCCEEDED(result))
            result = BuildPiece<VEKGuiNewRemoveRep>(pieces.remove, &RemoveBehaviour, feature);
        if (SUCCEEDED(result))
            result = BuildPiece<VEKGuiNewReplaceRep>(pieces.replace, &ReplaceBehaviour, feature);
        // Appended even after a failure, so that RemoveFeatureButtons can end the pieces already
        // made. Position n in this list belongs to feature n.
        _featurePieces.Append(pieces);
    }
    return result;
}

// A piece without a behaviour cannot be picked.
template <class Rep>
HRESULT Label::BuildPiece(Piece& piece, const Behaviour* behaviour, int feature)
{
    piece.rep = MakeChild<Rep>();
    if (!piece.rep)
        return Failure(ClassName());
    piece.rep->SetPickMode(behaviour ? VEKRep::Pickable : VEKRep::Unpickable);
    const HRESULT result = piece.rep->BuildPrimitives(_data.Get(), _attributes, feature);
    return FAILED(result) || !behaviour ? result : Listen(piece, *behaviour, feature);
}

// Each callback receives the feature's position as client data. It is 0 for the body and the
// little arrow, whose callbacks do not read it.
HRESULT Label::Listen(Piece& piece, const Behaviour& behaviour, int feature)
{
    piece.manipulator = new VEK3DManipulator(this, behaviour.manipulatorName, piece.rep, behaviour.style);
    if (!piece.manipulator)
        return Failure(ClassName());
    piece.manipulator->SetPosition(VEKMathAxis(_location));

    const auto subscribe = [&](const char* notification, Callback callback) {
        AddAnalyseNotificationCB(piece.manipulator, notification, callback, ToClientData(feature));
    };
    subscribe(VEKManipulator::GetVEKPreactivate(), behaviour.preactivate);
    subscribe(VEKManipulator::GetVEKEndPreactivate(), behaviour.endPreactivate);
    subscribe(VEKManipulator::GetVEKActivate(), behaviour.activate);
    subscribe(VEKManipulator::GetVEKManipulate(), &Label::OnManipulate);
    subscribe(VEKManipulator::GetVEKEdit(), &Label::OnEdit);
    if (behaviour.hasMenu)
        subscribe(VEKManipulator::GetVEKContext(), &Label::OnContext);
    return S_OK;
}

// Runs in Build only when there are features. The replace notification is made once here and
// filled again at each click.
void Label::PrepareButtons()
{
    _removeHelp.Make(VEKMsgCatalog::BuildMessage(ClassName(), "Remove"), _viewer);
    _replaceHelp.Make(VEKMsgCatalog::BuildMessage(ClassName(), "Replace"), _viewer);
    _replaceNotification = VEKMake<VEKKFLUIRepReplaceNotification>();
}

// The manipulator goes first, because it listens on the representation. Both pointers are cleared
// before their targets are destroyed, so ending a piece twice does nothing.
void Label::EndPiece(Piece& piece)
{
    if (VEK3DManipulator* manipulator = std::exchange(piece.manipulator, nullptr))
        manipulator->Destroy();
    if (LabelPartRep* rep = std::exchange(piece.rep, nullptr))
        rep->Destroy();
}

void Label::RemoveFeatureButtons()
{
    // A piece that ends under the pointer would never be told that the pointer has left.
    if (_pointerOnFeaturePiece)
        LeaveFeaturePiece();
    for (FeaturePieces& pieces : _featurePieces)
        for (Piece* piece : {&pieces.name, &pieces.remove, &pieces.replace})
            EndPiece(*piece);
    _featurePieces.RemoveAll();
}

void Label::RequestDelayedDestruction()
{
    // This must come before CancelFade: with the pointer on a feature piece it calls Leave, which
    // may schedule a new fade step.
    RemoveFeatureButtons();
    CancelFade();
    for (Piece* piece : {&_body, &_littleArrow, &_arrow})
        EndPiece(*piece);
    _data = nullptr;
    _removeHelp.End();
    _replaceHelp.End();
    RemoveCallback(_watchedSet, std::exchange(_watchedSetSubscription, 0));
    ShownRep::RequestDelayedDestruction();
}

void Label::ApplyAttributes()
{
    int slot = 0;
    GetLocationOfRep(slot);
    // Slot 1 keeps the full upward offset and each further slot takes 0.8 of it away: an offset of
    // 10 gives 10, 2 and -6 for slots 1, 2 and 3. A slot outside 1 to 8 counts as the first.
    const int slotsAbove = slot >= 1 && slot <= LastSlot ? slot - 1 : 0;
    _data->SetOffset(_attributes.labelOffsetX, _attributes.labelOffsetY * (1 - SlotSpacing * slotsAbove));
    _data->SetIcon(LabelImages::GetIcon(_attributes.iconName));
    _data->SetOuterShown(_attributes.outerBox);
}

// A null feature adds nothing, and a line break follows each name except at the last position. A
// first feature A, a null one and a third feature C give A and C on two lines.
VEKUnicodeString Label::GetFeatureNames() const
{
    VEKUnicodeString names;
    for (int position = 1; position <= _features.Size(); ++position)
        if (_features[position])
            names += VEKPyvUtilitiesServices::GetSpecDisplayName(_features[position]) +
                     (position < _features.Size() ? "\n" : "");
    return names;
}

// Gives null without a current editor, for a position outside the list, or for a feature that
// cannot build a path. A path therefore also tells the callers that there is a current editor,
// which they use without a further test.
VEKRef<VEKPathElement> Label::GetPathOfFeature(int position) const
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!editor || !_features.HasPosition(position))
        return nullptr;
    const VEKIBuildPath_var builder = _features[position];
    const VEKPathElement context = editor->GetUIActivePath();
    return builder ? builder->ExtractPathElement(&context) : nullptr;
}

HRESULT Label::SetExpandedMode(VEKBoolean expand)
{
    Pin(expand);
    return VEKKFLUIRep::SetExpandedMode(expand);
}

HRESULT Label::SetReferenceSpec(const VEKISpecObject_var& feature)
{
    const HRESULT result = VEKKFLUIRep::SetReferenceSpec(feature);
    // One feature takes the place of the whole list. Before Init it is just stored; afterwards the
    // pieces of the old features must end before those of the new one are made, as both use
    // _featurePieces.
    _features = {feature};
    if (!_data)
        return result;
    RemoveFeatureButtons();
    BuildFeatureButtons();
    return SetSecondText(GetFeatureNames());
}

HRESULT Label::SetLocationPoint(const VEKMathPoint& point)
{
    // The anchor moves the drawing, while _location is the point that Listen gives to manipulators
    // made later.
    _location = point;
    if (_data)
        _data->SetAnchor(point);
    UpdateISO();
    return VEKKFLUIRep::SetLocationPoint(point);
}

HRESULT Label::GetLocationPoint(VEKMathPoint& oPoint)
{
    if (!_data)
        return E_FAIL;
    oPoint = _data->GetAnchor();
    return S_OK;
}

HRESULT Label::SetFirstText(const VEKUnicodeString& text)
{
    if (_data)
        _data->SetFirstText(text);
    UpdateISO();
    return S_OK;
}

HRESULT Label::SetSecondText(const VEKUnicodeString& text)
{
    if (_data)
        _data->SetSecondText(text);
    UpdateISO();
    return S_OK;
}

// A dragged label goes back to its place. The features' names and buttons keep their look.
HRESULT Label::SetGraphicProperties(VEKGuiGraphicAttributeSet& attributes)
{
    // The copy is taken before the priority is raised, so the gain reaches the pieces through the
    // caller's record and not through _attributes. Before the model exists, storing the copy is
    // all that happens.
    _attributes = attributes;
    if (!GetModel())
        return S_OK;
    attributes.graphicAttributes.IncreasePriority(RestyledPriorityGain);
    ApplyAttributes();
    for (const Piece* piece : {&_arrow, &_body, &_littleArrow})
        if (piece->rep)
            piece->rep->BuildPrimitives(_data.Get(), attributes, 0);
    UpdateISO();
    return S_OK;
}

HRESULT Label::Refresh()
{
    VEKKFLUIRep::Refresh();
    UpdateISO();
    return S_OK;
}

// Shared by the little arrow and SetExpandedMode. Leave reads _pinned to decide whether the second
// section stays open.
void Label::Pin(bool pinned)
{
    if (!_data)
        return;
    _pinned = pinned;
    _data->SetExpanded(pinned);
    _data->SetLittleArrowLeft(pinned);
    UpdateISO();
}

void Label::Enter()
{
    if (!GetBag())
        return;
    // A step still pending from the last Leave would otherwise dim the label under the pointer.
    CancelFade();
    _data->SetExpanded(true);
    ShowFade(UnderThePointer);
}

// A record must replay the same whatever its timing, so there the label fades at once.
void Label::Leave()
{
    if (!GetBag())
        return;
    _data->SetExpanded(_pinned);
    const VEKRecord* recorder = VEKRecord::GetMain();
    if (!recorder)
        return;
    // With recording off the timer starts the gradual fade; in any other mode the label takes its
    // resting look in one go.
    if (recorder->RecordMod() == VEKRecord::Off)
        ScheduleFadeStep();
    else
        ShowFade(LabelAtRest);
}

void Label::EnterFeaturePiece()
{
    _pointerOnFeaturePiece = true;
    Enter();
}

// Serves names and buttons alike: ending an empty preselection does nothing, and both buttons are
// switched off whichever was lit.
void Label::LeaveFeaturePiece()
{
    _pointerOnFeaturePiece = false;
    EndPreselection();
    HighlightButtons(false, false);
    Leave();
}

void Label::ScheduleFadeStep()
{
    // The interval and this pointer identify the timer, so CancelFade must pass the same pair.
    VEKApplication::MainApplication()->AddTimeOut(FadeInterval, this, [this] { FadeStep(); });
}

void Label::CancelFade()
{
    VEKApplication::MainApplication()->RemoveTimeOut(FadeInterval, this);
}

void Label::FadeStep()
{
    // The test looks at the outline already shown, so the last step may end below the limit: 0.65
    // becomes 0.55, and the next step stops there without booking another.
    if (_fade.outline < FadedOutline)
        return;
    ShowFade({_fade.arrow - FadePerStep.arrow, _fade.firstText - FadePerStep.firstText,
              _fade.outline - FadePerStep.outline});
    ScheduleFadeStep();
}

// Keeps the factors in _fade, from which the next FadeStep goes on. The little arrow is left out,
// because its own callbacks colour it.
void Label::ShowFade(const LabelFade& fade)
{
    _fade = fade;
    const unsigned labelColor = _attributes.graphicAttributes.GetColor();
    if (_arrow.rep)
        _arrow.rep->Blend(OnlyPrimitive, labelColor, fade.arrow);
    if (_body.rep) {
        _body.rep->Blend(FirstTextPrimitive, VEKColorMap::Label, fade.firstText);
        _body.rep->Blend(OutlinePrimitive, labelColor, fade.outline);
    }
    UpdateISO();
}

void Label::BlendLittleArrow(unsigned colorIndex, float factor)
{
    if (_littleArrow.rep)
        _littleArrow.rep->Blend(OnlyPrimitive, colorIndex, factor);
    UpdateISO();
}

void Label::PreselectFeature(int position)
{
    const VEKRef<VEKPathElement> path = GetPathOfFeature(position);
    // The pieces can be fewer than the features when building them stopped at a failure, so this
    // list is checked as well.
    if (!path || !_featurePieces.HasPosition(position))
        return;
    // The set and the path are kept, so that EndPreselection removes exactly what was added here,
    // even if the feature list or the current editor has changed since.
    _preselection = {_featurePieces[position].name.rep, VEKFrmEditor::GetCurrentEditor()->GetPSO(), path};
    _preselection.name->SetHighlightMode(1);
    _preselection.set->AddElement(path.Get());
}

void Label::EndPreselection()
{
    // Emptied first, so a second call finds nothing to undo.
    const Preselection ended = std::exchange(_preselection, {});
    if (ended.name)
        ended.name->SetHighlightMode(0);
    if (ended.set)
        ended.set->RemoveElement(ended.path.Get());
}

void Label::HighlightButtons(bool remove, bool replace)
{
    _removeHelp.SetShown(remove);
    _replaceHelp.SetShown(replace);
    if (_data)
        _data->SetButtonHighlight(remove, replace);
    UpdateISO();
}

// The click may start a drag, which then runs in the plane of the label.
void Label::Grab()
{
    // Listen gave the manipulator only a point, so the plane is set here. Both are read from the
    // record at each click, because a drag or a new anchor may have moved the label.
    if (_data && _body.manipulator) {
        const VEKMathPoint origin(_data->GetOrigin());
        _body.manipulator->SetPosition(VEKMathAxis(origin));
        _body.manipulator->SetPlane(
            {origin, VEKMathVector(_data->GetRightDirection()), VEKMathVector(_data->GetUpDirection())});
    }
    SendToFather(GetActivateNotification());
}

// Takes the label's own path out of the watched set whenever that set reports a change, so the
// label does not stay in it.
void Label::OnWatchedSetChange()
{
    if (_iso && _watchedSet && GetModel()) {
        const VEKPathElement ownPath{_iso.Get(), GetModel()};
        _watchedSet->RemoveElement(&ownPath);
    }
    UpdateISO();
}

void Label::OnPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    Enter();
}

void Label::OnEndPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    Leave();
}

void Label::OnActivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    Grab();
}

void Label::OnManipulate(VEKCommand* manipulator, VEKNotification* notification, VEKCommandClientData)
{
    // Every piece with a manipulator sends its drags here. As all pieces draw from the same
    // record, dragging any of them moves the whole label.
    if (const auto step = GetDragStep(manipulator, notification); step && _data) {
        _data->SetDragVector(*step);
        UpdateISO();
    }
}

void Label::OnEdit(VEKCommand*, VEKNotification* notification, VEKCommandClientData)
{
    // The edit notification goes out only when SendEditAsActivation returns true.
    if (SendEditAsActivation(notification))
        SendToFather(GetEditNotification());
}

void Label::OnContext(VEKCommand*, VEKNotification* notification, VEKCommandClientData)
{
    if (VEKDlgContextualMenu* menu = TakeOverMenu(notification)) {
        // A label with features gets no hide entry. The menu is stored in the notification before
        // sending, so that the father finds it there; the father is told even when there is no
        // menu.
        if (_features.IsEmpty())
            AddHideEntry(*menu);
        GetContextNotification()->SetContextualMenu(menu);
    }
    SendToFather(GetContextNotification());
}

void Label::OnLittleArrowPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    Enter();
    BlendLittleArrow(VEKColorMap::Highlight, FullColour);
}

void Label::OnLittleArrowEndPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    Leave();
    // Leave does not touch the little arrow, so its resting colour is restored here.
    BlendLittleArrow(_attributes.graphicAttributes.GetColor(), LittleArrowAtRest);
}

void Label::OnLittleArrowActivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    Pin(!_pinned);
    SendToFather(GetActivateNotification());
}

void Label::OnNamePreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature)
{
    PreselectFeature(FromClientData(feature));
    EnterFeaturePiece();
}

void Label::OnNameActivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature)
{
    // A feature without a path is not added to the highlighted set, but the click still reaches
    // the father through Grab.
    if (const VEKRef<VEKPathElement> path = GetPathOfFeature(FromClientData(feature)))
        VEKFrmEditor::GetCurrentEditor()->GetHSO()->AddElement(path.Get());
    Grab();
}

void Label::OnRemovePreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    HighlightButtons(true, false);
    EnterFeaturePiece();
}

void Label::OnReplacePreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    HighlightButtons(false, true);
    EnterFeaturePiece();
}

void Label::OnFeaturePieceEndPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    LeaveFeaturePiece();
}

void Label::OnRemoveActivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature)
{
    const int position = FromClientData(feature);
    // A click without a notification to fill, or with a position that is no longer in the list, is
    // dropped.
    if (!_removeNotification || !_features.HasPosition(position))
        return;
    // The same notification serves every click, so the last feature must be emptied out before
    // this one is added. Removing it is left to the father.
    _removeNotification->EmptyListSpecToRemove();
    _removeNotification->AppendSpecToRemove(_features[position]);
    SendToFather(_removeNotification.Get());
}

void Label::OnReplaceActivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature)
{
    const int position = FromClientData(feature);
    if (!_replaceNotification || !_features.HasPosition(position))
        return;
    // Emptied for the same reason: each click asks for the replacement of one feature.
    _replaceNotification->EmptyListSpecToReplace();
    _replaceNotification->AppendSpecToReplace(_features[position]);
    SendToFather(_replaceNotification.Get());
}
