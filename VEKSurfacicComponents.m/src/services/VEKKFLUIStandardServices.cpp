#include <quorlith/services/VEKKFLUIStandardServices.h>

#include <foundation/Environment.h>
#include <model/VEKDocument.h>
#include <model/VEKILinkableObject.h>
#include <model/VEKISpecObject.h>
#include <model/VEKIStandardManager.h>
#include <model/VEKIStandardValue.h>
#include <model/VEKITvrMagnitude.h>
#include <model/VEKParmDictionary.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>

#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

constexpr const char* StandardType = "3DModelingDefaultValues";
constexpr const char* StandardFile = "3DModelingDefaultValues.xml";
constexpr const char* LookupKey = "3DModelingDefaultValues:3DModelingDefaultValues";
constexpr const char* SaveKey = "3DModelingDefaultValues:3DModelingDefaultValues.xml";

constexpr const char* Yes = "Yes";
constexpr const char* No = "No";

constexpr double MillimetresInMetre = 1000;
constexpr double DegreesInRadian = 180 / std::numbers::pi;
constexpr int AllDigits = 0;

/// The magnitudes work in metres and radians, the callers in millimetres and degrees.
double CallersUnitsInBaseUnit(const VEKITvrType_var& type)
{
    if (type == VEKParmDictionary::LengthType())
        return MillimetresInMetre;
    return type == VEKParmDictionary::AngleType() ? DegreesInRadian : 1;
}

VEKIStandard_var FindOrLoadStandard(VEKIStandardManager& manager)
{
    VEKIStandard_var standard;
    if (FAILED(manager.GetStandard(LookupKey, standard)) && SUCCEEDED(manager.LoadStandard(StandardFile, StandardType)))
        manager.GetStandard(LookupKey, standard);
    return standard;
}

VEKListValVEKIStandardObject_var ChildrenOf(const VEKListValVEKIStandardObject_var& parents)
{
    VEKListValVEKIStandardObject_var children;
    for (const VEKIStandardObject_var& parent : parents)
        children.Append(parent->GetChildren());
    return children;
}

} // namespace

HRESULT VEKKFLUIStandardServices::GetStandardManager(VEKIStandardManager_var& oManager, VEKDocument* document)
{
    if (!document)
        if (const VEKILinkableObject_var part = VEKGuiBasicUtilitiesServices::GetCurrentPart())
            document = part->GetDocument();
    const VEKIStandardManager_var manager = document;
    if (!manager)
        return E_FAIL;
    oManager = manager;
    return S_OK;
}

HRESULT VEKKFLUIStandardServices::GeStandardValueObject(const VEKUnicodeString& path, VEKIStandardValue_var& oValues,
                                                        VEKUnicodeString& oFullName, int depth)
{
    VEKIStandardManager_var manager;
    if (FAILED(GetStandardManager(manager)))
        return E_FAIL;
    const VEKIStandard_var standard = FindOrLoadStandard(*manager);
    const VEKIStandardValue_var values = manager;
    if (!standard || !values)
        return E_FAIL;

    const VEKListValVEKIStandardObject_var top = standard->GetTopObjects();
    for (const VEKIStandardObject_var& object : depth == UnderGrandchildren ? ChildrenOf(ChildrenOf(top)) : top) {
        const VEKUnicodeString fullName = object->GetName() + "." + path;
        if (VEKUnicodeString text; SUCCEEDED(values->GetValue(fullName, text, VEKIStandardValue::FirstInstance))) {
            oValues = values;
            oFullName = fullName;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT VEKKFLUIStandardServices::GetBooleanValue(const VEKUnicodeString& path, VEKBoolean& oValue)
{
    VEKUnicodeString text;
    if (FAILED(GetStringValue(path, text)) || (text != Yes && text != No))
        return E_FAIL;
    oValue = text == Yes;
    return S_OK;
}

HRESULT VEKKFLUIStandardServices::SetBooleanValue(const VEKUnicodeString& path, const VEKBoolean& value)
{
    return SetStringValue(path, value == VEKTrue ? Yes : No);
}

HRESULT VEKKFLUIStandardServices::GetDoubleValue(const VEKUnicodeString& path, const VEKITvrType_var& type,
                                                 double& oValue, int depth)
{
    const VEKITvrMagnitude_var magnitude = type;
    VEKUnicodeString text;
    double value = 0;
    if (FAILED(GetStringValue(path, text, depth)) || !magnitude || magnitude->Convert(text, value) != VEKTvr::True)
        return E_FAIL;
    oValue = value * CallersUnitsInBaseUnit(type);
    return S_OK;
}

HRESULT VEKKFLUIStandardServices::SetDoubleValue(const VEKUnicodeString& path, const VEKITvrType_var& type,
                                                 const double& value, int depth)
{
    const VEKITvrMagnitude_var magnitude = type;
    const VEKITvrUnit_var unit = magnitude ? magnitude->GetUnit() : nullptr;
    if (!unit || !std::isfinite(value))
        return E_FAIL;
    return SetStringValue(path, unit->Format(value / CallersUnitsInBaseUnit(type), AllDigits), depth);
}

HRESULT VEKKFLUIStandardServices::GetStringValue(const VEKUnicodeString& path, VEKUnicodeString& oValue, int depth)
{
    VEKIStandardValue_var values;
    VEKUnicodeString fullName;
    if (FAILED(GeStandardValueObject(path, values, fullName, depth)))
        return E_FAIL;
    return values->GetValue(fullName, oValue, VEKIStandardValue::FirstInstance);
}

HRESULT VEKKFLUIStandardServices::SetStringValue(const VEKUnicodeString& path, const VEKUnicodeString& value, int depth)
{
    VEKIStandardValue_var values;
    VEKUnicodeString fullName;
    if (FAILED(GeStandardValueObject(path, values, fullName, depth)))
        return E_FAIL;
    const HRESULT written = values->SetValue(fullName, value, VEKIStandardValue::FirstInstance);
    SaveKFLStandardsAsXml();
    return written;
}

HRESULT VEKKFLUIStandardServices::SaveKFLStandardsAsXml()
{
    VEKIStandardManager_var manager;
    const char* collection = VEKGetEnv("VEKCollectionStandard");
    if (FAILED(GetStandardManager(manager)) || !collection || !*collection)
        return E_FAIL;
    return manager->SaveStandard(SaveKey, (std::filesystem::path(collection) / StandardType / StandardFile).string());
}
