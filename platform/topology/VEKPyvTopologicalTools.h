#pragma once

#include <topology/VEKBody.h>

class VEK_API VEKPyvTopologicalTools
{
public:
    /// E_FAIL without a domain.
    static HRESULT GetCenterOfGravity(const VEKDomain* domain, VEKMathPoint& oCenter)
    {
        if (!domain)
            return E_FAIL;
        oCenter = domain->GetCenterOfGravity();
        return S_OK;
    }
};
