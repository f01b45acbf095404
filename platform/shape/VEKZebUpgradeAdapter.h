#pragma once

#include <model/VEKISpecObject.h>

/// The base of the extensions through which the features of an older part are brought up to this release.
class VEK_API VEKZebUpgradeAdapter : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKZebUpgradeAdapter, VEKBaseUnknown);

    /// The feature's next update computes it again, with the current algorithms.
    virtual HRESULT UpgradeAlgorithmConfiguration(VEKISpecObject* feature)
    {
        if (!feature)
            return E_INVALIDARG;
        feature->SetUpToDate(false);
        return S_OK;
    }

    /// Gives the extended feature the parameters and dimensions that older parts lack.
    virtual HRESULT CreateKvoParameters() = 0;
};
