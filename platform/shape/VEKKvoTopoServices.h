#pragma once

#include <shape/VEKIKvoScopeAccess.h>

class VEKGeoFactory;
class VEKSoftwareConfiguration;

class VEK_API VEKKvoGNServices
{
public:
    /// The operation that first named the cells of a scope. Fails for an empty one.
    static HRESULT GetInitiatingScopeKey(const VEKKvoScope& scope, VEKRawCollint& oKeys,
                                         VEKListValVEKUnicodeString& oNames);
};

class VEK_API VEKKvoTopoServices
{
public:
    /// A copy of the body in the factory, and the keys under which its cells are named. Null when the body, the
    /// factory or the configuration is missing.
    static VEKRef<VEKBody> DuplicateBody(const VEKBody* body, const VEKRawCollint& keys, VEKGeoFactory* factory,
                                         VEKRawCollint& oKeys, const VEKSoftwareConfiguration* configuration);
};
