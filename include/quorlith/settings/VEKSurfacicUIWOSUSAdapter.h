#pragma once

#include <quorlith/settings/VEKSurfacicUIUSAdapter.h>

VEK_DECLARE_HANDLE(VEKIKFLWorkingSupport);
VEK_DECLARE_HANDLE(VEKISpecObject);

/// The "Work on Support" page of the host's settings editor. Committing and resetting also redraw the grid of the
/// current working support; cancelling does not.
class QUORLITH_API VEKSurfacicUIWOSUSAdapter : public VEKSurfacicUIUSAdapter
{
public:
    VEKSurfacicUIWOSUSAdapter();

    using VEKSurfacicUIUSAdapter::CommitModification;

    void BuildEditor(VEKEditorPage* parent) override;
    void ResetUserSettingsValue() override;
    void CommitModification(VEKSettingRepository* repository) override;

private:
    static void RedrawCurrentGrid();
    static VEKISpecObject_var GetCurrentPart();
    static void GetCurrentWorkingSupport(VEKIKFLWorkingSupport_var& oSupport);
    static void GridVisuModify(const VEKIKFLWorkingSupport_var& support, const VEKISpecObject_var& part);
};
