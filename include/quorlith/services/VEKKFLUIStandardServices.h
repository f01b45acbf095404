#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

class VEKDocument;
VEK_DECLARE_HANDLE(VEKIStandardManager);
VEK_DECLARE_HANDLE(VEKIStandardValue);
VEK_DECLARE_HANDLE(VEKITvrType);

/// Reads and writes the values of the current document's modelling standard, "3DModelingDefaultValues".
///
/// A path is looked for under each top object of the standard or, with the depth 1, under each of their grandchildren.
/// A value is written out only on success. Each write is followed by a save of the whole standard, whose outcome is
/// not reported: without the variable VEKCollectionStandard the change stays in memory.
class QUORLITH_API VEKKFLUIStandardServices
{
public:
    static constexpr int UnderTopObjects = 0;
    static constexpr int UnderGrandchildren = 1;

    VEKKFLUIStandardServices() = delete;
    virtual ~VEKKFLUIStandardServices() = default;

    /// Without a document, that of the current part.
    static HRESULT GetStandardManager(VEKIStandardManager_var& oManager, VEKDocument* document = nullptr);

    static HRESULT GetBooleanValue(const VEKUnicodeString& path, VEKBoolean& oValue);
    /// Only 1 is written as "Yes".
    static HRESULT SetBooleanValue(const VEKUnicodeString& path, const VEKBoolean& value);

    /// Lengths are in millimetres, angles in degrees.
    static HRESULT GetDoubleValue(const VEKUnicodeString& path, const VEKITvrType_var& type, double& oValue,
                                  int depth = UnderTopObjects);
    static HRESULT SetDoubleValue(const VEKUnicodeString& path, const VEKITvrType_var& type, const double& value,
                                  int depth = UnderTopObjects);

    static HRESULT GetStringValue(const VEKUnicodeString& path, VEKUnicodeString& oValue, int depth = UnderTopObjects);
    static HRESULT SetStringValue(const VEKUnicodeString& path, const VEKUnicodeString& value,
                                  int depth = UnderTopObjects);

private:
    static HRESULT GeStandardValueObject(const VEKUnicodeString& path, VEKIStandardValue_var& oValues,
                                         VEKUnicodeString& oFullName, int depth);
    static HRESULT SaveKFLStandardsAsXml();
};
