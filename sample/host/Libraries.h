#pragma once

#include <string>

/// The path of one of the project's shared libraries, which stand in `lib` beside the running program's folder.
std::string LibraryPath(const std::string& name);

/// Loads a library as the host does, and answers its handle. Throws std::runtime_error with the loader's message.
void* LoadLibrary(const std::string& name);
