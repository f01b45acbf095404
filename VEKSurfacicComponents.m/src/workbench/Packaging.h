#pragma once

#include <foundation/Handles.h>
#include <quorlith/workbench/VEKGuiCommandStackWorkbenchServices.h>
#include <shape/VEKYekEnvValueManager.h>

/// Whether the workbench is sold as products rather than with options. Asked anew at every call.
inline bool IsProductsPackaging()
{
    return VEKYekEnvValueManager::WBQ_WORKBENCH_PACKAGING_PRODUCTS() ||
           VEKGuiCommandStackWorkbenchServices::IsPackagingProductsModeToFORCE();
}

/// Makes services through their access function, uses them once and lets them go.
/// Without them, the answer is that of the access function.
template <class Services, class Use>
HRESULT WithServices(HRESULT (*create)(Services**), Use use)
{
    Services* made = nullptr;
    const HRESULT result = create(&made);
    const VEKRef services = VEKAdopt(made);
    return SUCCEEDED(result) && services ? use(*services) : result;
}
