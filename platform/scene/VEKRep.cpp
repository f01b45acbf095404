#include <scene/VEKRep.h>

#include <scene/VEK3DBagRep.h>

void VEKRep::Destroy()
{
    const VEKRef<VEKRep> alive = VEKShare(this);
    while (!_parents.empty())
        _parents.back()->RemoveChild(*this);
}
