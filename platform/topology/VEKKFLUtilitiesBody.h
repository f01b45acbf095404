#pragma once

#include <topology/VEKCell.h>

class VEK_API VEKKFLUtilitiesBody
{
public:
    /// E_FAIL for anything but a vertex.
    static HRESULT GetMathPointFromVertex(const VEKCell* vertex, VEKMathPoint& oPoint)
    {
        if (!vertex || vertex->GetDimension() != 0)
            return E_FAIL;
        oPoint = vertex->GetPosition();
        return S_OK;
    }
};
