/*
 * Runs the flat display buttons of the toolbar, of which one mode at most is meant to be checked,
 * and the lock button that restricts the viewpoint. A click reads the record of the current part,
 * changes the mode or the lock, and writes the record back. The running mode command and the
 * callback ids are static, so the headers share them; the lock's toolbar button registers and
 * removes the callbacks. When another window is activated, Sync2DMode and then SyncLockViewPoint
 * bring buttons and viewer in line with that part's record. The mode goes first because a lock
 * counts only while a mode is on.
 */
#include <quorlith/workbench/VEKSurfacicCheckHeader.h>

#include <foundation/VEKDictionary.h>
#include <quorlith/workbench/VEKSurfacicLockViewPointManipulation.h>
#include <scene/VEK3DViewer.h>
#include <shape/VEKISurfacic2DModeDataMng.h>
#include <shape/VEKSurfacic2DModeSV.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <workbench/FlatModes.h>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicCheckHeader, VEKCheckHeader);

// Holds the one mode command that the headers share. The reference is weak, so it does not keep
// the command alive, and the function-local static is built on first use.
VEKWeak<VEKCommand>& VEKSurfacicCheckHeader::_p2DModeCommand()
{
    static VEKWeak<VEKCommand> command;
    return command;
}

// Zero means not registered. The registering methods test for it, so that a second call adds no
// second callback, and the removing methods put it back.
VEKCallback VEKSurfacicCheckHeader::_windowCreationCB = 0;
VEKCallback VEKSurfacicCheckHeader::_windowDeletionCB = 0;
VEKCallback VEKSurfacicCheckHeader::_windowActivationCB = 0;
VEKCallback VEKSurfacicCheckHeader::_windowDeactivationCB = 0;
// This one sits on a viewer, not on the layout like the four above, so it has to be moved when the
// current viewer changes.
VEKCallback VEKSurfacicCheckHeader::_mainViewPointChangeCB = 0;

namespace {

using Data = VEKSurfacicCheckHeaderData;

// The result is null when there is no part that answers the interface, and callers have to test
// it.
VEKISurfacic2DModeDataMng_var CurrentStore()
{
    return VEKSurfacic2DModeSV::LocalGetPart();
}

} // namespace

VEKSurfacicCheckHeader::VEKSurfacicCheckHeader(const VEKString& id, const VEKString& loadName,
                                               const VEKString& className, void* argument,
                                               std::uint64_t availabilityMask)
    : VEKWorkbenchHeader(id), _loadName(loadName), _className(className), _argument(argument)
{
    ApplyAvailabilityMask(availabilityMask);
}

VEKSurfacicCheckHeader::VEKSurfacicCheckHeader(VEKSurfacicCheckHeader* original)
    : VEKWorkbenchHeader(static_cast<VEKCheckHeader*>(original))
{
    if (!original)
        return;
    _loadName = original->_loadName;
    _className = original->_className;
    // Only the pointer is copied, so the clone and the original refer to the same argument.
    _argument = original->_argument;
}

VEKCommandHeader* VEKSurfacicCheckHeader::Clone()
{
    return new VEKSurfacicCheckHeader(this);
}

VEKDialog* VEKSurfacicCheckHeader::CreateToolbarRep(VEKCmdStarter* starter, VEKDialog* parent)
{
    // Buttons start unchecked; the state from the record comes later, when the lock's button is
    // built.
    SetCheck(false, Silently);
    // The lock's starter comes last, so what it sets on the five others is final.
    if (IsLock()) {
        RegisterCallBacks();
        RegisterMultiViewPointCallBack();
        Sync2DMode();
        // VEKTrue makes the sync act on this header itself instead of looking the lock up by its
        // id. It follows Sync2DMode, as the mode decides whether the lock is available.
        SyncLockViewPoint(VEKTrue);
    }
    return VEKCheckHeader::CreateToolbarRep(starter, parent);
}

// The lock's button takes the shared callbacks and the mode command down with it. The part's
// record is left alone, so a toolbar built later can bring the mode back through Sync2DMode.
void VEKSurfacicCheckHeader::DestroyToolbarRep(VEKCmdStarter* starter)
{
    if (IsLock()) {
        RemoveCallBacks();
        RemoveMultiViewPointCallBack();
        Delete2DModeCommand();
    }
    VEKCheckHeader::DestroyToolbarRep(starter);
}

// Toggles the button and returns null in every case, because a mode command is kept in
// _p2DModeCommand and not handed to the caller. If mode A is on and B is clicked, `on` is true, A
// is unchecked and its command cancelled, B's command starts, and the record is stored with mode B
// and its lock flag as before.
VEKCommand* VEKSurfacicCheckHeader::StartCommand()
{
    if (!IsAvailable())
        return nullptr;
    Data data;
    GetCheckHeaderData(data);
    // The state the button will have after this click; the check itself is set last.
    const bool on = !IsChecked();
    if (IsLock()) {
        SetLockViewPointViewer(on);
        data.locked = on;
    } else if (on) {
        Create2DModeCommand(data);
    } else {
        LeaveMode(data);
    }
    SetCheckHeaderData(data);
    SetCheck(on, Silently);
    return nullptr;
}

// Finds the mode number by comparing header ids. The lock is not among the flat modes, so it gives
// NoMode.
int VEKSurfacicCheckHeader::GetCommandHeaderNumber() const
{
    for (int number = FirstFlatMode; number <= LastFlatMode; ++number)
        if (GetHeaderID() == ButtonOf(number).header)
            return number;
    return Data::NoMode;
}

bool VEKSurfacicCheckHeader::IsLock() const
{
    return GetHeaderID() == ButtonOf(LockButton).header;
}

void VEKSurfacicCheckHeader::Create2DModeCommand(Data& ioData)
{
    // The buttons may still show the mode of another window's part, whatever this record says.
    ioData.mode = GetCommandHeaderNumber();
    UncheckModesBut(ioData.mode);
    StartModeCommand();
    // The record's lock flag was not touched, so a change from one mode to another keeps the lock.
    UpdateLockViewPoint(ioData);
}

void VEKSurfacicCheckHeader::StartModeCommand() const
{
    // The running command ends first, even if this header has no class to load and nothing takes
    // its place.
    Delete2DModeCommand();
    if (!_className.IsEmpty() && !_loadName.IsEmpty())
        _p2DModeCommand() =
            VEKQuery<VEKCommand>(VEKCreateExternalObject(_className.CStr(), nullptr, _loadName.CStr(), _argument));
}

void VEKSurfacicCheckHeader::Delete2DModeCommand()
{
    // The shared reference is emptied before the cancel, so code that the cancel sets off finds no
    // command and cannot end it twice. The local reference keeps the command alive through both
    // requests.
    if (const VEKRef command = VEKShare(std::exchange(_p2DModeCommand(), nullptr).Get())) {
        command->RequestStatusChange(VEKCommandMsgCancel);
        command->RequestDelayedDestruction();
    }
}

void VEKSurfacicCheckHeader::LeaveMode(Data& ioData)
{
    Delete2DModeCommand();
    VEKSurfacic2DModeSV::Remove2DMode();
    // The record is cleared before the lock update, which reads the mode from it to switch the
    // lock off. Storing the cleared record is left to the caller.
    ioData.Init();
    UpdateLockViewPoint(ioData);
}

// Checks a button to match a state that already exists. With `iStart` a mode's command is started
// anew; without it a running command is kept if it is of this header's class and cancelled if not.
// For the lock only the button changes.
void VEKSurfacicCheckHeader::Check2DModeHeader(int iNumber, VEKBoolean iStart)
{
    VEKSurfacicCheckHeader* header = Get2DModeHeader(iNumber);
    if (!header)
        return;
    if (!header->IsLock()) {
        UncheckModesBut(iNumber);
        if (iStart)
            header->StartModeCommand();
        else if (_p2DModeCommand() && header->_className != _p2DModeCommand()->IsA())
            Delete2DModeCommand();
    }
    header->SetIconBoxAutoSelect(true);
    header->SetCheck(true, Silently);
}

void VEKSurfacicCheckHeader::Uncheck2DModeHeader(int iNumber)
{
    if (VEKSurfacicCheckHeader* header = Get2DModeHeader(iNumber); header && header->IsChecked())
        header->SetCheck(false, Silently);
}

// Passing NoMode would uncheck every flat mode, as long as NoMode lies outside the range of the
// loop.
void VEKSurfacicCheckHeader::UncheckModesBut(int number)
{
    for (int other = FirstFlatMode; other <= LastFlatMode; ++other)
        if (other != number)
            Uncheck2DModeHeader(other);
}

// Takes the flat modes and the lock, whose number closes the range. Callers must expect null, both
// for a number outside it and for a header that is not in the list.
VEKSurfacicCheckHeader* VEKSurfacicCheckHeader::Get2DModeHeader(int iNumber)
{
    if (iNumber < FirstFlatMode || iNumber > LockButton)
        return nullptr;
    return VEKQuery<VEKSurfacicCheckHeader>(GetHeaderFromList(ButtonOf(iNumber).header));
}

// Judges by the buttons, not by the part's record, and returns the first checked mode.
int VEKSurfacicCheckHeader::Is2DModeActive()
{
    for (int number = FirstFlatMode; number <= LastFlatMode; ++number)
        if (const VEKSurfacicCheckHeader* header = Get2DModeHeader(number); header && header->IsChecked())
            return number;
    return Data::NoMode;
}

// Without a store `oData` keeps what the caller put in it. StartCommand relies on this and goes on
// with a fresh record.
VEKBoolean VEKSurfacicCheckHeader::GetCheckHeaderData(Data& oData)
{
    const VEKISurfacic2DModeDataMng_var store = CurrentStore();
    if (!store)
        return VEKFalse;
    store->GetData(oData);
    return VEKTrue;
}

VEKBoolean VEKSurfacicCheckHeader::SetCheckHeaderData(const Data& iData)
{
    const VEKISurfacic2DModeDataMng_var store = CurrentStore();
    if (!store)
        return VEKFalse;
    store->SetData(iData);
    return VEKTrue;
}

void VEKSurfacicCheckHeader::ResetCheckHeaderData()
{
    if (const VEKISurfacic2DModeDataMng_var store = CurrentStore())
        store->ResetData();
}

void VEKSurfacicCheckHeader::InitializeHeader()
{
    Data data;
    if (!GetCheckHeaderData(data))
        return;
    if (data.mode != Data::NoMode) {
        // This has to come before LeaveMode, which clears the mode number that says which button
        // to uncheck.
        Uncheck2DModeHeader(data.mode);
        LeaveMode(data);
    }
    ResetCheckHeaderData();
}

// Forgets the command without cancelling it, unlike Delete2DModeCommand.
void VEKSurfacicCheckHeader::InitializeCurrentCommand()
{
    _p2DModeCommand() = nullptr;
}

void VEKSurfacicCheckHeader::Sync2DMode()
{
    if (!Get2DModeHeader(FirstFlatMode))
        return;
    // Each state gets just the repair it needs: buttons alone when viewer and record agree,
    // removal of a mode the viewer should not have, buttons and viewer when the viewer lacks the
    // mode, or buttons and a new command when the command is gone.
    switch (VEKSurfacic2DModeSV::Is2DModeSynced()) {
    case VEKSurfacic2DModeSV::Synced: Set2DModeToolbar(VEKFalse); break;
    case VEKSurfacic2DModeSV::ViewerHasStaleMode: VEKSurfacic2DModeSV::Remove2DMode(); break;
    case VEKSurfacic2DModeSV::ViewerLacksMode:
        Set2DModeToolbar(VEKFalse);
        VEKSurfacic2DModeSV::Set2DModeViewer();
        break;
    case VEKSurfacic2DModeSV::CommandIsMissing: Set2DModeToolbar(VEKTrue); break;
    }
}

void VEKSurfacicCheckHeader::Set2DModeToolbar(VEKBoolean iStart)
{
    if (Data data; GetCheckHeaderData(data) && data.mode != Data::NoMode)
        Check2DModeHeader(data.mode, iStart);
}

void VEKSurfacicCheckHeader::UpdateLockViewPoint(const Data& iData)
{
    VEKSurfacicCheckHeader* lock = Get2DModeHeader(LockButton);
    if (!lock)
        return;
    // Without a mode there is nothing to lock. The viewer is touched only if the button was
    // checked, then the button is disabled.
    if (iData.mode == Data::NoMode) {
        if (lock->IsChecked()) {
            lock->SetCheck(false, Silently);
            SetLockViewPointViewer(VEKFalse);
        }
        lock->BecomeUnavailable();
        return;
    }
    lock->BecomeAvailable();
    lock->SetCheck(iData.locked, Silently);
    if (iData.locked)
        SetLockViewPointViewer(VEKTrue);
}

void VEKSurfacicCheckHeader::UpdateLockViewPointToolBar(int iAction)
{
    VEKSurfacicCheckHeader* lock = Get2DModeHeader(LockButton);
    if (!lock)
        return;
    // The comparison lets through only the action that changes the check. With the lock checked,
    // UncheckLock matches and clears it, while CheckLock matches no branch and does nothing.
    if (iAction == (lock->IsChecked() ? UncheckLock : CheckLock))
        lock->SetCheck(iAction == CheckLock, Silently);
    else if (iAction == EnableLock && !lock->IsAvailable())
        lock->BecomeAvailable();
    else if (iAction == DisableLock && lock->IsAvailable())
        lock->BecomeUnavailable();
}

void VEKSurfacicCheckHeader::SetLockViewPointViewer(VEKBoolean iLock)
{
    // Both sides are negated so that they compare as plain truth values. If the viewer is already
    // in the wanted state, no editor is replaced.
    if (!IsVEKSurfacicBasic3DViewpointEditor(VEKFalse) == !iLock)
        return;
    const VEKString manipulation =
        iLock ? VEKSurfacicLockViewPointManipulation::LockName : VEKSurfacicLockViewPointManipulation::UnlockName;
    // The constructor does all the work; the object is not used afterwards.
    const VEKSurfacicLockViewPointManipulation apply(&manipulation);
}

void VEKSurfacicCheckHeader::RemoveLockViewPointData()
{
    Data data;
    if (!GetCheckHeaderData(data) || !data.locked)
        return;
    data.locked = VEKFalse;
    SetCheckHeaderData(data);
    UpdateLockViewPoint(data);
    // With a mode on, UpdateLockViewPoint acts on the viewer only to lock it, so the restricted
    // editor has to be taken out here.
    IsVEKSurfacicBasic3DViewpointEditor(VEKTrue);
}

VEKBoolean VEKSurfacicCheckHeader::IsVEKSurfacicBasic3DViewpointEditor(VEKBoolean iRemove)
{
    return VEKSurfacicLockViewPointManipulation::IsRestrictedEditorInstalled(iRemove);
}

VEK3DViewer* VEKSurfacicCheckHeader::GetCurrent3DViewer()
{
    return VEKQuery<VEK3DViewer>(VEKFrmLayout::FindCurrentViewer());
}

void VEKSurfacicCheckHeader::SyncLockViewPoint(VEKBoolean iSelf)
{
    Data data;
    if (!GetCheckHeaderData(data))
        return;
    const bool hasMode = data.mode != Data::NoMode;
    // A lock flag stored without a mode counts as off.
    const bool locked = hasMode && data.locked;
    if (VEKSurfacicCheckHeader* lock = iSelf ? this : Get2DModeHeader(LockButton)) {
        if (hasMode)
            lock->BecomeAvailable();
        else
            lock->BecomeUnavailable();
        // Also off: checked while no part was there to store it, the button would show a lock that no viewer has.
        lock->SetCheck(locked, Silently);
    }
    // The viewer is set even when no lock button was found.
    SetLockViewPointViewer(locked);
}

void VEKSurfacicCheckHeader::WindowActivatedCB()
{
    Sync2DMode();
    SyncLockViewPoint(VEKFalse);
    RegisterMultiViewPointCallBack();
}

void VEKSurfacicCheckHeader::WindowCreatedCB()
{
    RegisterMultiViewPointCallBack();
}

// A lock does not outlast the activation of its window: the flag is cleared in the record while
// the mode stays. On return the mode is shown again, unlocked.
void VEKSurfacicCheckHeader::WindowDeactivatedCB()
{
    RemoveLockViewPointData();
    RemoveMultiViewPointCallBack();
}

void VEKSurfacicCheckHeader::WindowDeletedCB()
{
    // A window closed behind the current one would take the current viewer's callback with it, and the lock button
    // would stop following that viewer: the callback is put back on whichever viewer is current.
    RemoveMultiViewPointCallBack();
    RegisterMultiViewPointCallBack();
}

void VEKSurfacicCheckHeader::ViewerModifCB()
{
    const VEK3DViewer* viewer = GetCurrent3DViewer();
    // The lock works on 3D viewpoints, so a change to a 2D one is ignored.
    if (!viewer || viewer->GetMainViewpoint().IsAKindOf("VEK2DViewpoint"))
        return;
    // Without a checked mode a restricted editor has no reason to stay and is removed. Otherwise
    // the lock button follows what the viewer has; the record is not changed.
    if (Is2DModeActive() == Data::NoMode)
        IsVEKSurfacicBasic3DViewpointEditor(VEKTrue);
    else
        UpdateLockViewPointToolBar(IsVEKSurfacicBasic3DViewpointEditor(VEKFalse) ? CheckLock : UncheckLock);
}

void VEKSurfacicCheckHeader::RegisterCallBacks()
{
    // An id that is already set is left alone, so the callbacks stay with the header that
    // registered first.
    const auto subscribe = [this](VEKCallback& id, VEKCallbackEvent event, void (VEKSurfacicCheckHeader::*method)()) {
        if (id == 0)
            id = AddCallback(VEKFrmLayout::GetCurrentLayout(), event, method);
    };
    subscribe(_windowActivationCB, VEKFrmWindow::WINDOW_ACTIVATED, &VEKSurfacicCheckHeader::WindowActivatedCB);
    subscribe(_windowDeactivationCB, VEKFrmWindow::WINDOW_DEACTIVATED, &VEKSurfacicCheckHeader::WindowDeactivatedCB);
    subscribe(_windowCreationCB, VEKFrmWindow::WINDOW_CREATED, &VEKSurfacicCheckHeader::WindowCreatedCB);
    subscribe(_windowDeletionCB, VEKFrmWindow::WINDOW_DELETED, &VEKSurfacicCheckHeader::WindowDeletedCB);
}

void VEKSurfacicCheckHeader::RemoveCallBacks()
{
    if (VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout())
        for (VEKCallback* id : {&_windowActivationCB, &_windowDeactivationCB, &_windowCreationCB, &_windowDeletionCB})
            RemoveCallback(layout, std::exchange(*id, 0));
}

// Does nothing while an id is held. To follow another viewer, RemoveMultiViewPointCallBack has to
// run first.
void VEKSurfacicCheckHeader::RegisterMultiViewPointCallBack()
{
    if (_mainViewPointChangeCB == 0)
        _mainViewPointChangeCB = AddCallback(GetCurrent3DViewer(), VEKVizViewer::VIEWER_MAINVIEWPOINT_CHANGED,
                                             &VEKSurfacicCheckHeader::ViewerModifCB);
}

void VEKSurfacicCheckHeader::RemoveMultiViewPointCallBack()
{
    RemoveCallback(GetCurrent3DViewer(), std::exchange(_mainViewPointChangeCB, 0));
}
