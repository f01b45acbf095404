/*
 * Shares a representation and makes this object its model; null just drops the previous one.
 */
#include <scene/VEKModelForRep3D.h>

void VEKModelForRep3D::SetRep(VEKRef<VEK3DRep> rep)
{
    _rep = std::move(rep);
    if (_rep)
        _rep->SetNewId(VEKModelIdentificator(this));
}
