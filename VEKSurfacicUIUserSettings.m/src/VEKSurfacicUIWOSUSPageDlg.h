#pragma once

#include "VEKSurfacicUIUSPageDlg.h"

/// The widgets of the "Work on Support" settings page: the planar grid and the spatial grid.
class VEKSurfacicUIWOSUSPageDlg : public VEKSurfacicUIUSPageDlg
{
public:
    static constexpr const char* Repository = "TorvaneWOS";

    explicit VEKSurfacicUIWOSUSPageDlg(VEKDialog* parent);

private:
    void BuildWidgets(const VEKKFLSettings& settings) override { BuildWorkOnSupportPage(settings); }
    void LoadWidgets(const VEKKFLSettings& settings) override { LoadWorkOnSupportPage(settings); }

    void BuildWorkOnSupportPage(const VEKKFLSettings& settings);
    void LoadWorkOnSupportPage(const VEKKFLSettings& settings);

    void AddBlocks(const VEKKFLSettings& settings);
    void BindPlanarGrid();
    void BindSpatialGrid();
    void OnDistortionModified();
    void WriteSpacings();
    void WriteLabels();
};
