#pragma once

#include <foundation/Types.h>
#include <foundation/VEKString.h>

#include <exception>
#include <vector>

/// The platform's error: thrown by value, and caught by reference.
class VEK_API VEKError : public std::exception
{
public:
    explicit VEKError(VEKUnicodeString diagnostic, VEKUnicodeString request = {}, VEKUnicodeString advice = {});

    /// What was asked, what went wrong, and what the user can do about it.
    const VEKUnicodeString& GetNLSRequest() const { return _request; }
    const VEKUnicodeString& GetNLSDiagnostic() const { return _diagnostic; }
    const VEKUnicodeString& GetNLSAdvice() const { return _advice; }
    const char* what() const noexcept override { return _diagnostic.CStr(); }

    /// Where a result code was made.
    struct Origin
    {
        HRESULT result = S_OK;
        std::string source;
        int line = 0;
    };

    /// Makes S_OK or E_FAIL, and keeps the origin readable until the next call.
    static HRESULT GetReturn(bool success, const char* source, int line);
    static const Origin& LastReturn();

private:
    VEKUnicodeString _request;
    VEKUnicodeString _diagnostic;
    VEKUnicodeString _advice;
};

/// Marks a stretch of code whose platform errors are expected, and will be flushed.
class VEK_API VEKErrorGuard
{
public:
    VEKErrorGuard() { ++_open; }
    VEKErrorGuard(const VEKErrorGuard&) = delete;
    VEKErrorGuard& operator=(const VEKErrorGuard&) = delete;
    ~VEKErrorGuard() { --_open; }

    static bool IsAnyOpen() { return _open > 0; }

private:
    static int _open;
};

/// Runs the calls and flushes a platform error that they raise. Answers whether they ran to their end.
template <class Calls>
bool VEKFlushErrors(Calls&& calls)
{
    try {
        const VEKErrorGuard guard;
        calls();
        return true;
    } catch (const VEKError&) {
        return false;
    }
}

/// Notes an inconsistency, on standard error and in the abend log, and returns.
VEK_API void VEKSysLogAbend(const char* text);
VEK_API const std::vector<std::string>& VEKGetAbendLog();

/// Both write the text on standard error and end the process.
[[noreturn]] VEK_API void VEKAbend(const char* text);
[[noreturn]] VEK_API void VEKFatalError(const char* text, const char* source, int line);
