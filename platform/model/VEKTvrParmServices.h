#pragma once

#include <foundation/Export.h>

/// Starts the knowledge services.
class VEK_API VEKTvrParmServices
{
public:
    static void ForceDictionaryInit();

    /// For a host without the knowledge services: the dictionary then never gets a factory.
    static void SetPresent(bool present);
};
