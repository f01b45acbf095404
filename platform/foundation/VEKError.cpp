#include <foundation/VEKError.h>

#include <cstdio>
#include <cstdlib>

namespace {

VEKError::Origin lastReturn;
std::vector<std::string> abendLog;

} // namespace

int VEKErrorGuard::_open = 0;

VEKError::VEKError(VEKUnicodeString diagnostic, VEKUnicodeString request, VEKUnicodeString advice)
    : _request(std::move(request)), _diagnostic(std::move(diagnostic)), _advice(std::move(advice))
{}

HRESULT VEKError::GetReturn(bool success, const char* source, int line)
{
    lastReturn.result = success ? S_OK : E_FAIL;
    lastReturn.source = source;
    lastReturn.line = line;
    return lastReturn.result;
}

const VEKError::Origin& VEKError::LastReturn()
{
    return lastReturn;
}

void VEKSysLogAbend(const char* text)
{
    std::fprintf(stderr, "abend log: %s\n", text);
    abendLog.emplace_back(text);
}

const std::vector<std::string>& VEKGetAbendLog()
{
    return abendLog;
}

void VEKAbend(const char* text)
{
    std::fprintf(stderr, "abend: %s\n", text);
    std::abort();
}

void VEKFatalError(const char* text, const char* source, int line)
{
    std::fprintf(stderr, "fatal error: %s (%s, line %d)\n", text, source, line);
    std::abort();
}
