#include <scene/VEKSupport.h>

VEK3DBoundingSphere VEKSupport::Clip(const VEK3DBoundingSphere& sphere) const
{
    // Either sphere holds what the two have in common.
    return _clipping && _clipping->GetRadius() < sphere.GetRadius() ? *_clipping : sphere;
}
