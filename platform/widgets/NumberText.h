#pragma once

#include <foundation/VEKString.h>

#include <charconv>
#include <cmath>
#include <optional>

/// The shortest text that reads back as the same number, whatever the locale.
inline VEKUnicodeString NumberToText(double number)
{
    char digits[32];
    return std::string(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

/// Nothing unless the whole text is one finite number.
inline std::optional<double> TextToNumber(const VEKUnicodeString& text)
{
    const char* const end = text.CStr() + text.Str().size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.CStr(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}
