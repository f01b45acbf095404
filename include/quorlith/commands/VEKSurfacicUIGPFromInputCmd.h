#pragma once

#include <interaction/VEKStateCommand.h>
#include <quorlith/Export.h>

/// Switches whether the one selected copy takes the graphic properties of its input, and ends at once.
class QUORLITH_API VEKSurfacicUIGPFromInputCmd : public VEKStateCommand
{
public:
    VEKSurfacicUIGPFromInputCmd();

    const char* GetResourceFilename(int index) const override;
    void BuildGraph() override;
};
