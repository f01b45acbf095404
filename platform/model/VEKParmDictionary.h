#pragma once

#include <model/VEKITvrParmFactory.h>
#include <model/VEKITvrType.h>

/// The types of knowledge parameters, and their factory.
class VEK_API VEKParmDictionary
{
public:
    // These three are magnitudes.
    static VEKITvrType_var LengthType();
    static VEKITvrType_var AngleType();
    static VEKITvrType_var RealType();

    static VEKITvrType_var IntegerType();
    /// Its texts are "Yes" and "No".
    static VEKITvrType_var BooleanType();

    /// Empty until somebody has called VEKTvrParmServices::ForceDictionaryInit.
    static VEKITvrParmFactory_var GetVolatileFactory();
};
