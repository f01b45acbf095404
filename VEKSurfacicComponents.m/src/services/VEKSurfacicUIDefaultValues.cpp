#include <quorlith/services/VEKSurfacicUIDefaultValues.h>

#include <model/VEKIContainer.h>
#include <model/VEKISpecAttrAccess.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/services/VEKKFLUIStandardServices.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKIPrtPart.h>

#include <algorithm>
#include <optional>

namespace {

constexpr const char* CurrentCheckButton = "AxisSystemCurrentCheckButtonStatus";

/// The index of a single value; a list that is written there grows by one.
constexpr int NoIndex = 0;

VEKISpecObject_var BagOf(const VEKISpecObject_var& feature)
{
    const VEKIPrtContainer_var container =
        feature ? VEKIPrtContainer_var(feature->GetFeatContainer())
                : VEKIPrtContainer_var(VEKGuiBasicUtilitiesServices::GetCurrentContainer());
    const VEKIPrtPart_var part = container ? container->GetPart() : nullptr;
    return part ? part->GetDefaultValuesBag() : nullptr;
}

template <class Stored, class Value>
HRESULT Read(const VEKISpecAttrAccess_var& bag, const VEKAttrKey& key, Value& oValue, int index = NoIndex)
{
    const Stored* stored = bag ? std::get_if<Stored>(bag->GetValue(key, index)) : nullptr;
    if (!stored)
        return E_FAIL;
    oValue = *stored;
    return S_OK;
}

template <class Value>
std::optional<std::vector<Value>> ReadList(const VEKISpecAttrAccess_var& bag, const VEKAttrKey& key)
{
    if (!bag || !bag->GetAttrKey(key) || bag->GetValue(key, NoIndex))
        return std::nullopt;
    std::vector<Value> values;
    for (int index = 1; index <= bag->GetListSize(key); ++index)
        if (FAILED(Read<Value>(bag, key, values.emplace_back(), index)))
            return std::nullopt;
    return values;
}

template <class Value>
HRESULT ReadInto(const VEKISpecAttrAccess_var& bag, const VEKAttrKey& key, Value* oValues)
{
    const std::optional<std::vector<Value>> values = ReadList<Value>(bag, key);
    if (!values || !oValues)
        return E_FAIL;
    std::ranges::copy(*values, oValues);
    return S_OK;
}

/// The bag's attributes, with one of that name made when it is missing; empty when there can be none.
VEKISpecAttrAccess_var Provide(const VEKISpecObject_var& bag, const VEKUnicodeString& name, VEKAttrKind kind,
                               VEKAttrKind elementKind)
{
    VEKISpecAttrAccess_var attributes = bag;
    if (attributes && !attributes->GetAttrKey(name) && FAILED(bag->AddAttribute(name, kind, elementKind)))
        return nullptr;
    return attributes;
}

void Write(const VEKISpecObject_var& bag, const VEKUnicodeString& name, VEKAttrKind kind, VEKAttrValue value)
{
    if (const VEKISpecAttrAccess_var attributes = Provide(bag, name, kind, kind))
        attributes->SetValue(name, std::move(value), NoIndex);
}

template <class Value>
void WriteList(const VEKISpecObject_var& bag, const VEKUnicodeString& name, VEKAttrKind elementKind,
               const Value* values, int count)
{
    const VEKISpecAttrAccess_var attributes = Provide(bag, name, VEKAttrList, elementKind);
    if (!attributes)
        return;
    attributes->Unset(name);
    for (int i = 0; values && i < count; ++i)
        attributes->SetValue(name, values[i], NoIndex);
}

} // namespace

VEKSurfacicUIDefaultValues::VEKSurfacicUIDefaultValues(VEKISpecObject_var feature) : _bag(BagOf(feature)) {}

HRESULT VEKSurfacicUIDefaultValues::GetDefaultBooleanValue(const VEKUnicodeString& name, VEKBoolean& oValue) const
{
    return Read<bool>(_bag, name, oValue);
}

HRESULT VEKSurfacicUIDefaultValues::GetDefaultDoubleValue(const VEKUnicodeString& name, double& oValue) const
{
    return Read<double>(_bag, name, oValue);
}

HRESULT VEKSurfacicUIDefaultValues::GetDefaultValue(const VEKUnicodeString& name, int& oValue) const
{
    return Read<int>(_bag, name, oValue);
}

HRESULT VEKSurfacicUIDefaultValues::GetDefaultValue(const VEKUnicodeString& name, int* oValues) const
{
    return ReadInto(_bag, name, oValues);
}

HRESULT VEKSurfacicUIDefaultValues::GetDefaultValue(const VEKUnicodeString& name, double* oValues) const
{
    return ReadInto(_bag, name, oValues);
}

HRESULT VEKSurfacicUIDefaultValues::GetDefaultStringValues(const VEKUnicodeString& name, VEKUnicodeString** oValues,
                                                           int& oCount) const
{
    const std::optional<std::vector<VEKUnicodeString>> texts = ReadList<VEKUnicodeString>(_bag, name);
    if (!texts || !oValues)
        return E_FAIL;
    *oValues = new VEKUnicodeString[texts->size()];
    std::ranges::copy(*texts, *oValues);
    oCount = static_cast<int>(texts->size());
    return S_OK;
}

void VEKSurfacicUIDefaultValues::SetDefaultBooleanValue(const VEKUnicodeString& name, VEKBoolean value)
{
    Write(_bag, name, VEKAttrBoolean, value != VEKFalse);
}

void VEKSurfacicUIDefaultValues::SetDefaultDoubleValue(const VEKUnicodeString& name, double value)
{
    Write(_bag, name, VEKAttrDouble, value);
}

void VEKSurfacicUIDefaultValues::SetDefaultValue(const VEKUnicodeString& name, int value)
{
    Write(_bag, name, VEKAttrInteger, value);
}

void VEKSurfacicUIDefaultValues::SetDefaultValue(const VEKUnicodeString& name, const int* values, int count)
{
    WriteList(_bag, name, VEKAttrInteger, values, count);
}

void VEKSurfacicUIDefaultValues::SetDefaultValue(const VEKUnicodeString& name, const double* values, int count)
{
    WriteList(_bag, name, VEKAttrDouble, values, count);
}

void VEKSurfacicUIDefaultValues::SetDefaultStringValues(const VEKUnicodeString& name, const VEKUnicodeString* values,
                                                        int count)
{
    WriteList(_bag, name, VEKAttrString, values, count);
}

int VEKSurfacicUIDefaultValues::GetOption(const VEKUnicodeString& name) const
{
    int value = 0;
    GetDefaultValue(name, value);
    return value;
}

VEKBoolean VEKSurfacicUIDefaultValues::GetCurrentCheckButtonStatus() const
{
    if (int status = 0; SUCCEEDED(GetDefaultValue(CurrentCheckButton, status)))
        return static_cast<VEKBoolean>(status);
    VEKUnicodeString text;
    return FAILED(VEKKFLUIStandardServices::GetStringValue("Current", text)) || text != "No";
}

void VEKSurfacicUIDefaultValues::SetCurrentCheckButtonStatus(VEKBoolean status)
{
    SetDefaultValue(CurrentCheckButton, status);
}
