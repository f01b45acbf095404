#pragma once

#include <quorlith/workbench/VEKWorkbenchHeader.h>
#include <shape/VEKZEBUIModelHeader.h>

/// The header of a command that this library offers to the solid workbench.
class VEKSurfacicPrtCommandHeader : public VEKWorkbenchHeader<VEKSurfacicPrtCommandHeader, VEKZEBUIModelHeader>
{
    VEK_DECLARE_CLASS(VEKSurfacicPrtCommandHeader);

    /// The states that the solid workbench expects, by what the command does to a body.
    enum State
    {
        AnyState = -1,
        AddsToBody = 11,
        ReshapesBody = 13,
        CutsIntoBody = 15
    };

    using VEKWorkbenchHeader::VEKWorkbenchHeader;
};
