#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// Spoils a sound file in the ways that a disk, an editor or a hand gets wrong: cuts, flipped, inserted and NUL
/// bytes, bytes that are not UTF-8, the tokens of the file's format, and edge values in its header's fields. The same
/// seed gives the same files, so that a failure can be played again.
class Mutations
{
public:
    /// A field of a binary header: where it stands, how many bytes, and whether its first byte is the highest.
    struct Field
    {
        std::size_t offset;
        int size;
        bool bigEndian;
    };

    enum Kind
    {
        Cut,
        Flip,
        Insert,
        NotUtf8,
        Nul,
        Token,
        Edge,
        KindCount,
    };

    static constexpr std::uint32_t Seed = 16;
    /// Either bound ends a run, so that it stays short under the sanitizers on a slow machine.
    static constexpr std::chrono::seconds Time{40};

    Mutations(std::vector<std::string> tokens, std::vector<Field> fields = {})
        : _tokens(std::move(tokens)), _fields(std::move(fields))
    {}

    /// One to three spoilings of `sound`.
    std::string Spoil(const std::string& sound)
    {
        std::string bytes = sound;
        const int count = Pick(1, 3);
        for (int step = 0; step < count; ++step)
            SpoilOnce(bytes, static_cast<Kind>(Pick(0, _fields.empty() ? Edge - 1 : Edge)));
        return bytes;
    }

    /// Calls `check(bytes, number)` for each of at most `count` spoilt files, round the seeds in turn, until the
    /// time is up; answers how many were tried.
    template <typename Check>
    int Run(const std::vector<std::string>& seeds, int count, Check check)
    {
        const auto end = std::chrono::steady_clock::now() + Time;
        int number = 0;
        for (; number < count && std::chrono::steady_clock::now() < end && !testing::Test::HasFailure(); ++number)
            check(Spoil(seeds[static_cast<std::size_t>(number) % seeds.size()]), number);
        return number;
    }

    /// Written as it stands, without the care of a save: the readers are what is tested.
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    }

    /// Whether a text file that was read holds UTF-8 without NULs: each code point is decoded, and must be one that
    /// takes no fewer bytes and is no surrogate.
    static bool IsSoundText(std::string_view bytes)
    {
        for (std::size_t at = 0; at < bytes.size();) {
            const auto lead = static_cast<unsigned char>(bytes[at]);
            const int length = lead < 0x80         ? 1
                               : lead >> 5 == 0x6  ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 0;
            if (lead == 0 || length == 0 || at + std::size_t(length) > bytes.size())
                return false;
            std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
            for (int i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(bytes[at + std::size_t(i)]);
                if (next >> 6 != 0x2)
                    return false;
                point = point << 6 | (next & 0x3F);
            }
            const int shortest = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
            if (shortest != length || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
                return false;
            at += std::size_t(length);
        }
        return true;
    }

    static void Tell(const char* reader, int tried, int refused)
    {
        std::printf("%s: %d spoilt files, %d refused by name, %d read\n", reader, tried, refused, tried - refused);
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution(low, high)(_random); }
    std::size_t Position(const std::string& bytes) { return static_cast<std::size_t>(Pick(0, int(bytes.size()))); }

    void SpoilOnce(std::string& bytes, Kind kind)
    {
        static const std::array<std::string, 9> notUtf8 = {
            "\x80", "\xC0\xAF", "\xC3", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFE", "\xFF\xFE", "\xF8\x88",
        };
        const std::size_t at = Position(bytes);
        switch (kind) {
        case Cut: bytes.resize(at); break;
        case Flip:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << Pick(0, 7)));
            break;
        case Insert: bytes.insert(at, 1, static_cast<char>(Pick(0, 255))); break;
        case NotUtf8: bytes.insert(at, notUtf8[static_cast<std::size_t>(Pick(0, int(notUtf8.size()) - 1))]); break;
        case Nul: bytes.insert(at, 1, '\0'); break;
        case Token: bytes.insert(at, _tokens[static_cast<std::size_t>(Pick(0, int(_tokens.size()) - 1))]); break;
        case Edge: SetEdgeValue(bytes, _fields[static_cast<std::size_t>(Pick(0, int(_fields.size()) - 1))]); break;
        case KindCount: break;
        }
    }

    void SetEdgeValue(std::string& bytes, const Field& field)
    {
        static constexpr std::array<std::uint32_t, 12> edges = {
            0, 1, 2, 3, 4, 8, 16, 4096, 4097, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
        };
        const std::uint32_t value = edges[static_cast<std::size_t>(Pick(0, int(edges.size()) - 1))];
        for (int i = 0; i < field.size && field.offset + std::size_t(field.size) <= bytes.size(); ++i) {
            const int shift = 8 * (field.bigEndian ? field.size - 1 - i : i);
            bytes[field.offset + std::size_t(i)] = static_cast<char>((value >> shift) & 0xFF);
        }
    }

    std::vector<std::string> _tokens;
    std::vector<Field> _fields;
    std::mt19937 _random{Seed};
};
