#pragma once

#include <foundation/Types.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

class VEKISpecObject;

/// The default values of a feature's parameters: those saved in the current part, else those of the modelling standard.
///
/// The feature, which may be null, only says through VEKIQONXMLStandards where a value stands in the standard. Doubles
/// are lengths in millimetres. The depth is that of VEKKFLUIStandardServices; booleans disregard it.
class QUORLITH_API VEK3DModelingStandardServices
{
public:
    /// The target of a write. Any other number also means the part.
    enum Target
    {
        InPart = 0,
        InStandard = 1
    };

    VEK3DModelingStandardServices() = delete;
    virtual ~VEK3DModelingStandardServices() = default;

    static HRESULT GetStdDefaultBooleanValue(VEKISpecObject* feature, const VEKUnicodeString& name, VEKBoolean& oValue,
                                             int depth = 0);
    static HRESULT GetStdDefaultDoubleValue(VEKISpecObject* feature, const VEKUnicodeString& name, double& oValue,
                                            int depth = 0);
    static HRESULT GetStdDefaultIntegerValue(VEKISpecObject* feature, const VEKUnicodeString& name, int& oValue,
                                             int depth = 0);

    static HRESULT SetStdDefaultBooleanValue(VEKISpecObject* feature, const VEKUnicodeString& name, VEKBoolean value,
                                             int target, int depth = 0);
    static HRESULT SetStdDefaultDoubleValue(VEKISpecObject* feature, const VEKUnicodeString& name, double value,
                                            int target, int depth = 0);
    static HRESULT SetStdDefaultIntegerValue(VEKISpecObject* feature, const VEKUnicodeString& name, int value,
                                             int target, int depth = 0);
};
