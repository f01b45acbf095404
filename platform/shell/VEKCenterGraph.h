#pragma once

#include <commands/VEKCommand.h>

class VEKNavigBox;

/// Scrolls a tree of features to an object. Its maker releases it.
class VEK_API VEKCenterGraph : public VEKCommand
{
    VEK_CLASS(VEKCenterGraph, VEKCommand);

    /// With "OnPSO" the object is the leaf of the contextual selection; no other mode is known.
    void CenterGraph(const VEKString& mode, VEKNavigBox* tree);
};
