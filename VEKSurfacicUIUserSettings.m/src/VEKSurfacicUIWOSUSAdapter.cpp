/*
 * Ties the settings page for work on support to its repository and redraws the current grid after
 * a reset or a commit. Both overrides let the base class finish first, so that the redraw comes
 * after its changes. The redraw then looks up the current support and part through the current
 * container, announces the support as modified through the part's events, and asks the support to
 * redraw itself. If either is missing, nothing happens.
 */
#include <quorlith/settings/VEKSurfacicUIWOSUSAdapter.h>

#include "VEKSurfacicUIWOSUSPageDlg.h"

#include <model/VEKIContainer.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKISpecObject.h>
#include <model/VEKModify.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <shape/VEKIKFLWorkingSupportFactory.h>
#include <shape/VEKIPrtContainer.h>
#include <shell/VEKEditorPage.h>

// The static makes the switch be read once, at the first construction; adapters built later in the
// same process get the same answer.
VEKSurfacicUIWOSUSAdapter::VEKSurfacicUIWOSUSAdapter()
    : VEKSurfacicUIUSAdapter(VEKSurfacicUIWOSUSPageDlg::Repository, [] {
          static const bool throughController = IsControllerSwitchSet();
          return throughController;
      }())
{}

void VEKSurfacicUIWOSUSAdapter::BuildEditor(VEKEditorPage* parent)
{
    BuildPage(new VEKSurfacicUIWOSUSPageDlg(parent));
}

void VEKSurfacicUIWOSUSAdapter::ResetUserSettingsValue()
{
    VEKSurfacicUIUSAdapter::ResetUserSettingsValue();
    RedrawCurrentGrid();
}

void VEKSurfacicUIWOSUSAdapter::CommitModification(VEKSettingRepository* repository)
{
    VEKSurfacicUIUSAdapter::CommitModification(repository);
    RedrawCurrentGrid();
}

void VEKSurfacicUIWOSUSAdapter::RedrawCurrentGrid()
{
    VEKIKFLWorkingSupport_var support;
    GetCurrentWorkingSupport(support);
    if (const VEKISpecObject_var part = GetCurrentPart(); support && part)
        GridVisuModify(support, part);
}

VEKISpecObject_var VEKSurfacicUIWOSUSAdapter::GetCurrentPart()
{
    const VEKIPrtContainer_var container = VEKGuiBasicUtilitiesServices::GetCurrentContainer();
    return container ? container->GetPart() : nullptr;
}

void VEKSurfacicUIWOSUSAdapter::GetCurrentWorkingSupport(VEKIKFLWorkingSupport_var& oSupport)
{
    constexpr int WithoutCreating = 0;
    // A container without this interface gives a null handle, and each following step passes the
    // null on, so oSupport is then null too.
    const VEKIKFLWorkingSupportFactory_var factory = VEKGuiBasicUtilitiesServices::GetCurrentContainer();
    const VEKIKFLWorkingSupportSet_var supports = factory ? factory->GetWorkingSupportSet(WithoutCreating) : nullptr;
    oSupport = supports ? supports->GetCurrentWorkingSupport() : nullptr;
}

// The support is dereferenced without a test: the caller must have checked it, as
// RedrawCurrentGrid does.
void VEKSurfacicUIWOSUSAdapter::GridVisuModify(const VEKIKFLWorkingSupport_var& support, const VEKISpecObject_var& part)
{
    VEKModify modification(support.GetImpl());
    if (const VEKIModelEvents_var events = part)
        events->Dispatch(modification);
    if (const VEKIRedrawEvent_var redraw = support)
        redraw->Redraw();
}
