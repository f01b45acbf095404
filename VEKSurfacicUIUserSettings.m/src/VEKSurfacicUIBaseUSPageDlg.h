#pragma once

#include "VEKSurfacicUIUSPageDlg.h"

/// The widgets of the "General" settings page.
class VEKSurfacicUIBaseUSPageDlg : public VEKSurfacicUIUSPageDlg
{
public:
    static constexpr const char* Repository = "TorvaneGeneral";

    explicit VEKSurfacicUIBaseUSPageDlg(VEKDialog* parent);

    /// Has every view follow the settings as they now are.
    static void RefreshViews();

private:
    void BuildWidgets(const VEKKFLSettings& settings) override { BuildGeneralPage(settings); }
    void LoadWidgets(const VEKKFLSettings& settings) override { LoadGeneralPage(settings); }

    void BuildGeneralPage(const VEKKFLSettings& settings);
    void LoadGeneralPage(const VEKKFLSettings& settings);

    void AddBlocks(const VEKKFLSettings& settings);
    void BindSmoothingButtons();
    void BindSectionEditors();
    void OnSectionListModified(int list);
};
