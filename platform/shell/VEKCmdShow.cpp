#include <shell/VEKCmdShow.h>

#include <model/VEKIModelEvents.h>
#include <model/VEKIVisProperties.h>
#include <model/VEKModifyShowAttribut.h>
#include <model/VEKVisPropertiesValues.h>
#include <scene/VEKPathElement.h>
#include <scene/VEKSO.h>

namespace {

void SetShowAttribute(VEKBaseUnknown* object, int state)
{
    const VEKIVisProperties_var properties = object;
    VEKVisPropertiesValues values;
    values.SetShowAttr(state);
    if (!properties || FAILED(properties->SetPropertiesAtt(values, VEKVPShow)))
        return;
    VEKModifyShowAttribut change(object, state);
    if (const VEKIModelEvents_var events = object)
        events->Dispatch(change);
}

} // namespace

void VEKCmdShow::SetPathAndState(VEKSO* paths, int state)
{
    if (paths)
        for (const VEKRef<VEKBaseUnknown>& element : paths->GetElements())
            if (const auto* path = VEKQuery<VEKPathElement>(element.Get()))
                SetShowAttribute(path->GetLeaf(), state);
    RequestDelayedDestruction();
}
