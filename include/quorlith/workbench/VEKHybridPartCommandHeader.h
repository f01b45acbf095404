#pragma once

#include <quorlith/workbench/VEKWorkbenchCommandHeader.h>

/// A command header of the hybrid-part workbench.
class QUORLITH_API VEKHybridPartCommandHeader : public VEKWorkbenchCommandHeader<VEKHybridPartCommandHeader>
{
    VEK_DECLARE_CLASS(VEKHybridPartCommandHeader);

    using VEKWorkbenchCommandHeader::VEKWorkbenchCommandHeader;
};
