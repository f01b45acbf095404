#pragma once

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

/// From now on no file of this process grows beyond `Room` bytes. For the child of a death test.
namespace FullDisk {

inline constexpr std::size_t Room = 4096;

inline void Fill(void (*atTheLimit)(int))
{
    const rlimit limit = {Room, Room};
    std::signal(SIGXFSZ, atTheLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
}

inline void FailLongWrites()
{
    Fill(SIG_IGN);
}

inline void KillAtLongWrite()
{
    Fill([](int) { std::raise(SIGKILL); });
}

} // namespace FullDisk
