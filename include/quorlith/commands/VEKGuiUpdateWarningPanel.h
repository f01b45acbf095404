#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/PlainNotification.h>
#include <shell/VEKFrmDialog.h>

class VEKDlgContextualMenu;
class VEKDlgEditor;
class VEKDlgMultiList;
class VEKDlgPushItem;
class VEKGuiBodyInErrorSymbol;
class VEKYRTDiagnosis;
VEK_DECLARE_HANDLE(VEKIKFLWarningDiagnosisMng);

/// What the panel sends its caller command when the user closes it.
QUORLITH_DECLARE_PLAIN_NOTIFICATION(VEKGuiUpdateWarningPanelCloseNotif)

/// Lists the warnings that an update left, one line for each diagnosis. Selecting a line shows its whole text and draws
/// its bodies in the viewer.
///
/// The panel owns itself and is shared by the commands of a window, any of which may end it: hold it weakly.
class QUORLITH_API VEKGuiUpdateWarningPanel : public VEKFrmDialog
{
    VEK_DECLARE_CLASS(VEKGuiUpdateWarningPanel);

    /// The panel of that window, emptied, or a new one; null without a father.
    static VEKGuiUpdateWarningPanel* GetWarningPanel(VEKDialog* father);

    ~VEKGuiUpdateWarningPanel() override;

    const char* GetResourceFilename(int index) const override;
    void RequestDelayedDestruction() override;

    /// The manager's warnings take the place of those shown.
    void AddWarnings(const VEKIKFLWarningDiagnosisMng_var& manager);
    void ClearWarnings();

    VEKNotification* GetCloseNotification() const { return _closeNotification.Get(); }
    void SetCallerCommand(VEKCommand* caller) { _caller = caller; }

    /// Lines count from 0.
    void GetSelectedLines(VEKRawCollint& oLines) const;

private:
    struct Warning
    {
        VEKISpecObject_var feature;
        VEKRef<VEKYRTDiagnosis> diagnosis;
        VEKUnicodeString text;
    };

    explicit VEKGuiUpdateWarningPanel(VEKDialog* father);

    void BuildList();
    void AddLine(const VEKISpecObject_var& feature, const VEKRef<VEKYRTDiagnosis>& diagnosis);
    const Warning* FindSelectedWarning() const;
    void DestroySymbols();

    void OnSelection(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnMenuVisibility(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnCenterGraph(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnReframe(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnClose(VEKCommand* sender, VEKNotification* notification, void* data);

    VEKDlgPushItem* _reframeItem = nullptr;
    VEKDlgContextualMenu* _menu = nullptr;
    VEKDlgPushItem* _centreItem = nullptr;
    VEKDlgMultiList* _list = nullptr;
    VEKDlgEditor* _editor = nullptr;
    VEKRef<VEKGuiUpdateWarningPanelCloseNotif> _closeNotification = VEKMake<VEKGuiUpdateWarningPanelCloseNotif>();
    VEKWeak<VEKCommand> _caller;
    std::vector<Warning> _warnings; // By line.
    VEKWeak<VEKGuiBodyInErrorSymbol> _locationSymbol;
    VEKWeak<VEKGuiBodyInErrorSymbol> _faultySymbol;
};
