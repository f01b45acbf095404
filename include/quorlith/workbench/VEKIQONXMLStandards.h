#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

VEK_DECLARE_HANDLE(VEKIQONXMLStandards);

extern "C" QUORLITH_API const IID IID_VEKIQONXMLStandards;

/// Says how the default values of a feature type are written in the modelling standard.
class QUORLITH_API VEKIQONXMLStandards : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIQONXMLStandards);

    /// The path, of names joined by ".", under which that default value stands.
    virtual HRESULT GetStandardValueName(const VEKUnicodeString& iName, VEKUnicodeString& oStandardName) = 0;
    /// The standard holds an integer default value as a text; these two translate.
    virtual HRESULT ConvertStringToInteger(const VEKUnicodeString& iName, const VEKUnicodeString& iString,
                                           int& oValue) = 0;
    virtual HRESULT ConvertIntegerToString(const VEKUnicodeString& iName, VEKUnicodeString& oString, int iValue) = 0;
};
