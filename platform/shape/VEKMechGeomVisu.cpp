#include <shape/VEKMechGeomVisu.h>

#include <foundation/VEKEventSubscriber.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKISpecObject.h>
#include <scene/VEK3DBagRep.h>
#include <shape/VEKIVopResizableVisu.h>
#include <shape/VEKPyvUtilitiesBody.h>

VEKRef<VEK3DRep> VEKRejVisu::BuildRep()
{
    if (!_geometry) {
        _geometry = CreateGeomVisu();
        GetCallbackManager().AddCallback(this, VEKIModelEvents::Event,
                                         [this](const VEKEvent& event) { _geometry->ModifyRep(*event.notification); });
    }
    return _geometry->BuildRep();
}

VEKMechGeomVisu::VEKMechGeomVisu(VEKRejVisu* visualisation)
{
    if (visualisation)
        visualisation->AdoptFacet(nullptr, this);
}

VEKRef<VEK3DRep> VEKMechGeomVisu::BuildRep()
{
    const VEKRef<VEK3DRep> result = VEKDrawResult(*GetImpl(), VEKPyvUtilitiesBody::GetFirstBody(GetImpl()));
    if (!result)
        return nullptr;
    const VEKRef bag = VEKMake<VEK3DBagRep>();
    bag->SetNewId(VEKModelIdentificator(GetImpl()));
    bag->AddChild(*result);
    return bag;
}

int VEKMechGeomVisu::ModifyRep(const VEKNotification& event)
{
    return event.IsAKindOf(VEKModify::MetaObject()) ? 1 : 0;
}
