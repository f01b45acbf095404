#include <shape/VEKYekEnvValueManager.h>

#include <foundation/Environment.h>

VEKBoolean VEKYekEnvValueManager::IsSurfacicVariableSet(const VEKUnicodeString& name, VEKUnicodeString* oValue)
{
    const char* value = VEKGetEnv(name.CStr());
    if (value && oValue)
        *oValue = value;
    return value != nullptr;
}
