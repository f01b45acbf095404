/*
 * Wraps getenv so that a null name counts as a missing variable; a miss leaves the output
 * untouched.
 */
#include <foundation/Environment.h>

#include <cstdlib>

const char* VEKGetEnv(const char* name)
{
    return name ? std::getenv(name) : nullptr;
}

int VEKGetEnvValue(const char* name, const char** oValue)
{
    const char* value = VEKGetEnv(name);
    if (value && oValue)
        *oValue = value;
    return value ? 0 : 1;
}
