/*
 * Connects a feature's dimension visualization to the dimension provider of its container, then
 * dispatches a removal event for the feature.
 */
#include <quorlith/services/VEKSurfacicUIUpgradeAdapter.h>

#include <model/VEKIModelEvents.h>
#include <shape/VEKIDimVisualization.h>
#include <shape/VEKRejRemoveConstraint.h>

HRESULT VEKSurfacicUIUpgradeAdapter::CreateKvoParameters()
{
    const VEKISpecObject_var feature = GetImpl();
    if (!feature)
        return E_FAIL;

    const VEKIDimProvider_var provider = feature->GetFeatContainer();
    const VEKIDimVisualization_var dimensions = feature;
    const bool connectable = provider && dimensions;
    if (connectable)
        dimensions->SetProvider(provider);

    // The removal goes out even when the connection could not be made; that case changes just the
    // returned code.
    VEKRejRemoveConstraint removal(GetImpl());
    if (const VEKIModelEvents_var events = feature)
        events->Dispatch(removal);
    return connectable ? S_OK : E_FAIL;
}
