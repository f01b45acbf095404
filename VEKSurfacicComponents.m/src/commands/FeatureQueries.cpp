/*
 * Gives commands plain functions over the interfaces of a feature. Typically a function converts
 * the handle to the interface it needs, and a conversion that yields nothing leads to a neutral
 * answer such as false, null or an empty list. The input queries build on one another:
 * ListModified reads the raw inputs, ListModifiedFeatures keeps the features among them, and
 * ModifiedInputsOf first tests the kind. Visibility changes are written before they are
 * dispatched, and DescriptionInEffect switches a command's mode for the length of a scope.
 */
#include "FeatureQueries.h"

#include <foundation/VEKDictionary.h>
#include <model/VEKIBuildPath.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKISpecAttrAccess.h>
#include <model/VEKIVisProperties.h>
#include <model/VEKModifyShowAttribut.h>
#include <quorlith/commands/VEKSurfacicUIStateCommand.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKPyvInputDescriptionSwitch.h>
#include <shape/VEKYekEnvValueManager.h>

#include <algorithm>

namespace FeatureQueries {

namespace {

bool IsOfKind(const VEKIInputDescription_var& feature, int wanted)
{
    // The initial kind is never an answer by itself: a failed GetFeatureType gives false whatever
    // kind is wanted.
    int kind = VEKIInputDescription::Creation;
    return feature && SUCCEEDED(feature->GetFeatureType(kind)) && kind == wanted;
}

int ReadShowAttribute(VEKIVisProperties& properties, VEKVisPropertiesValues& oValues)
{
    // Shown is the starting value, so it stands if GetShowAttr writes nothing. The values read
    // stay in oValues, which lets ChangeShowAttribute alter one attribute and write the same set
    // back.
    int show = VEKShowAttr;
    properties.GetPropertiesAtt(oValues, VEKVPShow);
    oValues.GetShowAttr(show);
    return show;
}

void Dispatch(const VEKIModelEvents_var& feature, VEKNotification&& event)
{
    if (feature)
        feature->Dispatch(event);
}

} // namespace

bool IsAlive(const VEKISpecObject_var& feature)
{
    return feature && !feature->IsRemoved();
}

bool IsGone(const VEKPathElement& path)
{
    // Entries that are no features convert to empty and are skipped. An empty path is therefore
    // not gone, whereas an empty feature is not alive either.
    return std::ranges::any_of(path, [](const VEKISpecObject_var& object) { return object && object->IsRemoved(); });
}

bool IsOfType(const VEKISpecObject_var& feature, const char* lateType)
{
    return feature && feature->IsSubTypeOf(lateType);
}

bool IsMultiSelection(const VEKISpecObject_var& feature)
{
    return static_cast<bool>(VEKIKFLMultiSel_var(feature));
}

bool IsDatum(const VEKISpecObject_var& feature)
{
    const VEKIKvo3DBehavior_var behavior = feature;
    // The answer comes as an HRESULT, a success code meaning yes.
    return behavior && SUCCEEDED(behavior->IsADatum());
}

bool IsHidden(const VEKISpecObject_var& feature)
{
    const VEKIVisProperties_var properties = feature;
    VEKVisPropertiesValues values;
    // Without visual properties a feature counts as not hidden.
    return properties && ReadShowAttribute(*properties, values) == VEKNoShowAttr;
}

VEKListValVEKISpecObject_var MembersOf(const VEKISpecObject_var& feature)
{
    const VEKISpecAttrAccess_var attributes = feature;
    // An empty feature ends here with an empty list, so the last return never yields a list
    // holding an empty entry.
    if (!attributes)
        return {};
    if (IsMultiSelection(feature))
        return attributes->GetSpecObjects(VEKKeySetMechMod::GetKeyMechanicalFeature_FtrList());
    return {feature};
}

int KeepModeOf(const VEKISpecObject_var& feature, int fallBack)
{
    // The fallback survives when the feature has no such interface, which lets a caller tell that
    // case apart by passing a value of its own.
    int mode = fallBack;
    if (const VEKIKFLFeatureType_var type = feature)
        type->GetKeepMode(mode);
    return mode;
}

void SetKeepMode(const VEKISpecObject_var& feature, int mode)
{
    if (const VEKIKFLFeatureType_var type = feature)
        type->SetKeepMode(mode);
}

bool Modifies(const VEKISpecObject_var& feature)
{
    return IsOfKind(feature, VEKIInputDescription::Modification);
}

bool ModifiesInPlace(const VEKISpecObject_var& feature)
{
    return IsOfKind(feature, VEKIInputDescription::ModificationInPlace);
}

VEKListValVEKBaseUnknown_var ListModified(const VEKISpecObject_var& feature)
{
    VEKListValVEKBaseUnknown_var inputs;
    if (const VEKIInputDescription_var description = feature)
        description->GetListOfModifiedFeatures(inputs);
    return inputs;
}

VEKListValVEKISpecObject_var ListModifiedFeatures(const VEKISpecObject_var& feature)
{
    VEKListValVEKISpecObject_var features;
    // The loop variable converts each input to a feature. Of three inputs of which one is no
    // feature, two are returned, in their original order.
    for (const VEKISpecObject_var input : ListModified(feature))
        if (input)
            features.Append(input);
    return features;
}

VEKListValVEKISpecObject_var ModifiedInputsOf(const VEKISpecObject_var& feature)
{
    return Modifies(feature) ? ListModifiedFeatures(feature) : VEKListValVEKISpecObject_var();
}

VEKISpecObject_var MainInputOf(const VEKISpecObject_var& feature)
{
    const VEKIInputDescription_var description = feature;
    VEKBaseUnknown_var input;
    // The main input is converted on return, so one that is no feature comes back empty, like a
    // failed query.
    return description && SUCCEEDED(description->GetMainInput(input)) ? input : nullptr;
}

VEKRef<VEKPathElement> PathInEditor(const VEKISpecObject_var& feature)
{
    const VEKIBuildPath_var builder = feature;
    const VEKRef<VEKPathElement> workingPath = VEKGuiBasicUtilitiesServices::GetWorkingPathFrmEditor();
    return builder ? builder->ExtractPathElement(workingPath.Get()) : nullptr;
}

HRESULT ChangeShowAttribute(const VEKISpecObject_var& feature, int show)
{
    const VEKIVisProperties_var properties = feature;
    if (!properties)
        return E_FAIL;
    VEKVisPropertiesValues values;
    // Asking for the state the feature already has returns S_OK without a write or an event. When
    // it differs, the write comes first so that whoever receives the event reads the new value.
    if (ReadShowAttribute(*properties, values) != show) {
        values.SetShowAttr(show);
        properties->SetPropertiesAtt(values, VEKVPShow);
        Dispatch(feature, VEKModifyShowAttribut(feature.Get(), show, WithChildren, VEKVPGlobalType));
    }
    return S_OK;
}

void Redraw(const VEKISpecObject_var& feature)
{
    if (const VEKIRedrawEvent_var redraw = feature)
        redraw->Redraw();
}

void AnnounceModification(const VEKISpecObject_var& feature)
{
    Dispatch(feature, VEKModify(feature.GetImpl(), VEKBaseUnknown::ClassId(), WithChildren));
}

bool IsInputsDisplayOn()
{
    // Any setting other than 1 counts as off.
    return VEKYekEnvValueManager::WBQ_INPUTSDISPLAY() == 1;
}

VEKIVopPartInfrastructurePreferencesAtt_var Preferences()
{
    using Interface = VEKIVopPartInfrastructurePreferencesAtt;
    return VEKInstantiateComponent<Interface>(Interface::Controller);
}

bool PrefersReplacing(const VEKIVopPartInfrastructurePreferencesAtt_var& preferences)
{
    // Without preferences the mode stays 0, which means not replacing.
    int mode = 0;
    if (preferences)
        preferences->GetReplaceMode(mode);
    return mode != 0;
}

void MarkDatumModeUsed()
{
    if (const VEKIVopPartInfrastructurePreferencesAtt_var preferences = Preferences())
        preferences->SetDatumModeUsed(1);
}

// The former mode is read in the initialiser list, before the body overwrites it. Nested guards on
// one command must end in reverse order: the inner one puts back Effective, the outer one the mode
// from before both. The command must outlive the guard, which holds only a reference.
DescriptionInEffect::DescriptionInEffect(VEKSurfacicUIStateCommand& command)
    : _command(command), _formerMode(command.GetModeOfInputDescription())
{
    _command.SetModeOfInputDescription(VEKPyvInputDescriptionSwitch::Effective);
}

DescriptionInEffect::~DescriptionInEffect()
{
    _command.SetModeOfInputDescription(_formerMode);
}

} // namespace FeatureQueries
