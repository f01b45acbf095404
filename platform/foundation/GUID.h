#pragma once

#include <cstdint>
#include <string_view>

/// The 16-byte identifier of an interface or a class; all zero when unset.
struct GUID
{
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    /// Reads the usual form, "{728A7E33-1801-4421-90AA-59EEE05F1C66}". Any other does not compile.
    static consteval GUID Parse(std::string_view text)
    {
        if (text.size() != 38)
            throw "not an identifier";
        const auto hex = [text](std::size_t first, std::size_t count) {
            std::uint32_t value = 0;
            for (const char digit : text.substr(first, count))
                value =
                    value * 16 + static_cast<std::uint32_t>(digit <= '9' ? digit - '0' : (digit & ~0x20) - 'A' + 10);
            return value;
        };
        GUID id{hex(1, 8), static_cast<std::uint16_t>(hex(10, 4)), static_cast<std::uint16_t>(hex(15, 4))};
        for (std::size_t i = 0; i < 8; ++i)
            id.Data4[i] = static_cast<std::uint8_t>(hex(i < 2 ? 20 + 2 * i : 21 + 2 * i, 2));
        return id;
    }

    friend constexpr auto operator<=>(const GUID&, const GUID&) = default; // NOLINT(modernize-use-nullptr): no pointer
};

using IID = GUID;
using CLSID = GUID;
