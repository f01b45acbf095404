#pragma once

#include <commands/VEKCommand.h>

/// A small number carried as the data of a callback.
inline VEKCommandClientData ToClientData(int number)
{
    return reinterpret_cast<VEKCommandClientData>(static_cast<std::intptr_t>(number));
}

inline int FromClientData(VEKCommandClientData data)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(data));
}
