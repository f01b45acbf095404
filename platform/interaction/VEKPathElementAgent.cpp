/*
 * Turns picks into paths that are kept as values or shown as pre-values. DecodeNotification and
 * TryValue both send a path through ProcessPath, where each check may replace or refuse it. An
 * accepted click goes on to TakeValue, which keeps the path and values the agent, while hovering
 * ends in TakePreValue. The highlighted sets are the editor's, so _pathInHSO and _pathInPSO
 * remember what this agent put there.
 */
#include <interaction/VEKPathElementAgent.h>

#include <scene/VEKHSO.h>
#include <scene/VEKPSO.h>
#include <scene/VEKVueNotification.h>
#include <shell/VEKFrmEditor.h>

VEKPathElementAgent::VEKPathElementAgent(const VEKString& name, const char* promptKey, VEKBehavior behavior)
    : VEKAcquisitionAgent(name, promptKey, behavior)
{}

void VEKPathElementAgent::SetOrderedElementType(const VEKString& typeName)
{
    _types = {typeName};
}

void VEKPathElementAgent::AddOrderedElementType(const VEKString& typeName)
{
    _types.Append(typeName);
}

void VEKPathElementAgent::SetListOfValues(const VEKSO* paths)
{
    // Copied before _values is emptied, because the caller may pass the very list that
    // GetListOfValues lends.
    const auto elements = paths ? paths->GetElements() : std::vector<VEKRef<VEKBaseUnknown>>();
    _values->Empty(0);
    for (const auto& element : elements)
        _values->AddElement(element.Get(), 0);
    SetValue(VEKQuery<VEKPathElement>((*_values)[_values->GetSize() - 1]));
}

void VEKPathElementAgent::InitializeAcquisition()
{
    TakePreValue(nullptr);
    VEKAcquisitionAgent::InitializeAcquisition();
    _value = nullptr;
    _values->Empty(0);
}

bool VEKPathElementAgent::TryValue(VEKBaseUnknown* path)
{
    const auto* offered = VEKQuery<VEKPathElement>(path);
    _modifier = 0;
    // On a copy: the checks may edit the path, which still stands in the caller's set.
    _triedValue = offered ? ProcessPath(VEKMake<VEKPathElement>(*offered), 1) : nullptr;
    if (_triedValue)
        Keep(_triedValue.Get());
    return static_cast<bool>(_triedValue);
}

void VEKPathElementAgent::SetValuation()
{
    // TryValue leaves its path in _triedValue as well, so it can still become the value here when
    // InitializeAcquisition has cleared _value in between. The exchange makes it usable once.
    const VEKRef tried = std::exchange(_triedValue, nullptr);
    if (!_value)
        _value = tried;
    if (!_value)
        return;
    // SetValue alone does not fill the list, so the value is added here when the list is empty.
    if (_values->GetSize() == 0)
        _values->AddElement(_value.Get(), 0);
    Accept();
}

void VEKPathElementAgent::Keep(VEKPathElement* path)
{
    if (!TakesMany())
        _values->Empty(0);
    _values->AddElement(path, 0);
    SetValue(path);
}

void VEKPathElementAgent::TakeValue(VEKBaseUnknown& value)
{
    TakePreValue(nullptr);
    Keep(VEKQuery<VEKPathElement>(&value));
    SetValuationState(Valuated);
    if (GetBehavior() & VEKAgentHighlights)
        PutIntoHSO();
    Accept();
}

void VEKPathElementAgent::TakePreValue(VEKBaseUnknown* value)
{
    VEKPathElement* path = VEKQuery<VEKPathElement>(value);
    // Returning early while the pointer stays on an equal path avoids emptying and refilling the
    // set each time.
    if (path && _preValue && *path == *_preValue)
        return;
    if (std::exchange(_pathInPSO, nullptr) && GetEditor())
        GetEditor()->GetPSO()->Empty();
    _preValue = VEKShare(path);
    // A null pre-value undoes only PreValuated: StopWaiting passes null when a state is left, and
    // an agent that was just valued has to stay Valuated.
    if (path)
        SetValuationState(PreValuated);
    else if (GetValuationState() == PreValuated)
        SetValuationState(NotValuated);
    if (path && (GetBehavior() & VEKAgentHighlights))
        PutIntoPSO();
}

void VEKPathElementAgent::PutIntoHSO()
{
    if (!_value || !GetEditor())
        return;
    VEKHSO* highlighted = GetEditor()->GetHSO();
    // With one value, picking B after A removes A and adds B; an agent that takes many leaves both
    // highlighted.
    if (const VEKRef former = std::exchange(_pathInHSO, _value); !TakesMany())
        highlighted->RemoveElement(former.Get());
    highlighted->AddElement(_value.Get());
}

void VEKPathElementAgent::PutIntoPSO()
{
    if (!_preValue || !GetEditor())
        return;
    _pathInPSO = _preValue;
    GetEditor()->GetPSO()->AddElement(_preValue.Get());
}

VEKBaseUnknown* VEKPathElementAgent::DecodeNotification(VEKCommand* from, VEKNotification* notification)
{
    auto* pick = VEKQuery<VEKVueNotification>(notification);
    if (!pick)
        return nullptr;
    _modifier = pick->GetModifier();
    return ProcessPath(pick->GetPath(from), IsValuating() ? 1 : 0).Detach();
}

VEKRef<VEKPathElement> VEKPathElementAgent::ProcessPath(VEKRef<VEKPathElement> path, int valuating)
{
    // Each check answers a path with a reference for the caller, which VEKAdopt takes over; a null
    // skips the checks after it.
    if (path)
        path = VEKAdopt(PrecheckPath(path.Get()));
    if (path)
        path = VEKAdopt(CheckPath(path.Get(), valuating));
    const VEKBaseUnknown_var value = path ? Featurize(*path, valuating) : nullptr;
    if (!value)
        return nullptr;
    // Has to follow Featurize, which may have changed the path's leaf.
    path->InitToLeafElement();
    return VEKAdopt(ExtraProcessPath(path.Get(), valuating, value));
}

VEKPathElement* VEKPathElementAgent::PrecheckPath(VEKPathElement* path)
{
    return VEKShare(path).Detach();
}

VEKPathElement* VEKPathElementAgent::CheckPath(VEKPathElement* path, int /*valuating*/)
{
    if (!path || _types.IsEmpty())
        return VEKShare(path).Detach();
    int matches = 0;
    return path->GetSubPath(_types, matches).Detach();
}

VEKBaseUnknown_var VEKPathElementAgent::Featurize(VEKPathElement& path, int /*valuating*/)
{
    return path.GetLeaf();
}

VEKPathElement* VEKPathElementAgent::ExtraProcessPath(VEKPathElement* path, int /*valuating*/, VEKBaseUnknown_var)
{
    return VEKShare(path).Detach();
}
