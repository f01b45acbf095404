#pragma once

#include <quorlith/settings/VEKKFLUIStdPanelAdapter.h>

/// The standards editor's panel for the default values of axis systems.
class VEKKFLUIStdAxisSystemPanel : public VEKKFLUIStdPanelAdapter
{
    VEK_DECLARE_CLASS(VEKKFLUIStdAxisSystemPanel);

    using VEKKFLUIStdPanelAdapter::VEKKFLUIStdPanelAdapter;

    const char* GetResourceFilename(int index) const override;
};
