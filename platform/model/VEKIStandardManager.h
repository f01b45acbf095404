#pragma once

#include <model/VEKIStandard.h>

VEK_DECLARE_HANDLE(VEKIStandardManager);

/// The standards of a document. It also answers VEKIStandardValue.
class VEK_API VEKIStandardManager : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandardManager, VEKBaseUnknown);

    /// The key is the type, a colon and the file's name without ".xml". Fails while the standard is not loaded.
    virtual HRESULT GetStandard(const VEKUnicodeString& key, VEKIStandard_var& oStandard) const = 0;

    /// Reads the file from the type's folder under VEKCollectionStandard or, when it is not there, from the resources.
    virtual HRESULT LoadStandard(const VEKUnicodeString& fileName, const VEKUnicodeString& type) = 0;

    /// Here the key holds the file's whole name. A file that is there but is no standard is left as it is.
    virtual HRESULT SaveStandard(const VEKUnicodeString& key, const VEKUnicodeString& path) = 0;

    /// The last trouble with a file, naming it; empty when there has been none.
    virtual VEKUnicodeString GetDiagnostic() const = 0;
};
