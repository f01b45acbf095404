#pragma once

#include <model/VEKITvrParm.h>

VEK_DECLARE_HANDLE(VEKITvrParmFactory);

/// Makes parameters that belong to no document. Values are in stored units: millimetres and degrees.
class VEK_API VEKITvrParmFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKITvrParmFactory, VEKBaseUnknown);

    virtual VEKITvrParm_var CreateLength(const VEKUnicodeString& name, double value) = 0;
    virtual VEKITvrParm_var CreateReal(const VEKUnicodeString& name, double value) = 0;
    virtual VEKITvrParm_var CreateInteger(const VEKUnicodeString& name, int value) = 0;
    /// A parameter of any type, which starts at 0; without a type, one that holds a text.
    virtual VEKITvrParm_var CreateParameter(const VEKUnicodeString& name, const VEKITvrType_var& type) = 0;
    virtual VEKRef<VEKTvrManipulator> CreateManipulator() = 0;
};
