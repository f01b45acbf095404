#pragma once

#include <quorlith/workbench/VEKWorkbenchHeader.h>
#include <shape/VEKSurfacicCheckHeaderData.h>
#include <shell/VEKCheckHeader.h>

class VEK3DViewer;

/// The check button of a flat display mode (numbers 1 to 5) or of the viewpoint lock (number 6).
///
/// At most one mode is on, and the lock is available only then. Each part stores its own mode and lock; while the
/// lock button is in a toolbar, it brings all six buttons in step with the part of whichever window becomes current.
class QUORLITH_API VEKSurfacicCheckHeader : public VEKWorkbenchHeader<VEKSurfacicCheckHeader, VEKCheckHeader>
{
    VEK_DECLARE_CLASS(VEKSurfacicCheckHeader);

    /// What `UpdateLockViewPointToolBar` does to the lock button.
    enum LockAction
    {
        CheckLock = 1,
        UncheckLock = 2,
        EnableLock = 3,
        DisableLock = 4
    };

    /// The argument is handed to the mode's command, and must outlive the header.
    VEKSurfacicCheckHeader(const VEKString& id, const VEKString& loadName, const VEKString& className, void* argument,
                           std::uint64_t availabilityMask);
    explicit VEKSurfacicCheckHeader(VEKSurfacicCheckHeader* original);

    VEKCommandHeader* Clone() override;
    VEKDialog* CreateToolbarRep(VEKCmdStarter* starter, VEKDialog* parent) override;
    void DestroyToolbarRep(VEKCmdStarter* starter) override;
    /// Switches the mode or the lock on or off. The answer is always null: the header ends its command itself.
    VEKCommand* StartCommand() override;

    void* GetArgument() const { return _argument; }
    VEKString GetLoadName() const { return _loadName; }
    VEKString GetClassNameW() const { return _className; }
    /// The number of the header's mode; 0 for the lock.
    int GetCommandHeaderNumber() const;

    /// Makes this header's mode the one that runs, and notes it in the record, which the caller stores.
    void Create2DModeCommand(VEKSurfacicCheckHeaderData& ioData);
    static void Delete2DModeCommand();
    /// Checks that button alone among the modes, and ends the command of any other mode.
    static void Check2DModeHeader(int iNumber, VEKBoolean iStart);
    static void Uncheck2DModeHeader(int iNumber);
    /// Null when the header list has no such header of this class.
    static VEKSurfacicCheckHeader* Get2DModeHeader(int iNumber);
    /// The number of the mode whose button is checked, or 0.
    static int Is2DModeActive();

    /// The record of the current part. Without one, both answer 0 and touch nothing.
    static VEKBoolean GetCheckHeaderData(VEKSurfacicCheckHeaderData& oData);
    static VEKBoolean SetCheckHeaderData(const VEKSurfacicCheckHeaderData& iData);
    static void ResetCheckHeaderData();

    /// Takes the current part and the buttons back to no mode.
    static void InitializeHeader();
    /// Forgets the running command without ending it.
    static void InitializeCurrentCommand();
    /// Brings the mode buttons, the command and the viewer in step with the current part.
    void Sync2DMode();
    void Set2DModeToolbar(VEKBoolean iStart);

    /// Makes the lock button, and the viewer with it, show that record.
    static void UpdateLockViewPoint(const VEKSurfacicCheckHeaderData& iData);
    static void UpdateLockViewPointToolBar(int iAction);
    static void SetLockViewPointViewer(VEKBoolean iLock);
    /// Unlocks the current part's viewpoint.
    static void RemoveLockViewPointData();
    /// Whether the current viewer has the restricted viewpoint editor, which `iRemove` then takes out.
    static VEKBoolean IsVEKSurfacicBasic3DViewpointEditor(VEKBoolean iRemove);
    static VEK3DViewer* GetCurrent3DViewer();
    /// Brings the lock in step with the current part: this very header with `iSelf`, else the listed one.
    void SyncLockViewPoint(VEKBoolean iSelf);

    void WindowActivatedCB();
    void WindowCreatedCB();
    void WindowDeactivatedCB();
    void WindowDeletedCB();
    void ViewerModifCB();

    void RegisterCallBacks();
    void RemoveCallBacks();
    void RegisterMultiViewPointCallBack();
    void RemoveMultiViewPointCallBack();

private:
    bool IsLock() const;
    void StartModeCommand() const;
    static void LeaveMode(VEKSurfacicCheckHeaderData& ioData);
    static void UncheckModesBut(int number);

    VEKString _loadName;
    VEKString _className;
    void* _argument = nullptr;

    /// The one flat-mode command that runs, or null. Made on first use, so that loading the library builds nothing.
    static VEKWeak<VEKCommand>& _p2DModeCommand();
    static VEKCallback _windowCreationCB;
    static VEKCallback _windowDeletionCB;
    static VEKCallback _windowActivationCB;
    static VEKCallback _windowDeactivationCB;
    static VEKCallback _mainViewPointChangeCB;
};
