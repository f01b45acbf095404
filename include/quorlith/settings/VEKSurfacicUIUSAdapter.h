#pragma once

#include <quorlith/Export.h>
#include <shell/VEKEditor.h>

class VEKSurfacicUIUSPageDlg;
VEK_DECLARE_HANDLE(VEKIASettingRepository);

/// What the workbench's two settings pages have in common as the host's settings editor sees them.
///
/// The widgets write each change into the page's repository at once; the adapter then saves, rolls back or resets
/// that repository. With the switch VEK_WBQ_USE_INTERNAL_SETTINGS_IN_EDITOR it asks the shape settings controller.
class QUORLITH_API VEKSurfacicUIUSAdapter : public VEKEditor
{
public:
    VEKSurfacicUIUSAdapter(const VEKSurfacicUIUSAdapter&) = delete;
    VEKSurfacicUIUSAdapter& operator=(const VEKSurfacicUIUSAdapter&) = delete;

    using VEKEditor::CancelModification;
    using VEKEditor::CommitModification;

    /// Loads the widgets, and changes no setting.
    void SetUserSettingsValue(VEKSettingRepository*) override;
    void ResetUserSettingsValue() override;
    void CommitModification(VEKSettingRepository*) override;
    void CancelModification(VEKSettingRepository*) override;

protected:
    VEKSurfacicUIUSAdapter(const char* repository, bool throughController);

    static bool IsControllerSwitchSet();

    /// Builds a new page, which belongs to its dialog tree.
    void BuildPage(VEKSurfacicUIUSPageDlg* page);

    void RollbackSettings();
    void CommitSettings();

private:
    VEKWeak<VEKSurfacicUIUSPageDlg> _page;
    VEKIASettingRepository_var _repository; ///< Empty when the controller is used.
};
