#pragma once

#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <shape/VEKIKFLWarningDiagnosisMng.h>

/// The warning manager of the current part; empty without one.
inline VEKIKFLWarningDiagnosisMng_var FindCurrentWarningManager()
{
    return VEKGuiBasicUtilitiesServices::GetCurrentPart();
}
