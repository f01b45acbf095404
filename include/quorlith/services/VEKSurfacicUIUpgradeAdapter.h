#pragma once

#include <quorlith/Export.h>
#include <shape/VEKZebUpgradeAdapter.h>

/// The upgrade adapter of the workbench's features; a sibling library extends its feature types with it.
class QUORLITH_API VEKSurfacicUIUpgradeAdapter : public VEKZebUpgradeAdapter
{
public:
    /// Connects the feature's dimension display to its container. The removal of the old constraints is announced even
    /// when that fails.
    HRESULT CreateKvoParameters() override;
};
