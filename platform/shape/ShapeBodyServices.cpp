// Who modifies whom in a part, and what follows from that in a shape body.

#include <foundation/VEKEventSubscriber.h>
#include <model/VEKIDescendants.h>
#include <model/VEKISpecScan.h>
#include <model/VEKSpecObject.h>
#include <shape/PartTree.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIMechanicalProperties.h>
#include <shape/VEKKvoModelScanner.h>
#include <shape/VEKMecModServices.h>
#include <shape/VEKPyvInputDescriptionSwitch.h>
#include <shape/VEKRejShapeBodyServices.h>
#include <shape/VEKRejVisuTree.h>
#include <shape/VEKShapeTypes.h>
#include <shape/VEKVopImplementServicesAccess.h>
#include <shape/VEKYekRemoveUnusedCtxFeatsSwitch.h>

namespace {

int descriptionMode = VEKPyvInputDescriptionSwitch::Effective;
VEKWeak<VEKISpecObject> editedFeature;

/// A facet of a feature that a command has worked on.
struct ManagementNote : VEKBaseUnknown
{
    VEKRejShapeBodyServices::Management management = VEKRejShapeBodyServices::NeverManaged;

    static const void* Key() { return &descriptionMode; }
    static ManagementNote* Find(const VEKBaseUnknown& object)
    {
        return static_cast<ManagementNote*>(object.FindFacet(Key()));
    }
};

VEKListValVEKBaseUnknown_var ModifiedBy(const VEKIInputDescription_var& feature)
{
    VEKListValVEKBaseUnknown_var inputs;
    if (feature)
        feature->GetListOfModifiedFeatures(inputs);
    return inputs;
}

/// The features that point to this one and whose description is in effect.
VEKListValVEKISpecObject_var DescribedUsers(const VEKISpecScan_var& feature)
{
    VEKListValVEKISpecObject_var users = feature ? feature->GetPointingFeatures() : VEKListValVEKISpecObject_var();
    users.RemoveIf([](const VEKISpecObject_var& user) {
        return !VEKIInputDescription_var(user) || VEKPyvInputDescriptionSwitch::IsSuspended(user);
    });
    return users;
}

/// The position of the tool's member that is, or holds, the feature; 0 when none does.
int PositionIn(const VEKISpecObject_var& tool, VEKISpecObject_var feature)
{
    if (const VEKIKvoBRep_var brep = feature)
        feature = brep->GetSupport();
    while (feature && feature->GetFather() != tool)
        feature = feature->GetFather();
    return feature ? VEKIDescendants_var(tool)->GetPosition(feature) : 0;
}

class SetServices final : public VEKIVopSetServices
{
    HRESULT GetAggregatingSet(const VEKISpecObject_var& feature, VEKISpecObject_var& oSet) const override
    {
        oSet = PartTree::ToolOf(feature);
        return oSet ? S_OK : E_FAIL;
    }
};

class AbsorptionServices final : public VEKIVopAbsorptionServices
{
    HRESULT GetAbsorbingFeatures(const VEKISpecObject_var& feature, const VEKISpecObject_var& set,
                                 VEKListValVEKISpecObject_var& oAbsorbing) const override
    {
        if (!PartTree::IsShapeBody(set))
            return E_FAIL;
        VEKListValVEKISpecObject_var modifiers;
        VEKMecModServices::GetInverseModified(modifiers, feature);
        modifiers.RemoveIf([&set](const VEKISpecObject_var& modifier) { return PartTree::ToolOf(modifier) != set; });
        oAbsorbing.Append(std::move(modifiers));
        return S_OK;
    }
};

} // namespace

bool VEKYekRemoveUnusedCtxFeatsSwitch::_isOn = false;

void VEKPyvInputDescriptionSwitch::SetModeOfInputDescription(int mode)
{
    descriptionMode = mode;
}

int VEKPyvInputDescriptionSwitch::GetModeOfInputDescription()
{
    return descriptionMode;
}

void VEKPyvInputDescriptionSwitch::SetCurrentEditedFeature(const VEKISpecObject_var& feature)
{
    editedFeature = feature.Get();
}

VEKISpecObject_var VEKPyvInputDescriptionSwitch::GetCurrentEditedFeature()
{
    return editedFeature.Get();
}

void VEKPyvInputDescriptionSwitch::ManageInputDescriptionCache(const VEKISpecObject_var& feature, int operation)
{
    if (feature && operation == DiscardCache)
        feature->GetCallbackManager().DispatchCallbacks(DescriptionEvent);
}

bool VEKPyvInputDescriptionSwitch::IsSuspended(const VEKISpecObject_var& feature)
{
    const VEKISpecObject_var edited = GetCurrentEditedFeature();
    return descriptionMode == Suspended && feature && edited && (feature == edited || feature->GetFather() == edited);
}

void VEKRejShapeBodyServices::ManageObjectInShapeBody(VEKBaseUnknown* object, Management management)
{
    if (!object)
        return;
    if (!ManagementNote::Find(*object))
        object->AdoptFacet(ManagementNote::Key(), new ManagementNote);
    ManagementNote::Find(*object)->management = management;
}

VEKRejShapeBodyServices::Management VEKRejShapeBodyServices::GetManagement(const VEKBaseUnknown* object)
{
    const ManagementNote* note = object ? ManagementNote::Find(*object) : nullptr;
    return note ? note->management : NeverManaged;
}

bool VEKRejShapeBodyServices::BelongsToShapeBody(const VEKISpecObject_var& feature)
{
    return PartTree::IsShapeBody(PartTree::ToolOf(feature));
}

VEKListValVEKISpecObject_var VEKRejShapeBodyServices::GetInverseMainInputs(const VEKISpecObject_var& feature)
{
    VEKListValVEKISpecObject_var users = DescribedUsers(feature);
    users.RemoveIf([&feature](const VEKIInputDescription_var& user) {
        VEKBaseUnknown_var mainInput;
        return FAILED(user->GetMainInput(mainInput)) || mainInput != feature;
    });
    return users;
}

void VEKMecModServices::GetInverseModified(VEKListValVEKISpecObject_var& oModifiers, const VEKISpecObject_var& feature)
{
    for (const VEKISpecObject_var& user : DescribedUsers(feature))
        if (ModifiedBy(user).Contains(feature))
            oModifiers.Append(user);
}

HRESULT VEKMecModServices::ValidateInsertInShapeBody(const VEKISpecObject_var& feature,
                                                     const VEKISpecObject_var& current)
{
    const VEKISpecObject_var place = VEKRejShapeBodyServices::BelongsToShapeBody(feature) ? feature : current;
    const VEKISpecObject_var body = PartTree::ToolOf(place);
    if (!feature || !PartTree::IsShapeBody(body))
        return E_FAIL;

    const int position = PositionIn(body, place);
    for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs())
        if (PositionIn(body, input) > position)
            return E_FAIL;

    VEKListValVEKISpecObject_var absorbing;
    for (const VEKBaseUnknown_var& input : ModifiedBy(feature))
        GetInverseModified(absorbing, input);
    const auto isRival = [&](const VEKISpecObject_var& other) {
        const int theirs = PositionIn(body, other);
        return theirs != 0 && theirs != position;
    };
    return std::ranges::any_of(absorbing, isRival) ? E_FAIL : S_OK;
}

bool VEKMecModServices::IsAKFLTool(const VEKISpecObject_var& feature)
{
    return feature && feature->IsSubTypeOf(VEKShapeType::Tool);
}

bool VEKMecModServices::IsPrivateKFLTool(const VEKISpecObject_var& feature)
{
    return feature && feature->IsSubTypeOf(VEKShapeType::PrivateTool);
}

HRESULT VEKMecModServices::ActivationStatus(const VEKISpecObject_var& feature, int& oActive)
{
    if (!feature)
        return E_FAIL;
    oActive = 1;
    for (VEKISpecObject_var holder = feature; holder; holder = holder->GetFather())
        if (const VEKIMechanicalProperties_var properties = holder; properties && properties->IsInactive())
            oActive = 0;
    return S_OK;
}

VEKISpecObject_var VEKRejVisuTree::GetVisuParent(const VEKISpecObject_var& feature)
{
    VEKISpecObject_var parent = feature ? feature->GetFather() : nullptr;
    while (VEKMecModServices::IsPrivateKFLTool(parent))
        parent = parent->GetFather();
    return parent;
}

HRESULT VEKKvoModelScanner::GetList(VEKListValVEKISpecObject_var& oFeatures) const
{
    const VEKISpecObject_var tool = PartTree::ToolOf(_feature);
    if (!tool)
        return E_FAIL;
    oFeatures = VEKSpecObject::Of(tool)->GetChildren();
    return S_OK;
}

HRESULT VEKVopImplementServicesAccess::CreateVopSetServices(VEKIVopSetServices_var& oServices)
{
    oServices = VEKMake<SetServices>();
    return oServices ? S_OK : E_OUTOFMEMORY;
}

HRESULT VEKVopImplementServicesAccess::CreateVopAbsorptionServices(VEKIVopAbsorptionServices_var& oServices)
{
    oServices = VEKMake<AbsorptionServices>();
    return oServices ? S_OK : E_OUTOFMEMORY;
}
