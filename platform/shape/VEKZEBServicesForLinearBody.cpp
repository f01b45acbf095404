#include <shape/VEKZEBServicesForLinearBody.h>

#include <model/VEKIDescendants.h>
#include <scene/VEKPathElement.h>
#include <shape/PartTree.h>

HRESULT VEKZEBServicesForLinearBody::ComparePosition(const VEKPathElement* first, const VEKPathElement* second,
                                                     int& oPosition, VEKBaseUnknown_var& oCommon)
{
    if (!first || !second)
        return E_FAIL;
    int depth = 0;
    while ((*first)[depth] && (*first)[depth] == (*second)[depth])
        ++depth;
    const VEKIDescendants_var common = (*first)[depth - 1];
    if (!common || !PartTree::IsShapeBody(common))
        return S_FALSE;

    // A path that ends at the body stands for the body's end.
    const bool isLater =
        (*second)[depth] && common->GetPosition((*first)[depth]) > common->GetPosition((*second)[depth]);
    oPosition = isLater ? -1 : 1;
    oCommon = common;
    return S_OK;
}
