#pragma once

#include <foundation/Export.h>

/// The variable's value, or null.
VEK_API const char* VEKGetEnv(const char* name);

/// Answers 0 when it finds the variable, and then writes its value where asked; 1 when it does not.
VEK_API int VEKGetEnvValue(const char* name, const char** oValue = nullptr);
