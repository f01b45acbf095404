// How a feature command shows, hides and highlights features, and drives the input-description switch.

#include <quorlith/commands/VEKSurfacicUIStateCommand.h>

#include "FeatureQueries.h"

#include <model/VEKVyrList.h>
#include <quorlith/commands/VEKSurfacicUIDisplayer.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKHSO.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIInputDescriptionPro.h>
#include <shape/VEKIKFLInverseLocal.h>
#include <shape/VEKKvoModelScanner.h>
#include <shape/VEKPyvInputDescriptionSwitch.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejExternalServices.h>
#include <shape/VEKRejShapeBodyServices.h>
#include <shape/VEKVopImplementServicesAccess.h>
#include <topology/VEKCldBody.h>

using namespace FeatureQueries;

namespace {

constexpr VEKBoolean Backwards = 1;
constexpr int Opaque = 255;

/// A local inverse has no drawing of its own.
VEKISpecObject_var DrawnFeature(const VEKISpecObject_var& feature)
{
    VEKISpecObject_var source;
    return VEKGuiBasicUtilitiesServices::IsLocalInverse(feature, source) && source ? source : feature;
}

VEKVisPropertiesValues ShowValues(int show)
{
    VEKVisPropertiesValues values;
    values.SetShowAttr(show);
    return values;
}

void ShowAsAbsorbedInput(const VEKISpecObject_var& input)
{
    VEKSurfacicUIDisplayer::AddToISO(input);
    VEKRejExternalServices::SetTemporaryVisProperties(input, ShowValues(VEKShowAttr), VEKVPShow, VEKVPGlobalType);
    Redraw(input);

    VEKVisPropertiesValues darkYellow;
    darkYellow.SetColor(190, 190, 0);
    for (const int geometry : {VEKVPEdge, VEKVPLine})
        for (const VEKVisPropertyType type : {VEKVPLineType, VEKVPColor})
            VEKRejExternalServices::SetTemporaryVisProperties(input, darkYellow, type, geometry);
}

template <class Operation>
HRESULT TryEach(const VEKVyrList<VEKISpecObject>& features, VEKVyrIter<VEKISpecObject>& iterator, Operation operation)
{
    HRESULT result = S_OK;
    for (iterator.Reset(features); !iterator.IsDone(); iterator.Next())
        if (const HRESULT answer = operation(iterator.Current()); FAILED(answer))
            result = answer;
    return result;
}

} // namespace

// Show and no-show

HRESULT VEKSurfacicUIStateCommand::VEKKFLUIShow(const VEKISpecObject_var& feature)
{
    return ChangeShowAttribute(feature, VEKShowAttr);
}

HRESULT VEKSurfacicUIStateCommand::VEKKFLUINoShow(const VEKISpecObject_var& feature, int mode)
{
    if (mode != HideAlways && IsFeatureInShapeBody() && IsFeatureInShapeBody(feature)) {
        const DescriptionInEffect inEffect(*this);
        if (!VEKRejShapeBodyServices::GetInverseMainInputs(feature).IsEmpty())
            return S_OK;
    }
    return ChangeShowAttribute(feature, VEKNoShowAttr);
}

HRESULT VEKSurfacicUIStateCommand::VEKKFLUIShowTemp(const VEKISpecObject_var& feature, const VEKBoolean& force)
{
    if (!feature)
        return E_FAIL;
    const bool isShown = !VEKKFLUIIsInNoShow(feature);
    if (isShown && !force)
        return S_OK;
    if (!_shownFeatures.Contains(feature)) {
        _shownFeatures.Append(feature);
        _formerShowStates.Append(isShown);
    }
    return VEKKFLUIShow(feature);
}

int VEKSurfacicUIStateCommand::VEKKFLUIIsInNoShow(const VEKISpecObject_var& feature)
{
    return IsHidden(feature);
}

void VEKSurfacicUIStateCommand::HideOrShow(const int&, const VEKISpecObject_var& feature, const int& show)
{
    if (show)
        VEKKFLUIShow(feature);
    else
        VEKKFLUINoShow(feature, HideAlways);
}

HRESULT VEKSurfacicUIStateCommand::RestoreShowProperties()
{
    return GenericRestoreShowProperties(_shownFeatures, _formerShowStates, Backwards);
}

HRESULT VEKSurfacicUIStateCommand::GenericRestoreShowProperties(const VEKListValVEKISpecObject_var& features,
                                                                const VEKRawCollint& states, const VEKBoolean& order)
{
    const int count = features.Size();
    if (count != states.Size())
        return E_FAIL;
    for (int step = 1; step <= count; ++step) {
        const int position = order == Backwards ? count + 1 - step : step;
        HideOrShow(position, features[position], states[position]);
    }
    return S_OK;
}

void VEKSurfacicUIStateCommand::EndRestoreShowProperties()
{
    _shownFeatures.RemoveAll();
    _formerShowStates.RemoveAll();
}

// Temporary properties

void VEKSurfacicUIStateCommand::GiveTemporaryProperty(const VEKISpecObject_var& feature,
                                                      const VEKVisPropertiesValues& values, int type, int geometry)
{
    if (!_featuresWithTemporaryProperties.Contains(feature))
        _featuresWithTemporaryProperties.Append(feature);
    VEKRejExternalServices::SetTemporaryVisProperties(feature, values, type, geometry);
}

HRESULT VEKSurfacicUIStateCommand::SetTemporaryShowProperty(const VEKISpecObject_var& feature, int show)
{
    if (!feature || (show != 0 && show != 1))
        return E_FAIL;
    GiveTemporaryProperty(feature, ShowValues(show ? VEKShowAttr : VEKNoShowAttr), VEKVPShow, VEKVPGlobalType);
    Redraw(feature);
    return S_OK;
}

HRESULT VEKSurfacicUIStateCommand::SetTemporaryPickProperty(const VEKISpecObject_var& feature, int pick)
{
    if (!feature || (pick != VEKNoPickAttr && pick != VEKPickAttr))
        return E_FAIL;
    VEKVisPropertiesValues values;
    values.SetPickAttr(pick);
    GiveTemporaryProperty(DrawnFeature(feature), values, VEKVPPick, VEKVPGlobalType);
    return S_OK;
}

HRESULT VEKSurfacicUIStateCommand::SetTemporaryOpacityProperty(const VEKISpecObject_var& feature, int opacity)
{
    if (!feature || opacity < 0 || opacity > Opaque)
        return E_FAIL;
    VEKVisPropertiesValues values;
    values.SetOpacity(opacity);
    GiveTemporaryProperty(DrawnFeature(feature), values, VEKVPOpacity, VEKVPMesh);
    return S_OK;
}

HRESULT VEKSurfacicUIStateCommand::ResetTemporaryProperties()
{
    for (const VEKISpecObject_var& feature : std::exchange(_featuresWithTemporaryProperties, {}))
        VEKRejExternalServices::ResetAllTemporaryVisProperties(feature);
    return S_OK;
}

HRESULT VEKSurfacicUIStateCommand::ResetTemporaryProperties(const VEKISpecObject_var& feature)
{
    if (!feature)
        return E_FAIL;
    if (const VEKISpecObject_var drawn = DrawnFeature(feature); _featuresWithTemporaryProperties.RemoveValue(drawn))
        VEKRejExternalServices::ResetAllTemporaryVisProperties(drawn);
    return S_OK;
}

// Highlighting

HRESULT VEKSurfacicUIStateCommand::ChangeHighlight(const VEKISpecObject_var& feature, bool highlighted, bool end)
{
    const VEKIKFLInverseLocal_var inverse = feature;
    const VEKISpecObject_var drawn = inverse ? inverse->GetElement() : feature;
    const VEKRef<VEKPathElement> path = drawn ? GivePathElementFrom(drawn) : nullptr;
    if (!path)
        return E_FAIL;
    path->AddChildElement(VEKPyvUtilitiesServices::GetFirstCldBody(drawn));
    VEKHSO* highlights = GetHSO();
    if (!highlights)
        return S_OK;

    for (const VEKRef<VEKPathElement>& each : {path, VEKSurfacicUIDisplayer::ConvertToISOPath(path.Get())}) {
        if (highlighted)
            highlights->AddElements(each.Get());
        else
            highlights->RemoveElements(each.Get());
    }
    if (end && highlighted)
        highlights->EndAddElements();
    else if (end)
        highlights->EndRemoveElements();
    return S_OK;
}

HRESULT VEKSurfacicUIStateCommand::VEKKFLUIHighlight(const VEKISpecObject_var& feature, VEKBoolean end)
{
    return ChangeHighlight(feature, true, end == VEKTrue);
}

HRESULT VEKSurfacicUIStateCommand::VEKKFLUINoHighlight(const VEKISpecObject_var& feature, VEKBoolean end)
{
    return ChangeHighlight(feature, false, end == VEKTrue);
}

HRESULT VEKSurfacicUIStateCommand::VEKKFLUIHighlightAll(const VEKVyrList<VEKISpecObject>& features,
                                                        VEKVyrIter<VEKISpecObject>& iterator, VEKISpecObject*,
                                                        const VEKBoolean& end)
{
    return TryEach(features, iterator, [&](VEKISpecObject* feature) { return VEKKFLUIHighlight(feature, end); });
}

HRESULT VEKSurfacicUIStateCommand::VEKKFLUINoHighlightAll(const VEKVyrList<VEKISpecObject>& features,
                                                          VEKVyrIter<VEKISpecObject>& iterator, VEKISpecObject*,
                                                          const VEKBoolean& end)
{
    return TryEach(features, iterator, [&](VEKISpecObject* feature) { return VEKKFLUINoHighlight(feature, end); });
}

// Inputs in a shape body

void VEKSurfacicUIStateCommand::DisplayFeatureAbsorbedInputsInOGSMode()
{
    if (IsInputsDisplayOn())
        DisplayFeatureAbsorbedInputsInOGSMode(GiveMyFeatures());
}

void VEKSurfacicUIStateCommand::DisplayFeatureAbsorbedInputsInOGSMode(const VEKListValVEKISpecObject_var& features)
{
    if (!IsInputsDisplayOn())
        return;
    Features inputs;
    for (const VEKISpecObject_var& feature : features)
        if (IsFeatureInShapeBody(feature))
            inputs.Append(ModifiedInputsOf(feature));
    std::ranges::for_each(inputs, &ShowAsAbsorbedInput);

    for (const VEKISpecObject_var& former : std::exchange(_inputsInISO, inputs)) {
        if (inputs.Contains(former))
            continue;
        AnnounceModification(former);
        VEKRejExternalServices::ResetAllTemporaryVisProperties(former);
        VEKSurfacicUIDisplayer::RemoveFromISO(former);
    }
}

VEKBoolean VEKSurfacicUIStateCommand::IsFeatureAbsorbed(const VEKISpecObject_var& feature)
{
    VEKIVopSetServices_var sets;
    VEKIVopAbsorptionServices_var absorptions;
    VEKISpecObject_var set;
    Features absorbing;
    return IsFeatureInShapeBody(feature) && SUCCEEDED(VEKVopImplementServicesAccess::CreateVopSetServices(sets)) &&
           SUCCEEDED(sets->GetAggregatingSet(feature, set)) &&
           SUCCEEDED(VEKVopImplementServicesAccess::CreateVopAbsorptionServices(absorptions)) &&
           SUCCEEDED(absorptions->GetAbsorbingFeatures(feature, set, absorbing)) && !absorbing.IsEmpty();
}

int VEKSurfacicUIStateCommand::IsFeatureInShapeBody(const VEKISpecObject_var& feature)
{
    return VEKPyvUtilitiesServices::IsFeatureInShapeBody(feature);
}

int VEKSurfacicUIStateCommand::IsFeatureInShapeBody()
{
    return IsFeatureInShapeBody(GiveMyFeature());
}

void VEKSurfacicUIStateCommand::SetModeOfInputDescription(int mode)
{
    if (IsStacked() || WBQ_NO_SWITCH_INPUTDESC() == 1)
        return;
    VEKPyvInputDescriptionSwitch::SetModeOfInputDescription(mode);
    for (const VEKISpecObject_var& feature : GiveMyFeatures())
        VEKPyvInputDescriptionSwitch::ManageInputDescriptionCache(feature, VEKPyvInputDescriptionSwitch::DiscardCache);
}

int VEKSurfacicUIStateCommand::GetModeOfInputDescription()
{
    return VEKPyvInputDescriptionSwitch::GetModeOfInputDescription();
}

void VEKSurfacicUIStateCommand::SetCurrentEditedFeature(const VEKISpecObject_var& feature)
{
    if (WBQ_NO_SWITCH_INPUTDESC() == 1 && !IsShapeFeatureModeOn()) {
        _inputDescription = feature;
        if (_inputDescription)
            _inputDescription->SetEditedFlag(1);
    }
    if (!IsStacked())
        VEKPyvInputDescriptionSwitch::SetCurrentEditedFeature(feature);
}

HRESULT VEKSurfacicUIStateCommand::GetPreviousFeatureInSpecTree(const VEKISpecObject_var& feature,
                                                                VEKISpecObject_var& oPrevious)
{
    Features history;
    const HRESULT scanned = VEKKvoModelScanner(feature).GetList(history);
    if (FAILED(scanned))
        return scanned;
    const int position = history.Locate(feature);
    if (position <= 1)
        return NoPreviousFeature;
    for (int earlier = position - 1; earlier >= 1; --earlier)
        if (VEKIMechanicalFeature_var(history[earlier])) {
            oPrevious = history[earlier];
            break;
        }
    return scanned;
}
