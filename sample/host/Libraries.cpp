/*
 * Finds a project library from the running program's own path, so the working directory plays no
 * part, and loads it with symbols resolved immediately.
 */
#include <host/Libraries.h>

#include <filesystem>

#include <dlfcn.h>

std::string LibraryPath(const std::string& name)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "lib" / ("lib" + name + ".so");
}

void* LoadLibrary(const std::string& name)
{
    void* handle = dlopen(LibraryPath(name).c_str(), RTLD_NOW);
    if (!handle)
        throw std::runtime_error(dlerror());
    return handle;
}
