/*
 * Draws a text with a leader beside a 3D object, reports the mouse gestures on it and can keep a
 * twin label in the other view of a comparison window. SetReferenceSpec leads to
 * AttachToReference, which names the label, picks its view, positions it, lets the shared manager
 * choose a format and ends in Refresh, where a new representation is built and displayed. The
 * manipulator exists only once a point or a direction has been set, and Refresh draws nothing
 * before that. The setters of text and colour only store their value, so a Refresh must follow
 * them.
 */
#include <quorlith/feedback/VEKGuiTextSymbol.h>

#include "VEKGuiTextSymbolManager.h"

#include <commands/VEKTransaction.h>
#include <foundation/VEKError.h>
#include <foundation/VEKScopeExit.h>
#include <model/LifeCycleObject.h>
#include <model/VEKIContainer.h>
#include <quorlith/feedback/VEKGuiTextSymbolGP.h>
#include <quorlith/feedback/VEKWyd3DISO.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/widgets/VEKGuiCommandStackFrame.h>
#include <scene/VEK3DCustomRep.h>
#include <scene/VEK3DManipulator.h>
#include <scene/VEK3DMarkerGP.h>
#include <scene/VEKIPathAccess.h>
#include <scene/VEKISO.h>
#include <scene/VEKVisContextualManager.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejDisplayer.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <shell/VEKIUdfComparisonWindow.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiTextSymbol, VEKCommand);

// One list serves all labels, so that those of different commands see each other at a shared
// point. It holds plain pointers, so a label must leave it before it is deleted.
VEKGuiTextSymbolManager VEKGuiTextSymbol::_TextSymbolManager;

namespace {

// In millimetres of the screen.
constexpr int LeaderSize = 6;
constexpr int ArrowSize = 3;
constexpr int LongLeaderExtra = 6;

/// What the manipulator reported: the data of its callbacks.
enum class Gesture : std::intptr_t
{
    Edit = 2,
    Context = 3,
    Activate = 4,
    Enter = 5,
    Leave = 6,
};

// The formats combine three choices: the side of the text, the length of the leader and, in the
// manager, the sense of the arrow. Format 4 has its text on the left, a short leader and a
// reversed arrow.
bool HasTextOnTheLeft(int format)
{
    return format == 3 || format == 4 || format == 7 || format == 8;
}

bool HasLongLeader(int format)
{
    return format > 4;
}

VEKISO* CurrentISO()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetISO() : nullptr;
}

VEKISpecObject_var PartOf(const VEKISpecObject_var& feature)
{
    const VEKIPrtContainer_var container = feature->GetFeatContainer();
    return container ? container->GetPart() : nullptr;
}

} // namespace

VEKGuiTextSymbol::VEKGuiTextSymbol(VEKCommand* father, VEKISO* iso, int highlight, int interaction, int marker,
                                   VEKGuiCommandStackFrame* frame, VEKBoolean placement)
    : _editNotification(VEKMake<VEKKFLUIEditNotification>()),
      _activateNotification(VEKMake<VEKKFLUIActivateNotification>()),
      _contextNotification(VEKMake<VEKKFLUIContextNotification>()), _father(father), _frame(frame),
      _iso(iso ? iso : CurrentISO()), _interactive(interaction != 0), _highlighted(highlight != 0),
      _marked(marker == 1), _placed(placement)
{}

VEKGuiTextSymbol::~VEKGuiTextSymbol()
{
    _TextSymbolManager.Remove(*this);
    Destroy();
    EndTwin();
    // A receiver of the current transaction may still have them in hand.
    VEKCleaner::DeleteOnTransactionEnd(_editNotification);
    VEKCleaner::DeleteOnTransactionEnd(_activateNotification);
    VEKCleaner::DeleteOnTransactionEnd(_contextNotification);
}

void VEKGuiTextSymbol::SetReferenceSpec(const VEKBaseUnknown_var& object, int compute)
{
    _reference = object;
    if (compute)
        VEKFlushErrors([this] { AttachToReference(); });
}

void VEKGuiTextSymbol::AssociateText(const VEKUnicodeString& text)
{
    for (VEKGuiTextSymbol* label = this; label; label = label->_twin)
        label->_text = text;
}

void VEKGuiTextSymbol::SetLocationPoint(const VEKMathPoint& point)
{
    _location = point;
    CreateManipulator();
    _manipulator->SetPosition(VEKMathAxis(point));
}

void VEKGuiTextSymbol::SetDirection(const VEKMathDirection& direction)
{
    _direction = direction;
    _direction.Normalize();
    CreateManipulator();
    _manipulator->SetDirection(_direction);
}

void VEKGuiTextSymbol::SetColor(unsigned int color)
{
    for (VEKGuiTextSymbol* label = this; label; label = label->_twin)
        label->_color = color;
}

void VEKGuiTextSymbol::SetHighlight(int highlight)
{
    for (VEKGuiTextSymbol* label = this; label; label = label->_twin)
        label->_highlighted = highlight != 0;
    Refresh();
}

void VEKGuiTextSymbol::SetNoPick(unsigned int noPick)
{
    for (VEKGuiTextSymbol* label = this; label; label = label->_twin)
        label->_noPick = noPick;
    Refresh();
}

void VEKGuiTextSymbol::Show()
{
    for (VEKGuiTextSymbol* label = this; label; label = label->_twin) {
        if (!std::exchange(label->_shown, true))
            label->Refresh();
    }
}

void VEKGuiTextSymbol::Hide()
{
    for (VEKGuiTextSymbol* label = this; label; label = label->_twin) {
        if (std::exchange(label->_shown, false)) {
            // Refresh stops before Display on a hidden label, so the old representation has to be
            // taken away here.
            label->CleanArrows();
            label->Refresh();
        }
    }
}

void VEKGuiTextSymbol::Refresh()
{
    // The twin comes before the test on the manipulator, so it is refreshed even when this label
    // cannot be drawn.
    if (_twin)
        _twin->Refresh();
    if (!_manipulator)
        return;
    VEKFlushErrors([this] { FollowReference(); });

    // The displayer lasts only while the reference is a BRep element. It is hidden first and shown
    // again below only if the label is shown.
    const bool onBRepElement = IsOnBRepElement();
    if (!onBRepElement)
        _displayer = nullptr;
    else if (_displayer)
        _displayer->Hide();
    else
        _displayer = VEKMake<VEKRejDisplayer>();

    if (!_shown)
        return;
    Display(BuildRep(onBRepElement ? VEKColorMap::Warning : _color));
    if (_displayer)
        _displayer->Show(_reference);
}

// The twin starts hidden and unattached. PairWithTwin places and shows it during the next
// AttachToReference, so this call has to come before the reference is set with compute.
void VEKGuiTextSymbol::SetDisplayBothSideForPartComparison(int on)
{
    EndTwin();
    _comparisonWindow = on ? VEKQuery<VEKIUdfComparisonWindow>(VEKFrmLayout::FindCurrentWindow()) : nullptr;
    if (!_comparisonWindow)
        return;
    _twin = new VEKGuiTextSymbol(_father, nullptr, _highlighted, _interactive, _marked, nullptr, VEKTrue);
    _twin->_frame = _frame;
    _twin->Hide();
}

HRESULT VEKGuiTextSymbol::ComputePosition(const VEKISpecObject_var& feature, VEKMathPoint& point,
                                          VEKMathDirection& direction)
{
    return VEKGuiBasicUtilitiesServices::ComputeLabelPosition(feature, point, direction);
}

// Takes the label off the screen but leaves the object usable: the next SetLocationPoint or
// SetDirection creates a new manipulator. CleanArrows runs first because it needs the old
// manipulator to remove the representation.
void VEKGuiTextSymbol::Destroy()
{
    CleanArrows();
    if (VEK3DManipulator* manipulator = std::exchange(_manipulator, nullptr))
        manipulator->Destroy();
    _displayer = nullptr;
}

// The drawing and the twin go at once, while the base class deals with the object itself. Leaving
// the list here keeps a label that awaits its end from being counted as a neighbour.
void VEKGuiTextSymbol::RequestDelayedDestruction()
{
    Destroy();
    EndTwin();
    _TextSymbolManager.Remove(*this);
    VEKCommand::RequestDelayedDestruction();
}

void VEKGuiTextSymbol::CreateManipulator()
{
    if (_manipulator)
        return;
    _manipulator = new VEK3DManipulator(this, "Translator", nullptr, VEK3DManipulator::DirectionTranslation);
    // The gesture travels as the client data, cast to a pointer, so that one method can serve all
    // the callbacks and cast it back.
    const auto listen = [this](const char* notification, Gesture gesture) {
        AddAnalyseNotificationCB(_manipulator, notification, &VEKGuiTextSymbol::TranslationNotif,
                                 reinterpret_cast<VEKCommandClientData>(gesture));
    };
    // A label that is not interactive still reports its activation, but no other gesture.
    listen(VEKManipulator::GetVEKActivate(), Gesture::Activate);
    if (!_interactive)
        return;
    listen(VEKManipulator::GetVEKEdit(), Gesture::Edit);
    listen(VEKManipulator::GetVEKContext(), Gesture::Context);
    listen(VEKManipulator::GetVEKPreactivate(), Gesture::Enter);
    listen(VEKManipulator::GetVEKEndPreactivate(), Gesture::Leave);
}

void VEKGuiTextSymbol::CleanArrows()
{
    if (_manipulator && _rep)
        _manipulator->RemoveRep(*_rep);
    if (_iso)
        _iso->RemoveElement(_holder.Get());
    _holder = nullptr;
    _rep = nullptr;
}

// Destroy comes before the new ISO is stored, because CleanArrows removes the holder from the one
// in _iso. The label then has no manipulator and must be positioned again to be seen.
void VEKGuiTextSymbol::ChangeISO(VEKISO* iso)
{
    if (iso == _iso)
        return;
    Destroy();
    _iso = iso;
}

void VEKGuiTextSymbol::TranslationNotif(VEKCommand*, VEKNotification* notification, VEKCommandClientData key)
{
    switch (static_cast<Gesture>(reinterpret_cast<std::intptr_t>(key))) {
    case Gesture::Edit: SendNotification(_father, _editNotification.Get()); break;
    case Gesture::Context: ReportContext(notification); break;
    case Gesture::Activate: SendToFatherAndFrame(_activateNotification.Get()); break;
    case Gesture::Enter: ShowPointerOver(true); break;
    case Gesture::Leave: ShowPointerOver(false); break;
    }
}

void VEKGuiTextSymbol::ReportContext(VEKNotification* notification)
{
    if (const auto* context = VEKQuery<VEKContext>(notification))
        _contextNotification->SetContextualMenu(context->GetContextualMenu());
    SendToFatherAndFrame(_contextNotification.Get());

    // So that the platform's own entries of the menu act on the labelled object.
    VEKVisContextualManager* manager = VEKVisContextualManager::GetContextualManager();
    const VEKIPathAccess_var located = _reference;
    if (manager && located)
        manager->SetSelection(located->GetPathElement().Get());
}

void VEKGuiTextSymbol::SendToFatherAndFrame(VEKNotification* notification)
{
    SendNotification(_father, notification);
    SendNotification(_frame, notification);
}

// Changes the existing representation rather than going through Refresh, so the pointer's passing
// neither rebuilds nor moves the label.
void VEKGuiTextSymbol::ShowPointerOver(bool over)
{
    if (_rep)
        _rep->SetHighlightMode(over);
    if (_iso)
        _iso->UpdateElement(_holder.Get());
}

// A reference that is not itself a feature is turned into a temporary one, which serves for the
// name and the position. The order matters: pairing may change the ISO and so destroy the
// manipulator, MoveTo creates it again, and the manager needs the new point and direction to
// compare the label with its neighbours.
void VEKGuiTextSymbol::AttachToReference()
{
    VEKISpecObject_var feature = _reference;
    LifeCycleObject_var temporary;
    // Declared before the feature exists, so that the feature is removed on every way out of the
    // method.
    const VEKScopeExit removeTemporary([&] {
        if (temporary)
            temporary->Remove();
    });
    if (const VEKIFeaturize_var element = _reference; element && !feature) {
        feature = element->Featurize(KvoRelimitedFeaturization | KvoSelectingFeatureSupport | KvoPermanentBody);
        temporary = feature;
        VEKPyvUtilitiesServices::Update(feature);
    }
    if (!feature)
        return;

    if (_text.IsEmpty())
        AssociateText(VEKPyvUtilitiesServices::GetSpecDisplayName(feature));
    PairWithTwin(feature);
    MoveTo(feature);
    if (_placed)
        _TextSymbolManager.Add(*this);
    Refresh();
}

// The stamp saves the computation when the feature has not changed since MoveTo. A reference that
// needed a temporary feature gives null here, so its label stays at the point found on attaching.
void VEKGuiTextSymbol::FollowReference()
{
    const VEKISpecObject_var feature = _reference;
    if (feature && static_cast<unsigned int>(feature->GetUpdateStamp()) != _referenceStamp)
        MoveTo(feature);
}

void VEKGuiTextSymbol::MoveTo(const VEKISpecObject_var& feature)
{
    VEKMathPoint point;
    // The z axis remains the direction if the computation leaves it untouched, since the result of
    // the call is not tested.
    VEKMathDirection direction(0, 0, 1);
    ComputePosition(feature, point, direction);
    _referenceStamp = static_cast<unsigned int>(feature->GetUpdateStamp());
    SetLocationPoint(point);
    SetDirection(direction);
}

// Puts this label in the ISO of its feature's side and the twin in the other. Without a twin, a
// window, comparison data or a reference part it changes nothing; the twin's own attachment passes
// through that way.
void VEKGuiTextSymbol::PairWithTwin(const VEKISpecObject_var& feature)
{
    using enum VEKComparisonSide;
    const VEKIUdfComparisonData_var data =
        _twin && _comparisonWindow ? _comparisonWindow->GetComparisonData() : nullptr;
    const VEKISpecObject_var referencePart = data ? data->GetPart(Reference) : nullptr;
    if (!referencePart)
        return;

    const VEKComparisonSide side = PartOf(feature) == referencePart ? Reference : Compared;
    ChangeISO(_comparisonWindow->GetISO(side));
    _twin->ChangeISO(_comparisonWindow->GetISO(side == Reference ? Compared : Reference));

    const VEKISpecObject_var counterpart = data->GetCounterpart(feature, side);
    if (!counterpart) {
        // Or the next Show would bring the twin back on the counterpart of a former feature.
        _twin->Destroy();
        _twin->Hide();
        return;
    }
    const VEKUnicodeString name = VEKPyvUtilitiesServices::GetSpecDisplayName(counterpart);
    // If the counterpart is named Pad.2 and this label reads Pad.1, the twin reads "Pad.2
    // [Pad.1]"; equal names are written once.
    _twin->AssociateText(name == _text ? _text : name + " [" + _text + "]");
    _twin->SetReferenceSpec(counterpart, 1);
    _twin->Show();
}

void VEKGuiTextSymbol::EndTwin()
{
    if (VEKGuiTextSymbol* twin = std::exchange(_twin, nullptr))
        twin->RequestDelayedDestruction();
}

// The element counts only if no first body is found for the reference while the element itself
// still gives one. Refresh then uses the warning colour and the displayer.
bool VEKGuiTextSymbol::IsOnBRepElement() const
{
    const VEKIKvoBRep_var element = _reference;
    if (!element)
        return false;
    const VEKBody* ownBody = nullptr;
    VEKFlushErrors([&] { ownBody = VEKPyvUtilitiesBody::GetFirstBody(_reference); });
    return !ownBody && element->GetBody();
}

VEKRef<VEK3DCustomRep> VEKGuiTextSymbol::BuildRep(unsigned color) const
{
    VEKGraphicAttributeSet attributes;
    // Highlighting wins over the colour, and a colour above TrueColor is replaced by the one for
    // labels.
    if (_highlighted)
        attributes.SetColor(VEKColorMap::Highlight);
    else
        attributes.SetColor(color > VEKColorMap::TrueColor ? VEKColorMap::Label : color);
    attributes.SetPickMode(_noPick & VEKRep::Unpickable);

    const VEKMathPointf point(_location);
    const auto symbol = VEKMake<VEKGuiTextSymbolGP>(point, VEKMathDirectionf(_direction), LeaderSize, ArrowSize);
    symbol->AssociateText(_text);
    symbol->SetDecal(_placed && HasLongLeader(_format) ? LongLeaderExtra : 0);
    symbol->SetRatio(_placed);
    symbol->ReverseOrientation(HasTextOnTheLeft(_format));

    auto rep = VEKMake<VEK3DCustomRep>(symbol, attributes);
    if (_marked)
        rep->AddGP(VEKMake<VEK3DMarkerGP>(point, VEK3DMarkerGP::FullCircle), attributes);
    rep->SetHighlightMode(_highlighted);
    return rep;
}

void VEKGuiTextSymbol::Display(VEKRef<VEK3DCustomRep> rep)
{
    if (_rep)
        _manipulator->RemoveRep(*_rep);
    _rep = rep.Get();
    _manipulator->AddRep(*rep);
    if (!_holder)
        _holder = VEKMake<VEKWyd3DISO>();
    _holder->SetRep(rep.Get());
    // The same holder is kept between drawings, so when AddElement does not add it, an update
    // makes the new representation show.
    if (_iso && !_iso->AddElement(_holder.Get()))
        _iso->UpdateElement(_holder.Get());
}
