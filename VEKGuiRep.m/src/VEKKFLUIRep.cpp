/*
 * Keeps a list of label and highlight entries, counted from 1, that are objects of this same
 * class, and relays what happens on them to the father command. An operation with an index goes to
 * that entry, while the mode setters without one run through the whole list. Open creates the list
 * and CloseList ends it; in between, _entries holds a value, and its absence marks a closed
 * container. ListenTo ties a label to ReceiveNotif, which passes events on, offers the contextual
 * menu or expands labels. The manager shared by all containers learns of an entry when it is given
 * a location.
 */
#include <quorlith/feedback/VEKKFLUIRep.h>

#include "ClientData.h"
#include "Failure.h"

#include <quorlith/feedback/VEKKFLUIRepManager.h>
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiCommandStackFlagsExpansionNotification.h>
#include <quorlith/menus/VEKGuiCommandStackPrivateServices.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>

#include <commands/VEKTransaction.h>
#include <math/VEK4x4Matrix.h>
#include <math/VEKMathDirection.h>
#include <scene/VEKHSO.h>
#include <scene/VEKISO.h>
#include <scene/VEKViewer.h>
#include <shape/VEKIKFLUIRep.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKYekSoftwareRecordLevel.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <topology/VEKBody.h>
#include <widgets/VEKDlgContextualMenu.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIRep, VEKCommand);
VEK_REGISTER_CHAINED_TIE(VEKIKFLUIRep, VEKKFLUIRep);

VEKKFLUIRepManager VEKKFLUIRep::_KFLUIRepManager;

namespace {

/// Tells ReceiveNotif what a subscription was made for.
enum Key
{
    Activated = 1,
    Edited = 2,
    MenuRequested = 3,
    ExpansionRequested = 4,
    RemovalRequested = 5,
    ReplacementRequested = 6,
    ForTheFather = 7,
};

constexpr const char* ExpansionCategory = "VEKKFLFlagsExpansionCategory";

/// Where the Append of a B-rep label into an empty container puts the label and its highlight.
constexpr int BRepLabelIndex = 1;
// This is also the size of a container that holds just that pair, and DropBRepLook uses it in that
// sense as well.
constexpr int BRepHighlightIndex = 2;

// The class is compared exactly, so a notification of a derived class gives null. toLaunch is
// dereferenced at once and must not be null.
VEKKFLUISelectorRemoveNotification* AsRemoveEntry(VEKNotification* toLaunch)
{
    const bool removes = toLaunch->GetMetaObject() == VEKKFLUISelectorRemoveNotification::MetaObject();
    return removes ? static_cast<VEKKFLUISelectorRemoveNotification*>(toLaunch) : nullptr;
}

} // namespace

// Without a current editor this returns before Open, so there is no list and Append answers with a
// failure.
VEKKFLUIRep::VEKKFLUIRep(VEKCommand* father) : VEKCommand(father)
{
    VEKYekSoftwareRecordLevel::SetSoftwareRecordLevel();
    VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!editor)
        return;
    _iso = editor->GetISO();
    _viewer = VEKFrmLayout::FindCurrentViewer();
    // The container makes a matrix of its own here, built from the editor's transformation,
    // whereas the other constructor takes the one the caller gives.
    _matrix = VEKMake<VEK4x4Matrix>(editor->GetTransformation());
    Open(editor);
    // The layout publishes the event for whichever editor closes, hence the test of the publisher
    // in OnEditorClose. The returned number is kept for RemoveCallback, and zero stands for no
    // subscription.
    _editorCloseSubscription =
        AddCallback(VEKFrmLayout::GetCurrentLayout(), VEKFrmEditor::EDITOR_CLOSE_ENDED, &VEKKFLUIRep::OnEditorClose);
}

// Here the list is opened even when there is no current editor. No close callback is registered,
// so the owner has to end the entries itself.
VEKKFLUIRep::VEKKFLUIRep(VEKCommand* father, VEKISO* iso, VEK4x4Matrix* matrix, VEKViewer* viewer)
    : VEKCommand(father), _iso(iso), _matrix(VEKShare(matrix)), _viewer(viewer)
{
    VEKYekSoftwareRecordLevel::SetSoftwareRecordLevel();
    Open(VEKFrmEditor::GetCurrentEditor());
}

VEKKFLUIRep::~VEKKFLUIRep()
{
    // A receiver of the current transaction may still be reading them.
    VEKCleaner::DeleteOnTransactionEnd(std::move(_activateNotification));
    VEKCleaner::DeleteOnTransactionEnd(std::move(_contextNotification));
    VEKCleaner::DeleteOnTransactionEnd(std::move(_editNotification));
    VEKCleaner::DeleteOnTransactionEnd(std::move(_removeNotification));
    // RequestDelayedDestruction has usually done this already. The repeat covers an object deleted
    // without that call, which must not stay in the shared list.
    _KFLUIRepManager.Remove(this);
}

// Sets up what both constructors need. A null editor still gives an empty, usable list, only
// without a watched set. It belongs to construction: emplace would replace an existing list
// without asking its entries to end.
void VEKKFLUIRep::Open(VEKFrmEditor* editor)
{
    _editor = editor;
    _watchedSet = editor ? editor->GetHSO() : nullptr;
    _entries.emplace();
    _activateNotification = VEKMake<VEKKFLUIActivateNotification>();
    _contextNotification = VEKMake<VEKKFLUIContextNotification>();
    _editNotification = VEKMake<VEKKFLUIEditNotification>();
    _removeNotification = VEKMake<VEKKFLUIRepRemoveNotification>();
}

// Ends the container in order: first no more editor events, then the entries, then its own place
// in the manager, and the base class last.
void VEKKFLUIRep::RequestDelayedDestruction()
{
    // The exchange zeroes the number before the callback is removed, so a second call finds
    // nothing left to unsubscribe.
    if (_editorCloseSubscription != 0)
        RemoveCallback(VEKFrmLayout::GetCurrentLayout(), std::exchange(_editorCloseSubscription, 0));
    CloseList();
    _matrix = nullptr;
    _KFLUIRepManager.Remove(this);
    _savedAttributes.reset();
    VEKCommand::RequestDelayedDestruction();
}

// Reacts to the container's own editor only. Afterwards the list is gone for good, since nothing
// here reopens it, and a later RequestDelayedDestruction passes through CloseList without effect.
void VEKKFLUIRep::OnEditorClose(const VEKEvent& event)
{
    if (event.publisher != _editor.Get())
        return;
    CloseList();
    _editor = nullptr;
    _iso = nullptr;
    _watchedSet = nullptr;
}

void VEKKFLUIRep::CloseList()
{
    // The list holds weak references, so dropping it would not end the entries. They have to be
    // asked one by one before the reset.
    RemoveAll();
    _entries.reset();
}

// Gives null in three cases: the list is closed, the position does not exist, or the entry has
// ended while its place remains. Callers therefore test the result even for an index within
// Size().
VEKKFLUIRep* VEKKFLUIRep::operator[](int index) const
{
    return _entries && _entries->HasPosition(index) ? (*_entries)[index].Get() : nullptr;
}

// Keeps only a weak reference, so the list does not hold the entry alive. Taking the entry off the
// list later also requests its destruction.
HRESULT VEKKFLUIRep::Append(VEKKFLUIRep* rep)
{
    if (!_entries)
        return Failure(ClassName());
    _entries->Append(VEKWeak(rep));
    return S_OK;
}

// Takes the entry off the list and asks it to end. A position that does not exist counts as
// already removed and succeeds; only a closed list is a failure.
HRESULT VEKKFLUIRep::Remove(int index)
{
    if (!_entries)
        return Failure(ClassName());
    if (!_entries->HasPosition(index))
        return S_OK;
    // The entry is fetched before its position goes, because afterwards the index means the next
    // one: once 1 is removed from three entries, the former second stands at 1.
    VEKKFLUIRep* entry = (*this)[index];
    _entries->RemovePosition(index);
    if (entry)
        entry->RequestDelayedDestruction();
    return S_OK;
}

HRESULT VEKKFLUIRep::Remove(VEKKFLUIRep* rep)
{
    if (!_entries)
        return Failure(ClassName());
    // Runs backwards because each removal shifts the later entries down. With rep at 2 and 3, a
    // forward walk would remove 2, find the other now at 2, and go on to 3 without seeing it. A
    // null rep clears out the places whose entries have ended.
    for (int index = Size(); index >= 1; --index)
        if ((*this)[index] == rep)
            Remove(index);
    return S_OK;
}

// Unlike the other removals this succeeds on a closed list, which lets CloseList be called more
// than once.
HRESULT VEKKFLUIRep::RemoveAll()
{
    if (!_entries)
        return S_OK;
    // The list is emptied before the first entry is asked to end, so code that comes back to this
    // container meanwhile finds no half-removed list.
    for (VEKKFLUIRep* entry : std::exchange(*_entries, {}))
        if (entry)
            entry->RequestDelayedDestruction();
    return S_OK;
}

HRESULT VEKKFLUIRep::Refresh(int index)
{
    VEKKFLUIRep* entry = (*this)[index];
    return entry ? entry->Refresh() : E_FAIL;
}

// One failing entry does not stop the others; the failure is remembered and returned at the end.
// Places whose entry has ended are skipped, because Refresh(index) would report them as failures.
HRESULT VEKKFLUIRep::RefreshAll()
{
    HRESULT result = _entries ? S_OK : E_FAIL;
    for (int index = 1; index <= Size(); ++index)
        if ((*this)[index] && FAILED(Refresh(index)))
            result = E_FAIL;
    return result;
}

// Compares the feature's update stamp with the recorded one and computes a position only when they
// differ. An entry without a feature has nothing to follow and succeeds.
HRESULT VEKKFLUIRep::Refresh()
{
    if (_referenceFeature && _referenceFeature->GetUpdateStamp() != _referenceStamp)
        SetLocationPoint(ComputePosition(_referenceFeature));
    return S_OK;
}

// Calls the setter on each live entry and ignores what it returns, so the answer is S_OK even for
// an empty list. A pointer to a virtual member still dispatches on the entry, so an override such
// as VEKKFLUIShapeRep::SetPickMode is the one that runs.
HRESULT VEKKFLUIRep::SetModeOfAll(HRESULT (VEKKFLUIRep::*setter)(VEKBoolean), VEKBoolean mode)
{
    for (int index = 1; index <= Size(); ++index)
        if (VEKKFLUIRep* entry = (*this)[index])
            (entry->*setter)(mode);
    return S_OK;
}

// Carries the indexed operations to their entry. Parameter and Argument are deduced separately, so
// one template serves values, constant references and output references. Of two overloads with the
// same name, only the one with a single parameter fits the pointer type, which picks the entry's
// own operation.
template <class Parameter, class Argument>
HRESULT VEKKFLUIRep::CallEntry(int index, HRESULT (VEKKFLUIRep::*operation)(Parameter), Argument& argument)
{
    VEKKFLUIRep* entry = (*this)[index];
    return entry ? (entry->*operation)(argument) : Failure(ClassName());
}

// On a container this reaches the entries. An entry's override that calls back to it passes the
// mode on to the entry's own list.
HRESULT VEKKFLUIRep::SetShowMode(VEKBoolean show)
{
    return SetModeOfAll(&VEKKFLUIRep::SetShowMode, show);
}

HRESULT VEKKFLUIRep::SetShowMode(int index, VEKBoolean show)
{
    return CallEntry(index, &VEKKFLUIRep::SetShowMode, show);
}

HRESULT VEKKFLUIRep::SetHighlightMode(VEKBoolean highlight)
{
    return SetModeOfAll(&VEKKFLUIRep::SetHighlightMode, highlight);
}

HRESULT VEKKFLUIRep::SetHighlightMode(int index, VEKBoolean highlight)
{
    return CallEntry(index, &VEKKFLUIRep::SetHighlightMode, highlight);
}

HRESULT VEKKFLUIRep::SetPickMode(VEKBoolean pick)
{
    return SetModeOfAll(&VEKKFLUIRep::SetPickMode, pick);
}

HRESULT VEKKFLUIRep::SetPickMode(int index, VEKBoolean pick)
{
    return CallEntry(index, &VEKKFLUIRep::SetPickMode, pick);
}

HRESULT VEKKFLUIRep::SetExpandedMode(VEKBoolean expand)
{
    return SetModeOfAll(&VEKKFLUIRep::SetExpandedMode, expand);
}

HRESULT VEKKFLUIRep::SetExpandedMode(int index, VEKBoolean expand)
{
    return CallEntry(index, &VEKKFLUIRep::SetExpandedMode, expand);
}

HRESULT VEKKFLUIRep::GetReferenceSpec(VEKISpecObject_var& oFeature)
{
    // Succeeds without a feature too, handing out null, so callers test the feature and not the
    // result.
    oFeature = _referenceFeature;
    return S_OK;
}

HRESULT VEKKFLUIRep::GetReferenceSpec(int index, VEKISpecObject_var& oFeature)
{
    return CallEntry(index, &VEKKFLUIRep::GetReferenceSpec, oFeature);
}

// The base class keeps no point and only registers with the manager, which asks for the location
// straight away. An override must therefore store its point before it calls this.
HRESULT VEKKFLUIRep::SetLocationPoint(const VEKMathPoint&)
{
    _KFLUIRepManager.Add(this);
    return S_OK;
}

HRESULT VEKKFLUIRep::SetLocationPoint(int index, const VEKMathPoint& point)
{
    return CallEntry(index, &VEKKFLUIRep::SetLocationPoint, point);
}

// Reports success but leaves the argument as it was. The manager's search for neighbours has to
// allow for that.
HRESULT VEKKFLUIRep::GetLocationPoint(VEKMathPoint&)
{
    return S_OK;
}

HRESULT VEKKFLUIRep::GetLocationPoint(int index, VEKMathPoint& oPoint)
{
    return CallEntry(index, &VEKKFLUIRep::GetLocationPoint, oPoint);
}

// The base class has no text to show. It accepts the call so that a container can address entries
// of whatever kind without a failure.
HRESULT VEKKFLUIRep::SetFirstText(const VEKUnicodeString&)
{
    return S_OK;
}

HRESULT VEKKFLUIRep::SetFirstText(int index, const VEKUnicodeString& text)
{
    return CallEntry(index, &VEKKFLUIRep::SetFirstText, text);
}

HRESULT VEKKFLUIRep::SetSecondText(const VEKUnicodeString&)
{
    return S_OK;
}

HRESULT VEKKFLUIRep::SetSecondText(int index, const VEKUnicodeString& text)
{
    return CallEntry(index, &VEKKFLUIRep::SetSecondText, text);
}

HRESULT VEKKFLUIRep::SetGraphicProperties(VEKGuiGraphicAttributeSet&)
{
    return S_OK;
}

HRESULT VEKKFLUIRep::SetGraphicProperties(int index, VEKGuiGraphicAttributeSet& attributes)
{
    return CallEntry(index, &VEKKFLUIRep::SetGraphicProperties, attributes);
}

HRESULT VEKKFLUIRep::GetLocationOfRep(int& oSlot) const
{
    oSlot = _locationSlot;
    return S_OK;
}

// The range is not checked. The manager hands out 1 to 8 and leaves other values out when it
// counts the slots in use.
HRESULT VEKKFLUIRep::SetLocationOfRep(int slot)
{
    _locationSlot = slot;
    return S_OK;
}

HRESULT VEKKFLUIRep::SetReferenceSpec(const VEKISpecObject_var& feature)
{
    _referenceFeature = feature;
    return S_OK;
}

// Moves an entry to another feature. The same feature only leads to a refresh; a new one is
// attached, the label is placed at its position, and the B-rep look is given up if there was one.
// The result tells of the move alone.
HRESULT VEKKFLUIRep::SetReferenceSpec(int index, const VEKISpecObject_var& feature)
{
    VEKKFLUIRep* entry = (*this)[index];
    if (!entry)
        return E_FAIL;
    if (feature == entry->_referenceFeature)
        return Refresh(index);
    entry->AttachTo(feature);
    const HRESULT result = entry->SetLocationPoint(ComputePosition(feature));
    DropBRepLook(index, feature);
    return result;
}

// Stores the feature together with its stamp, from which Refresh tells whether it has changed. A
// null feature leaves the old stamp, which does no harm because Refresh tests the feature first.
void VEKKFLUIRep::AttachTo(const VEKISpecObject_var& feature)
{
    SetReferenceSpec(feature);
    if (feature)
        _referenceStamp = feature->GetUpdateStamp();
}

// Gives a B-rep label its saved attributes back once it refers to a feature that has a body. It
// acts once for each saved set, since the reset makes later calls return at the first test.
void VEKKFLUIRep::DropBRepLook(int index, const VEKISpecObject_var& feature)
{
    VEKBody* body = nullptr;
    if (!_savedAttributes || FAILED(VEKPyvUtilitiesBody::GetBody(feature, body)) || !body)
        return;
    SetGraphicProperties(index, *_savedAttributes);
    _savedAttributes.reset();
    // The highlight goes only when label and highlight are all there is. With a third entry, or
    // another object at position 2, it stays.
    if (index == BRepLabelIndex && Size() == BRepHighlightIndex && (*this)[BRepHighlightIndex] == _bRepHighlight)
        Remove(BRepHighlightIndex);
}

HRESULT VEKKFLUIRep::SetReferenceSpecs(const VEKListValVEKISpecObject_var*)
{
    return S_OK;
}

// Gives the entry a list of features, of which the first decides the place. For A and B, the entry
// refers to A, moves to the centre of the first domain of A's body, and then receives both. An
// empty list removes the entry, and a null first feature is a failure.
HRESULT VEKKFLUIRep::SetReferenceSpecs(int index, const VEKListValVEKISpecObject_var& features)
{
    VEKKFLUIRep* entry = (*this)[index];
    if (!entry)
        return Failure(ClassName());
    if (features.IsEmpty())
        return Remove(index);
    if (!features[1])
        return Failure(ClassName());
    entry->SetReferenceSpec(features[1]);

    VEKBody* body = nullptr;
    if (const HRESULT result = VEKPyvUtilitiesBody::GetBody(features[1], body); FAILED(result))
        return result;
    if (!body || body->GetNbDomains() == 0)
        return S_OK;
    VEKMathPoint center;
    if (const HRESULT result = VEKPyvUtilitiesBody::EstimateCenter(body->GetDomain(1), center); FAILED(result))
        return result;
    entry->SetLocationPoint(center);
    return entry->SetReferenceSpecs(&features);
}

// A feature that has no place is labelled at the origin.
VEKMathPoint VEKKFLUIRep::ComputePosition(const VEKISpecObject_var& feature)
{
    VEKMathPoint point;
    VEKMathDirection unusedDirection;
    VEKGuiBasicUtilitiesServices::ComputeLabelPosition(feature, point, unusedDirection);
    return point;
}

// Subscribes to a label's own activate, edit and context notifications as objects, and to the rest
// by class name, most of them without naming a sender. The key travels as client data and comes
// back as the last argument of ReceiveNotif.
void VEKKFLUIRep::ListenTo(VEKKFLUIRep& label)
{
    const auto subscribe = [this](VEKCommand* sender, auto notification, Key key) {
        AddAnalyseNotificationCB(sender, notification, &VEKKFLUIRep::ReceiveNotif, ToClientData(key));
    };
    subscribe(&label, label.GetActivateNotification(), Activated);
    subscribe(&label, label.GetEditNotification(), Edited);
    subscribe(&label, label.GetContextNotification(), MenuRequested);
    subscribe(nullptr, VEKGuiCommandStackFlagsExpansionNotification::ClassName(), ExpansionRequested);
    subscribe(nullptr, VEKKFLUIRepRemoveNotification::ClassName(), RemovalRequested);
    subscribe(nullptr, VEKKFLUIRepReplaceNotification::ClassName(), ReplacementRequested);
    subscribe(nullptr, VEKGuiCommandStackDefaultVisuNotification::ClassName(), ForTheFather);
    subscribe(nullptr, VEKKFLUISelectionChainNotification::ClassName(), ForTheFather);
    subscribe(nullptr, VEKKFLUINoSelectionNotification::ClassName(), ForTheFather);
    subscribe(&label, VEKKFLUISelectorRemoveNotification::ClassName(), ForTheFather);

    // The two entries are assigned, not added, so calling this for several labels does not repeat
    // them in the menu.
    _menuData = VEKGuiContextualMenuData(ExpansionCategory, "VEKKFLFlagsExpandAllMenu") |
                VEKGuiContextualMenuData(ExpansionCategory, "VEKKFLFlagsCollapseAllMenu");
}

// An activation or edit reaches the father as the container's own notification, so the father need
// not know the single labels. Removal, replacement and the remaining kinds go on unchanged.
void VEKKFLUIRep::ReceiveNotif(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData key)
{
    switch (FromClientData(key)) {
    case Activated: SendToFather(GetActivateNotification()); break;
    case Edited: SendToFather(GetEditNotification()); break;
    case MenuRequested: OfferMenu(sender, notification); break;
    case ExpansionRequested: ExpandAllLabels(notification); break;
    case RemovalRequested:
    case ReplacementRequested:
    case ForTheFather: SendToFather(notification); break;
    }
}

// It reaches the labels of every container, not only of this one.
void VEKKFLUIRep::ExpandAllLabels(VEKNotification* request)
{
    using Expansion = VEKGuiCommandStackFlagsExpansionNotification;
    // Starts as NoChange, so a request of another class ends at the test below.
    Expansion::FlagsExpansionMode mode = Expansion::NoChange;
    if (const auto* expansion = VEKQuery<Expansion>(request))
        expansion->GetExpansionMode(mode);
    if (mode != Expansion::ExpandAll && mode != Expansion::CollapseAll)
        return;

    VEKListPtrVEKBaseUnknown labels;
    // Works on a copy, because a label that is given a location meanwhile is taken out of the
    // manager's list and put back at its end.
    _KFLUIRepManager.CopyList(labels);
    for (VEKBaseUnknown* label : labels)
        static_cast<VEKKFLUIRep*>(label)->SetExpandedMode(mode == Expansion::ExpandAll);
}

// Fills the label's menu with the container's entries and hands it to the father in the
// container's own context notification. Without a menu the father is still told.
void VEKKFLUIRep::OfferMenu(VEKCommand* label, VEKNotification* request)
{
    const auto* context = VEKQuery<VEKKFLUIContextNotification>(request);
    VEKDlgContextualMenu* menu = context ? context->GetContextualMenu() : nullptr;
    if (menu) {
        VEKISpecObject_var feature;
        if (auto* rep = VEKQuery<VEKKFLUIRep>(label))
            rep->GetReferenceSpec(feature);
        const auto features = feature ? VEKListValVEKISpecObject_var{feature} : VEKListValVEKISpecObject_var();

        // Called for each filled entry. The notification to launch becomes the client data of the
        // selection callback, and a remove entry is given the label's feature now, because the
        // callback no longer knows the label.
        const auto subscribe = [&](VEKCommand* entry, VEKNotification* chosen, VEKNotification* toLaunch) {
            if (auto* removal = AsRemoveEntry(toLaunch))
                removal->SetListOfSpecToRemove(features);
            entry->SetFather(this);
            AddAnalyseNotificationCB(entry, chosen, &VEKKFLUIRep::ContextualMenuSelection, toLaunch);
        };
        // This has to be a member: the user chooses an entry after this function has returned. The
        // next menu replaces it.
        _offeredMenuData = _menuData;
        VEKGuiCommandStackPrivateServices::FillMenu(_offeredMenuData, menu, features, VEKTrue, subscribe);
        _contextNotification->SetContextualMenu(menu);
    }
    SendToFather(GetContextNotification());
}

// Launches what the chosen entry stands for. A remove entry is translated into the container's own
// remove notification, which is what ListenTo subscribes to by class.
void VEKKFLUIRep::ContextualMenuSelection(VEKCommand*, VEKNotification*, VEKCommandClientData toLaunch)
{
    auto* notification = static_cast<VEKNotification*>(toLaunch);
    if (const auto* removal = notification ? AsRemoveEntry(notification) : nullptr) {
        // The same notification object serves every removal, so features from an earlier choice
        // must go first.
        _removeNotification->EmptyListSpecToRemove();
        for (const VEKISpecObject_var& feature : removal->GetListOfSpecToRemove())
            _removeNotification->AppendSpecToRemove(feature);
        notification = _removeNotification.Get();
    }
    SendNotification(this, notification);
}
