#pragma once

#include <quorlith/workbench/VEKWorkbenchCommandHeader.h>

/// A command header of the shape-design workbench.
class QUORLITH_API VEKTorvaneCommandHeader : public VEKWorkbenchCommandHeader<VEKTorvaneCommandHeader>
{
    VEK_DECLARE_CLASS(VEKTorvaneCommandHeader);

    using VEKWorkbenchCommandHeader::VEKWorkbenchCommandHeader;
};
