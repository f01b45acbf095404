#pragma once

#include <quorlith/Export.h>
#include <shape/VEKIVopResizableVisu.h>

/// The extent at which an axis system is shown: one length for its three axes.
class QUORLITH_API VEKKFLBoundingBoxAxisSystemForResizedVisu : public VEKBoundingBoxForResizedVisu
{
    VEK_DECLARE_CLASS(VEKKFLBoundingBoxAxisSystemForResizedVisu);

    Range GetRange(int) const override { return {0, _lengthX}; }

    virtual HRESULT SetLengthX(const double& length);
    virtual HRESULT GetLengthX(double& oLength);

private:
    double _lengthX = 0;
};
