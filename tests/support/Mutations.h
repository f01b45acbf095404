#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

/// Spoils a sound file in the ways that a disk, an editor or a hand gets wrong: cuts, flipped, inserted and NUL
/// bytes, bytes that are not UTF-8, the tokens of the file's format, and edge values in its header's fields. Given the
/// words of an XML format, it also makes files that stay well-formed but may break the format's rules: an element
/// given twice or moved into another, an element or attribute renamed, an attribute's value changed or one added.
/// The same seed gives the same files everywhere, so that a failure can be played again; QUORLITH_MUTATION_SEED
/// plays another seed.
class Mutations
{
public:
    /// The names and values that an XML format knows, and some near them.
    struct Words
    {
        std::vector<std::string> elements;
        std::vector<std::string> attributes;
        std::vector<std::string> values;
    };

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
        // Those that keep an XML file well-formed.
        Duplicate,
        RenameElement,
        RenameAttribute,
        ChangeValue,
        AddAttribute,
        Move,
        KindCount,
    };

    static constexpr std::uint32_t Seed = 16;
    /// Either bound ends a run, so that it stays short under the sanitizers on a slow machine.
    static constexpr std::chrono::seconds Time{40};

    Mutations(std::vector<std::string> tokens, std::vector<Field> fields = {}, Words words = {})
        : _tokens(std::move(tokens)), _fields(std::move(fields)), _words(std::move(words))
    {
        if (const char* seed = std::getenv("QUORLITH_MUTATION_SEED"); seed && *seed)
            _random.seed(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)));
    }

    /// One to three spoilings of `sound`. Half the spoilt XML files are spoilt only in ways that keep them
    /// well-formed, since nearly all of the others are refused for that alone.
    std::string Spoil(const std::string& sound)
    {
        std::string bytes = sound;
        const int count = Pick(1, 3);
        const bool wellFormed = !_words.elements.empty() && Pick(0, 1) == 1;
        for (int step = 0; step < count; ++step) {
            const int lowest = wellFormed ? Duplicate : Cut;
            const int highest = _words.elements.empty() ? (_fields.empty() ? Edge - 1 : Edge) : KindCount - 1;
            const auto kind = static_cast<Kind>(Pick(lowest, highest));
            if (kind != Edge || !_fields.empty())
                SpoilOnce(bytes, kind);
        }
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
    /// Drawn without a distribution, whose results differ between standard libraries. The slight bias of a modulo
    /// does not matter here.
    int Pick(int low, int high)
    {
        return low + static_cast<int>(_random() % (static_cast<std::uint32_t>(high - low) + 1));
    }
    template <typename T>
    const T& PickOf(const std::vector<T>& among)
    {
        return among[static_cast<std::size_t>(Pick(0, int(among.size()) - 1))];
    }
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
        default: SpoilStructure(bytes, kind); break;
        }
    }

    /// Where an element stands: from its <, past the end of its start tag, from its end tag, past its end.
    struct Span
    {
        std::size_t begin;
        std::size_t nameEnd;
        std::size_t contentBegin;
        std::size_t contentEnd;
        std::size_t end;
        std::vector<std::pair<std::size_t, std::size_t>> attributeNames;
        std::vector<std::pair<std::size_t, std::size_t>> attributeValues;
    };

    /// The elements whose start and end are found, in a file that may well not be well-formed.
    static std::vector<Span> ElementsOf(const std::string& bytes)
    {
        std::vector<Span> elements;
        std::vector<std::pair<std::string, Span>> open;
        const auto isNameChar = [](char c) {
            return !std::isspace(static_cast<unsigned char>(c)) && c != '>' && c != '/' && c != '=' && c != '<';
        };
        for (std::size_t at = 0; at < bytes.size();) {
            const std::string_view rest = std::string_view(bytes).substr(at);
            if (rest.starts_with("<!") || rest.starts_with("<?")) {
                std::string_view closing = ">";
                for (const auto& [opening, ending] : {std::pair("<!--", "-->"), {"<![CDATA[", "]]>"}, {"<?", "?>"}})
                    if (rest.starts_with(opening))
                        closing = ending;
                const std::size_t skip = bytes.find(closing, at + 2);
                at = skip == std::string::npos ? bytes.size() : skip + closing.size();
                continue;
            }
            if (!rest.starts_with('<')) {
                ++at;
                continue;
            }
            const bool isEnd = rest.starts_with("</");
            std::size_t name = at + (isEnd ? 2 : 1);
            std::size_t nameEnd = name;
            while (nameEnd < bytes.size() && isNameChar(bytes[nameEnd]))
                ++nameEnd;
            Span span{at, nameEnd, 0, 0, 0, {}, {}};
            std::size_t close = nameEnd;
            for (char quote = 0; close < bytes.size() && (quote || bytes[close] != '>'); ++close) {
                if (quote && bytes[close] == quote) {
                    span.attributeValues.back().second = close - span.attributeValues.back().first;
                    quote = 0;
                } else if (!quote && (bytes[close] == '"' || bytes[close] == '\'')) {
                    quote = bytes[close];
                    span.attributeValues.emplace_back(close + 1, 0);
                } else if (!quote && isNameChar(bytes[close]) &&
                           std::isspace(static_cast<unsigned char>(bytes[close - 1]))) {
                    std::size_t end = close;
                    while (end < bytes.size() && isNameChar(bytes[end]) && bytes[end] != '"' && bytes[end] != '\'')
                        ++end;
                    span.attributeNames.emplace_back(close, end - close);
                }
            }
            if (close >= bytes.size())
                break;
            const std::string tagName = bytes.substr(name, nameEnd - name);
            if (isEnd) {
                const auto match =
                    std::find_if(open.rbegin(), open.rend(), [&](const auto& o) { return o.first == tagName; });
                if (match != open.rend()) {
                    Span opened = match->second;
                    open.erase(std::next(match).base(), open.end());
                    opened.contentEnd = at;
                    opened.end = close + 1;
                    elements.push_back(std::move(opened));
                }
            } else if (bytes[close - 1] == '/') {
                span.contentBegin = span.contentEnd = close + 1;
                span.end = close + 1;
                elements.push_back(std::move(span));
            } else {
                span.contentBegin = close + 1;
                open.emplace_back(tagName, std::move(span));
            }
            at = close + 1;
        }
        return elements;
    }

    void SpoilStructure(std::string& bytes, Kind kind)
    {
        const std::vector<Span> elements = ElementsOf(bytes);
        if (elements.empty())
            return;
        const Span& element = PickOf(elements);
        const std::size_t nameBegin = element.begin + 1;
        switch (kind) {
        case Duplicate: bytes.insert(element.end, bytes.substr(element.begin, element.end - element.begin)); break;
        case RenameElement: {
            const std::string& name = PickOf(_words.elements);
            if (element.contentEnd != element.end) // The end tag first, which stands further on.
                bytes.replace(element.contentEnd + 2, element.nameEnd - nameBegin, name);
            bytes.replace(nameBegin, element.nameEnd - nameBegin, name);
            break;
        }
        case RenameAttribute:
            if (!element.attributeNames.empty()) {
                const auto& [at, size] = PickOf(element.attributeNames);
                bytes.replace(at, size, PickOf(_words.attributes));
            }
            break;
        case ChangeValue:
            if (!element.attributeValues.empty()) {
                const auto& [at, size] = PickOf(element.attributeValues);
                bytes.replace(at, size, PickOf(_words.values));
            }
            break;
        case AddAttribute:
            bytes.insert(element.nameEnd, " " + PickOf(_words.attributes) + "=\"" + PickOf(_words.values) + "\"");
            break;
        case Move: {
            const Span& into = PickOf(elements);
            if (into.end == into.contentEnd || (into.begin >= element.begin && into.end <= element.end))
                break;
            const std::size_t at = Pick(0, 1) == 0 ? into.contentBegin : into.contentEnd;
            const std::string moved = bytes.substr(element.begin, element.end - element.begin);
            if (at > element.begin) {
                bytes.insert(at, moved);
                bytes.erase(element.begin, moved.size());
            } else {
                bytes.erase(element.begin, moved.size());
                bytes.insert(at, moved);
            }
            break;
        }
        default: break;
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
    Words _words;
    std::mt19937 _random{Seed};
};
