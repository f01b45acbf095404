#pragma once

#include <foundation/VEKError.h>

#include <source_location>

/// A failure made by the error service, which keeps the class that reports it and the caller's line.
inline HRESULT Failure(const char* className, std::source_location where = std::source_location::current())
{
    return VEKError::GetReturn(false, className, static_cast<int>(where.line()));
}
