#pragma once

#include <foundation/VEKExtensionAdapter.h>

/// The base of the extensions that give a part's features their look in the tree (VEKIVisuGraph).
class VEK_API VEKEMechFeatVisuGraph : public VEKExtensionAdapter
{
    VEK_CLASS(VEKEMechFeatVisuGraph, VEKExtensionAdapter);

protected:
    /// From now on the feature's node is drawn anew at each of its model events. Fails for a removed feature.
    HRESULT AddUpdateListener();
};
