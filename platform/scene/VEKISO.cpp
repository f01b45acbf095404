/*
 * Counts the changes told for members, and finds an element's drawing by asking three sources in
 * turn, where the first that the element answers decides, even with null.
 */
#include <scene/VEKISO.h>

#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKIWydRepsContainer.h>
#include <scene/VEKModelForRep3D.h>

void VEKISO::UpdateElement(const VEKBaseUnknown* element)
{
    if (IsMember(element))
        ++_updateCount;
}

VEKRef<VEKRep> VEKISO::GetRepOf(VEKBaseUnknown& element)
{
    if (const auto* model = VEKQuery<VEKModelForRep3D>(&element))
        return VEKShare(model->GetRep());
    if (auto* container = VEKQuery<VEKIWydRepsContainer>(&element))
        return VEKShare(container->GetRep());
    // Unlike the two sources above, this one builds a new representation at each call.
    auto* visu = VEKQuery<VEKI3DGeoVisu>(&element);
    return visu ? visu->BuildRep() : nullptr;
}
