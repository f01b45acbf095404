/*
 * Writes a developer's lines to standard output or standard error, each headed by the trace's
 * name.
 */
#include <foundation/VEKTrace.h>

#include <foundation/Environment.h>

#include <algorithm>
#include <cstdio>
#include <utility>

VEKTrace::VEKTrace(const char* name, const char* title, int mode, const char* output, int lineLength)
    : _name(name), _title(title), _alwaysActive(mode != 0), _toStandardOutput(std::string_view(output) == "STDOUT"),
      _lineLength(lineLength)
{}

bool VEKTrace::IsActive() const
{
    // Asked anew for each line, not once at construction.
    return _alwaysActive || VEKGetEnv(_name.c_str());
}

void VEKTrace::TraPrint(std::string_view line)
{
    if (!IsActive())
        return;
    std::FILE* output = _toStandardOutput ? stdout : stderr;
    if (!std::exchange(_titleWritten, true))
        std::fprintf(output, "%s: %s\n", _name.c_str(), _title.c_str());
    // The view need not end in a NUL, so the precision bounds what is read; it counts bytes.
    std::fprintf(output, "%s: %.*s\n", _name.c_str(), std::min(static_cast<int>(line.size()), _lineLength),
                 line.data());
}
