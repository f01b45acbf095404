#pragma once

#include <foundation/Handles.h>
#include <shape/VEKSurfacicCheckHeaderData.h>

VEK_DECLARE_HANDLE(VEKISurfacic2DModeDataMng);

/// Keeps the state of the flat display on a part, for as long as the part is open.
class VEK_API VEKISurfacic2DModeDataMng : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISurfacic2DModeDataMng, VEKBaseUnknown);

    virtual void SetData(const VEKSurfacicCheckHeaderData& data) = 0;
    virtual void GetData(VEKSurfacicCheckHeaderData& oData) const = 0;
    virtual void ResetData() = 0;
};
