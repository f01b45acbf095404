/*
 * Reads and writes the default values of a feature's parameters, which live in two places: the
 * user interface's own values, and a standard reached through a path that the feature supplies. A
 * read tries the interface values first and turns to the standard only if they fail. A write goes
 * to one of the two, as its target says. A value written to the standard therefore stays hidden
 * from reads for as long as the interface values hold the same name.
 */
#include <quorlith/services/VEK3DModelingStandardServices.h>

#include <model/VEKParmDictionary.h>
#include <quorlith/services/VEKKFLUIStandardServices.h>
#include <quorlith/services/VEKSurfacicUIDefaultValues.h>
#include <quorlith/workbench/VEKIQONXMLStandards.h>

namespace {

using Standard = VEKKFLUIStandardServices;

/// Runs an access to the standard with the path under which the feature's type keeps that default value.
template <class Access>
HRESULT AtStandardPath(VEKISpecObject* feature, const VEKUnicodeString& name, Access access)
{
    // The access runs only once a path has been found. Whatever goes wrong, callers see E_FAIL,
    // and any success code becomes S_OK.
    const VEKIQONXMLStandards_var naming = feature;
    VEKUnicodeString path;
    if (!naming || FAILED(naming->GetStandardValueName(name, path)))
        return E_FAIL;
    return SUCCEEDED(access(path)) ? S_OK : E_FAIL;
}

} // namespace

// The feature matters only if the interface values do not have the name. The last argument is
// ignored, as the boolean access takes no depth.
HRESULT VEK3DModelingStandardServices::GetStdDefaultBooleanValue(VEKISpecObject* feature, const VEKUnicodeString& name,
                                                                 VEKBoolean& oValue, int)
{
    if (SUCCEEDED(VEKSurfacicUIDefaultValues().GetDefaultBooleanValue(name, oValue)))
        return S_OK;
    return AtStandardPath(feature, name,
                          [&](const VEKUnicodeString& path) { return Standard::GetBooleanValue(path, oValue); });
}

HRESULT VEK3DModelingStandardServices::GetStdDefaultDoubleValue(VEKISpecObject* feature, const VEKUnicodeString& name,
                                                                double& oValue, int depth)
{
    if (SUCCEEDED(VEKSurfacicUIDefaultValues().GetDefaultDoubleValue(name, oValue)))
        return S_OK;
    return AtStandardPath(feature, name, [&](const VEKUnicodeString& path) {
        // The value is read as a length, and the setter passes the same type, so both sides agree
        // on what the number means.
        return Standard::GetDoubleValue(path, VEKParmDictionary::LengthType(), oValue, depth);
    });
}

HRESULT VEK3DModelingStandardServices::GetStdDefaultIntegerValue(VEKISpecObject* feature, const VEKUnicodeString& name,
                                                                 int& oValue, int depth)
{
    if (SUCCEEDED(VEKSurfacicUIDefaultValues().GetDefaultValue(name, oValue)))
        return S_OK;
    return AtStandardPath(feature, name, [&](const VEKUnicodeString& path) {
        // The standard keeps integers as text, which the feature converts. Working in locals
        // leaves `oValue` as it was when either step fails.
        VEKUnicodeString text;
        int value = 0;
        if (FAILED(Standard::GetStringValue(path, text, depth)) ||
            FAILED(VEKIQONXMLStandards_var(feature)->ConvertStringToInteger(name, text, value)))
            return E_FAIL;
        oValue = value;
        return S_OK;
    });
}

// Any target other than InStandard means the interface values, and that branch answers S_OK
// without looking at the outcome.
HRESULT VEK3DModelingStandardServices::SetStdDefaultBooleanValue(VEKISpecObject* feature, const VEKUnicodeString& name,
                                                                 VEKBoolean value, int target, int)
{
    if (target != InStandard) {
        VEKSurfacicUIDefaultValues().SetDefaultBooleanValue(name, value);
        return S_OK;
    }
    return AtStandardPath(feature, name,
                          [&](const VEKUnicodeString& path) { return Standard::SetBooleanValue(path, value); });
}

HRESULT VEK3DModelingStandardServices::SetStdDefaultDoubleValue(VEKISpecObject* feature, const VEKUnicodeString& name,
                                                                double value, int target, int depth)
{
    if (target != InStandard) {
        VEKSurfacicUIDefaultValues().SetDefaultDoubleValue(name, value);
        return S_OK;
    }
    return AtStandardPath(feature, name, [&](const VEKUnicodeString& path) {
        return Standard::SetDoubleValue(path, VEKParmDictionary::LengthType(), value, depth);
    });
}

HRESULT VEK3DModelingStandardServices::SetStdDefaultIntegerValue(VEKISpecObject* feature, const VEKUnicodeString& name,
                                                                 int value, int target, int depth)
{
    if (target != InStandard) {
        VEKSurfacicUIDefaultValues().SetDefaultValue(name, value);
        return S_OK;
    }
    return AtStandardPath(feature, name, [&](const VEKUnicodeString& path) {
        VEKUnicodeString text;
        // The handle needs no null test, because `AtStandardPath` has already found this interface
        // on the feature. A value that cannot be turned into text stops here, before the standard
        // is written.
        if (FAILED(VEKIQONXMLStandards_var(feature)->ConvertIntegerToString(name, text, value)))
            return E_FAIL;
        return Standard::SetStringValue(path, text, depth);
    });
}
