/*
 * Stores one length of a bounding box and hands it back; the value is not checked, so zero or a
 * negative length is kept as given.
 */
#include <quorlith/feedback/VEKKFLBoundingBoxAxisSystemForResizedVisu.h>

VEK_IMPLEMENT_CLASS(VEKKFLBoundingBoxAxisSystemForResizedVisu, VEKMetaKind::Component, VEKBoundingBoxForResizedVisu,
                    "VEKnull");

HRESULT VEKKFLBoundingBoxAxisSystemForResizedVisu::SetLengthX(const double& length)
{
    _lengthX = length;
    return S_OK;
}

HRESULT VEKKFLBoundingBoxAxisSystemForResizedVisu::GetLengthX(double& oLength)
{
    oLength = _lengthX;
    return S_OK;
}
