// How a stack state command copies one knowledge parameter to several features.

#include <quorlith/commands/VEKKFLUIStackStateCommand.h>

#include <foundation/VEKMsgCatalog.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmTolerance.h>
#include <model/VEKITvrParm.h>
#include <model/VEKITvrRelationExp.h>
#include <model/VEKITvrRelationFactory.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKApplicationFrame.h>

namespace {

constexpr std::uint64_t informationBoxStyle = 0x4004000;

/// Targets and indexes go in pairs, whichever list is given first.
template <class List>
HRESULT StorePaired(List& oStored, const List& given, int sizeOfOther)
{
    if (given.IsEmpty() || (sizeOfOther != 0 && sizeOfOther != given.Size()))
        return E_INVALIDARG;
    oStored = given;
    return S_OK;
}

void CopyTolerance(const VEKIParmTolerance_var& source, VEKIParmTolerance& target)
{
    double lower = 0;
    double upper = 0;
    const bool hasTolerance = source && source->HasTolerance();
    if (hasTolerance)
        source->GetTolerance(lower, upper);
    if (target.HasTolerance())
        target.RemoveTolerance();
    if (hasTolerance)
        target.SetTolerance(lower, upper);
}

} // namespace

HRESULT VEKKFLUIStackStateCommand::SetSourceFeature(const VEKBaseUnknown_var& feature,
                                                    const VEKBaseUnknown_var& parameter)
{
    _applyToMultiple.source = feature;
    _applyToMultiple.parameter = parameter;
    return _applyToMultiple.source && _applyToMultiple.parameter ? S_OK : E_INVALIDARG;
}

HRESULT VEKKFLUIStackStateCommand::SetFeatureContainer(const VEKBaseUnknown_var& container)
{
    _applyToMultiple.container = container;
    return _applyToMultiple.container ? S_OK : E_INVALIDARG;
}

HRESULT VEKKFLUIStackStateCommand::SetTargetFeatureList(const VEKListValVEKBaseUnknown_var& targets)
{
    return StorePaired(_applyToMultiple.targets, targets, _applyToMultiple.indexes.Size());
}

HRESULT VEKKFLUIStackStateCommand::SetTargetFeatureIndexList(const VEKRawCollint& indexes)
{
    return StorePaired(_applyToMultiple.indexes, indexes, _applyToMultiple.targets.Size());
}

HRESULT VEKKFLUIStackStateCommand::ResetApplyToMultipleData()
{
    _applyToMultiple = {};
    return S_OK;
}

HRESULT VEKKFLUIStackStateCommand::GetParmOfTargetFeature(const VEKBaseUnknown_var& target, int,
                                                          VEKBaseUnknown_var& oParameter)
{
    oParameter = VEKITvrParm_var(target);
    return oParameter ? S_OK : E_INVALIDARG;
}

HRESULT VEKKFLUIStackStateCommand::GetDisplayNameOfFeature(const VEKBaseUnknown_var& object, VEKUnicodeString& oName)
{
    const VEKISpecObject_var feature = object;
    if (!feature)
        return E_INVALIDARG;
    oName = VEKPyvUtilitiesServices::GetSpecDisplayName(feature);
    return S_OK;
}

HRESULT VEKKFLUIStackStateCommand::ModifyParmOfTargetFeature(const VEKBaseUnknown_var&, int,
                                                             const VEKBaseUnknown_var& parameter, double value)
{
    if (!VEKITvrParm_var(parameter))
        return E_FAIL;
    if (const VEKIParmAsStored_var stored = parameter)
        stored->SetValue(value);
    return S_OK;
}

HRESULT VEKKFLUIStackStateCommand::ModifyRelationOfTargetFeature(const VEKBaseUnknown_var&, int,
                                                                 const VEKBaseUnknown_var& parameter,
                                                                 const VEKBaseUnknown_var& source)
{
    const VEKITvrParm_var from = source;
    const VEKITvrParm_var to = parameter;
    if (!from || !to)
        return E_INVALIDARG;
    const VEKITvrRelationExp_var formula = from->GetRelation();
    if (!formula)
        return E_FAIL;

    const VEKITvrRelationFactory_var factory = _applyToMultiple.container;
    const VEKITvrRelation_var copy = factory ? factory->CopyRelation(formula) : nullptr;
    if (!copy)
        return S_FALSE;
    copy->ReplaceParameter(from, to);
    to->SetValuator(copy, true);
    if (const VEKITvrRelation_var relation = to->GetRelation())
        relation->Evaluate();
    return S_OK;
}

HRESULT VEKKFLUIStackStateCommand::ExecuteApplyToMultipleAlgorithm()
{
    // A copy: the operations called for each target are free to set or reset the data.
    const ApplyToMultiple job = _applyToMultiple;
    if (!job.source || !job.parameter || !job.container || job.targets.IsEmpty())
        return E_PENDING;
    if (!VEKIParmAsStored_var(job.parameter) && !job.parameter->GetRelation())
        return E_FAIL;

    HRESULT result = E_FAIL;
    VEKListValVEKBaseUnknown_var refused;
    for (int position = 1; position <= job.targets.Size(); ++position) {
        const VEKBaseUnknown_var& target = job.targets[position];
        const int index = job.indexes.Size() == job.targets.Size() ? job.indexes[position] : position;
        if (target != job.source)
            result = ApplyToTarget(job.parameter, target, index, refused);
    }
    if (!refused.IsEmpty() && VEKApplicationFrame::GetFrame())
        ReportRefusedTargets(refused);
    return result;
}

HRESULT VEKKFLUIStackStateCommand::ApplyToTarget(const VEKITvrParm_var& source, const VEKBaseUnknown_var& target,
                                                 int index, VEKListValVEKBaseUnknown_var& refused)
{
    VEKBaseUnknown_var parameter;
    const HRESULT found = GetParmOfTargetFeature(target, index, parameter);
    if (const VEKIParmTolerance_var tolerance = parameter; SUCCEEDED(found) && tolerance) {
        CopyTolerance(source, *tolerance);
        if (const VEKITvrParm_var knowledge = parameter; knowledge && knowledge->IsReadOnly()) {
            refused.Append(target);
            return found;
        }
        if (source->GetRelation())
            ModifyRelationOfTargetFeature(target, index, parameter, source);
        else
            ModifyParmOfTargetFeature(target, index, parameter, VEKIParmAsStored_var(source)->GetValue());
    }
    return UpdatePanelForTargetFeature(target, index);
}

void VEKKFLUIStackStateCommand::ReportRefusedTargets(const VEKListValVEKBaseUnknown_var& targets)
{
    VEKUnicodeString text = VEKMsgCatalog::BuildMessage("VEKApplyTvrParmToMultiple", "WarningMessage") + "\n";
    for (const VEKBaseUnknown_var& target : targets)
        if (VEKUnicodeString name; SUCCEEDED(GetDisplayNameOfFeature(target, name)))
            text += name + "\n";
    ShowBox("Notification", informationBoxStyle, text, "Information");
}
