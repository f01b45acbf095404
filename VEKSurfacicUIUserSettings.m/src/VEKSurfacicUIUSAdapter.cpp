/*
 * Carries the save, commit, cancel, reset and load requests of a settings editor to the settings.
 * Whether _repository is set decides the way: Apply uses the repository if there is one and the
 * settings controller otherwise. The adapter also remembers its page, so that a later request for
 * the values can reload the widgets.
 */
#include <quorlith/settings/VEKSurfacicUIUSAdapter.h>

#include "VEKSurfacicUIUSPageDlg.h"

#include <shape/VEKYekEnvValueManager.h>

namespace {

/// Does one thing to the settings: through the repository when there is one, else through the controller.
template <class OfRepository, class OfController>
void Apply(const VEKIASettingRepository_var& repository, OfRepository ofRepository, OfController ofController)
{
    // If neither a repository nor a controller is available, the request is dropped without an
    // error.
    if (repository)
        std::invoke(ofRepository, *repository);
    else if (VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings())
        std::invoke(ofController, *settings);
}

} // namespace

// A null repository is what sends every later Apply to the controller, so the switch needs no
// field of its own.
VEKSurfacicUIUSAdapter::VEKSurfacicUIUSAdapter(const char* repository, bool throughController)
    : _repository(throughController ? nullptr : VEKSurfacicUIUSPageDlg::OpenRepository(repository))
{}

bool VEKSurfacicUIUSAdapter::IsControllerSwitchSet()
{
    return VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_WBQ_USE_INTERNAL_SETTINGS_IN_EDITOR");
}

void VEKSurfacicUIUSAdapter::BuildPage(VEKSurfacicUIUSPageDlg* page)
{
    // Stored before the build because SetUserSettingsValue loads through it; until a page is set,
    // that request does nothing.
    _page = page;
    if (page)
        page->Build();
}

void VEKSurfacicUIUSAdapter::SetUserSettingsValue(VEKSettingRepository*)
{
    if (_page)
        _page->Load();
}

void VEKSurfacicUIUSAdapter::ResetUserSettingsValue()
{
    // The reset values are committed at once, in the same way as after a rollback.
    Apply(_repository, &VEKIASettingRepository::ResetToAdminValues, &VEKKFLSettings::Reset);
    CommitSettings();
}

void VEKSurfacicUIUSAdapter::CommitModification(VEKSettingRepository*)
{
    Apply(_repository, &VEKIASettingRepository::SaveRepository, &VEKKFLSettings::Save);
}

void VEKSurfacicUIUSAdapter::CancelModification(VEKSettingRepository*)
{
    // The rollback must come first, since a commit would otherwise confirm the very changes being
    // cancelled.
    RollbackSettings();
    CommitSettings();
}

void VEKSurfacicUIUSAdapter::RollbackSettings()
{
    Apply(_repository, &VEKIASettingRepository::Rollback, &VEKKFLSettings::Rollback);
}

void VEKSurfacicUIUSAdapter::CommitSettings()
{
    Apply(_repository, &VEKIASettingRepository::Commit, &VEKKFLSettings::Commit);
}
