/*
 * Hangs the caller's finished representation in a new model's bag, then shows it.
 */
#include "VEKKFLUIExternalRep.h"

VEK_IMPLEMENT_COMPONENT(VEKKFLUIExternalRep, VEKKFLUIRep);

HRESULT VEKKFLUIExternalRep::Build(VEK3DRep& rep)
{
    if (const HRESULT result = MakeModel(); FAILED(result))
        return result;
    GetBag()->AddChild(rep);
    return AddToISO();
}
