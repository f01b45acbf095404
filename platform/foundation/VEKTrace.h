#pragma once

#include <foundation/Export.h>

#include <string>
#include <string_view>

/// Lines for developers. A trace is silent unless an environment variable of its name is set.
class VEK_API VEKTrace
{
public:
    /// A mode other than 0 makes it always active. The output is "STDERR" or "STDOUT"; longer lines are cut.
    VEKTrace(const char* name, const char* title, int mode, const char* output, int lineLength);

    bool IsActive() const;

    /// Writes one line, when the trace is active; the title comes before the first.
    void TraPrint(std::string_view line);

private:
    std::string _name;
    std::string _title;
    bool _alwaysActive;
    bool _toStandardOutput;
    int _lineLength;
    bool _titleWritten = false;
};
