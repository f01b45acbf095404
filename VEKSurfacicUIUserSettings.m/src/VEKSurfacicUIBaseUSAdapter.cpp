/*
 * Connects the "General" settings page to the shared adapter logic. It chooses between repository
 * and controller at construction, supplies the page, and adds a redraw of the views to a cancel.
 */
#include <quorlith/settings/VEKSurfacicUIBaseUSAdapter.h>

#include "VEKSurfacicUIBaseUSPageDlg.h"

#include <shell/VEKEditorPage.h>

VEKSurfacicUIBaseUSAdapter::VEKSurfacicUIBaseUSAdapter()
    : VEKSurfacicUIUSAdapter(VEKSurfacicUIBaseUSPageDlg::Repository, [] {
          // The switch is read once per process, so all later adapters of this class take the same
          // way to the settings.
          static const bool throughController = IsControllerSwitchSet();
          return throughController;
      }())
{}

void VEKSurfacicUIBaseUSAdapter::BuildEditor(VEKEditorPage* parent)
{
    BuildPage(new VEKSurfacicUIBaseUSPageDlg(parent));
}

void VEKSurfacicUIBaseUSAdapter::CancelModification(VEKSettingRepository*)
{
    // The views are refreshed after the rollback, so that they are redrawn with the restored
    // values.
    RollbackSettings();
    VEKSurfacicUIBaseUSPageDlg::RefreshViews();
    CommitSettings();
}
