#pragma once

#include <foundation/Types.h>

#include <string_view>
#include <variant>
#include <vector>

// The types in which the automation interfaces receive names and values. Unlike their namesakes on other systems they
// are plain values, which cannot leak.

using BSTR = std::string_view;
using VARIANT = std::variant<std::monostate, unsigned char, short, long, double>;
using SAFEARRAY = std::vector<VARIANT>;

/// The value keeps its type, which must be one of the variant's.
template <class Number>
VARIANT BuildVariant(Number value)
{
    return VARIANT(std::in_place_type<Number>, value);
}

inline SAFEARRAY BuildSafeArrayVariant(const double* values, int count)
{
    return SAFEARRAY(values, values + count);
}
