/*
 * Reads a byte string into a tree of elements that own their text, by recursive descent with one
 * cursor. The entry point settles the byte order mark and line ends first, then takes the
 * declaration, the comments and instructions around the root, and the root itself, in document
 * order. The helpers share the cursor: each moves it past what it has read, so the order of the
 * calls is the grammar. A failure anywhere is passed up as false or nothing and ends the whole
 * reading, so there is no partial tree.
 */
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A small XML reader of its own, to check the platform's readers against: what a file holds as XML reads it. It
/// refuses what is not well-formed XML or has no use in the platform's formats (a document type, an entity of one's
/// own, a declaration of an encoding other than UTF-8), and is lenient where XML is strict to no purpose here (a
/// "--" in a comment, a control character).
class SmallXml
{
public:
    struct Element
    {
        std::string name;
        /// As XML gives them: references replaced, and each white space character of the file made a space.
        std::vector<std::pair<std::string, std::string>> attributes;
        // A vector may hold the type that is still being defined, so the tree needs no pointers.
        std::vector<Element> children;
        /// All the character data and CDATA sections, joined.
        std::string text;

        // The pointer leads into this element and holds only while its attributes stay unchanged.
        // Null means absent, which differs from an empty value.
        const std::string* Attribute(std::string_view attributeName) const
        {
            for (const auto& [key, value] : attributes)
                if (key == attributeName)
                    return &value;
            return nullptr;
        }
    };

    /// The root element; nothing when the bytes are no well-formed document of one root.
    static std::optional<Element> Parse(std::string_view bytes)
    {
        // The byte order mark must go first, or the declaration would not be found at the very
        // start.
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.remove_prefix(3);
        // Lets the declaration name ASCII as well, since pure ASCII bytes read the same as UTF-8.
        const bool isAscii = std::ranges::all_of(bytes, [](unsigned char c) { return c < 0x80; });
        std::string lines; // Line ends are made \n before anything else is read.
        // The \r of a \r\n pair is dropped and a lone one becomes \n, so "a\r\nb\rc" turns into
        // "a\nb\nc". A \r written as &#13; is still a reference here and survives.
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
                continue;
            lines += bytes[at] == '\r' ? '\n' : bytes[at];
        }
        // The reader only views `lines`, which must outlive it; the elements copy what they keep.
        SmallXml reader(lines);
        // The character after "<?xml" decides: "<?xml-stylesheet" is no declaration and is left to
        // Misc as an instruction. The size is tested before that character is read.
        if (reader.Rest().starts_with("<?xml") && reader.Rest().size() > 5 &&
            (IsSpace(reader.Rest()[5]) || reader.Rest().substr(5).starts_with("?>")) && !reader.Declaration(isAscii))
            return std::nullopt;
        std::optional<Element> root;
        // The short circuit runs these in document order. Text before the root, or a second root
        // after it, stops the reading and is refused.
        if (!reader.Misc() || !reader.Rest().starts_with('<') || !(root = reader.ReadElement()) || !reader.Misc() ||
            !reader.Rest().empty())
            return std::nullopt;
        return root;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool IsBlank(std::string_view text) { return std::ranges::all_of(text, IsSpace); }

private:
    explicit SmallXml(std::string_view bytes) : _bytes(bytes) {}

    std::string_view Rest() const { return _bytes.substr(_at); }
    // Moves the cursor only on a match, so that callers can try one alternative after another.
    bool Take(std::string_view what)
    {
        if (!Rest().starts_with(what))
            return false;
        _at += what.size();
        return true;
    }
    // Answers whether there was any white space, for the places where XML demands some.
    bool SkipSpace()
    {
        const std::size_t start = _at;
        while (_at < _bytes.size() && IsSpace(_bytes[_at]))
            ++_at;
        return _at > start;
    }
    /// Skips to past `end`; fails when it never comes.
    bool SkipPast(std::string_view end, std::string* oSkipped = nullptr)
    {
        // The search starts after the opening that was already taken, so "<!-->" does not close
        // itself.
        const std::size_t found = _bytes.find(end, _at);
        if (found == std::string_view::npos)
            return false;
        if (oSkipped)
            *oSkipped = std::string(_bytes.substr(_at, found - _at));
        _at = found + end.size();
        return true;
    }

    // Every byte from 0x80 up counts as a name character, so that names in UTF-8 pass without
    // being decoded.
    static bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
    static bool IsNameChar(unsigned char c) { return IsNameStart(c) || std::isdigit(c) || c == '.' || c == '-'; }
    std::optional<std::string> Name()
    {
        if (_at >= _bytes.size() || !IsNameStart(static_cast<unsigned char>(_bytes[_at])))
            return std::nullopt;
        const std::size_t start = _at;
        while (_at < _bytes.size() && IsNameChar(static_cast<unsigned char>(_bytes[_at])))
            ++_at;
        return std::string(_bytes.substr(start, _at - start));
    }

    // The caller has ruled out surrogates and points past 0x10FFFF. For example 0x20AC takes three
    // bytes: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
    static void AppendUtf8(std::string& text, std::uint32_t point)
    {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | point >> 6);
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | point >> 12);
            text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | point >> 18);
            text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }

    /// At an &: appends what the reference stands for.
    bool Reference(std::string& text)
    {
        // The semicolon is part of each match, so "&lt" without it is refused, as is an entity
        // with another name.
        constexpr std::pair<std::string_view, char> Entities[] = {
            {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
        for (const auto& [entity, meaning] : Entities)
            if (Take(entity)) {
                text += meaning;
                return true;
            }
        if (!Take("&#"))
            return false;
        const bool isHexadecimal = Take("x");
        std::uint32_t point = 0;
        int digits = 0;
        for (; _at < _bytes.size() && _bytes[_at] != ';'; ++_at, ++digits) {
            const auto c = static_cast<unsigned char>(_bytes[_at]);
            const int digit = std::isdigit(c)                          ? c - '0'
                              : isHexadecimal && std::isxdigit(c) != 0 ? std::tolower(c) - 'a' + 10
                                                                       : -1;
            // Tested before the multiplication, so that a long row of digits cannot wrap round:
            // 0x10FFFF times 16 plus 15 still fits in 32 bits.
            if (digit < 0 || point > 0x10FFFF)
                return false;
            // "&#x41;" gives 4, then 4 * 16 + 1 = 65, the letter A.
            point = point * (isHexadecimal ? 16 : 10) + static_cast<std::uint32_t>(digit);
        }
        // The count of digits tells "&#;" from a reference to zero; both are refused.
        if (digits == 0 || !Take(";") || point == 0 || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        AppendUtf8(text, point);
        return true;
    }

    /// Comments, processing instructions and white space, outside the root.
    bool Misc()
    {
        for (;;) {
            SkipSpace();
            if (Take("<!--")) {
                if (!SkipPast("-->"))
                    return false;
            } else if (Rest().starts_with("<?")) {
                if (!Instruction())
                    return false;
            } else {
                // Anything else is left unread for the caller to judge, so true does not mean that
                // the end was reached.
                return true;
            }
        }
    }

    bool Instruction()
    {
        Take("<?");
        const std::optional<std::string> target = Name();
        // The target "xml" is reserved in any case of letters, which also refuses a declaration
        // that is not at the very start.
        if (!target || (target->size() == 3 && std::tolower((*target)[0]) == 'x' && std::tolower((*target)[1]) == 'm' &&
                        std::tolower((*target)[2]) == 'l'))
            return false;
        // The target must be followed by the end or by white space.
        return (Rest().starts_with("?>") || SkipSpace()) && SkipPast("?>");
    }

    bool Declaration(bool isAscii)
    {
        Take("<?xml");
        std::vector<std::pair<std::string, std::string>> attributes;
        // Without white space before the next attribute the loop ends, and the missing "?>" then
        // refuses the declaration.
        while (SkipSpace() && !Rest().starts_with("?>")) {
            std::optional<std::string> name = Name();
            std::string value;
            if (!name || !Value(value))
                return false;
            attributes.emplace_back(*name, value);
        }
        if (!Take("?>"))
            return false;
        std::size_t next = 0;
        // Goes on only when the next attribute has this name. Asking in the fixed order therefore
        // leaves `next` short of the end when one is unknown, repeated or out of place.
        const auto take = [&](std::string_view name) -> const std::string* {
            return next < attributes.size() && attributes[next].first == name ? &attributes[next++].second : nullptr;
        };
        const std::string* version = take("version");
        const std::string* encoding = take("encoding");
        const std::string* standalone = take("standalone");
        // Takes "1." and at least one digit: "1.0" and "1.12" pass, "1." and "2.0" do not.
        if (!version || next != attributes.size() || version->size() < 3 || !version->starts_with("1.") ||
            !std::ranges::all_of(version->substr(2), [](unsigned char c) { return std::isdigit(c) != 0; }))
            return false;
        if (standalone && *standalone != "yes" && *standalone != "no")
            return false;
        std::string upper = encoding ? *encoding : "UTF-8";
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
        // No encoding means UTF-8, and the comparison ignores case.
        return upper == "UTF-8" || (isAscii && (upper == "US-ASCII" || upper == "ASCII"));
    }

    /// `= "value"`, normalised as XML normalises an attribute's value.
    bool Value(std::string& oValue)
    {
        SkipSpace();
        if (!Take("="))
            return false;
        SkipSpace();
        if (_at >= _bytes.size() || (_bytes[_at] != '"' && _bytes[_at] != '\''))
            return false;
        const char quote = _bytes[_at++];
        while (_at < _bytes.size() && _bytes[_at] != quote) {
            const char c = _bytes[_at];
            // A bare < is refused in a value; it has to come as a reference.
            if (c == '<')
                return false;
            if (c == '&') {
                if (!Reference(oValue))
                    return false;
                // Skips the replacement of white space below: "&#10;" stays a line end, while a
                // line end typed in the value becomes a space.
                continue;
            }
            oValue += IsSpace(c) ? ' ' : c;
            ++_at;
        }
        // Fails at the end of the bytes, so an unclosed value is refused. The other kind of quote
        // may stand inside.
        return Take(std::string_view(&quote, 1));
    }

    std::optional<Element> ReadElement()
    {
        Take("<");
        Element element;
        std::optional<std::string> name = Name();
        if (!name)
            return std::nullopt;
        element.name = *name;
        for (;;) {
            // Remembered because it is needed only if an attribute follows: "<a />" and "<a/>"
            // both pass, but two attributes without a space between them do not.
            const bool spaced = SkipSpace();
            if (Take("/>"))
                return element;
            if (Take(">"))
                break;
            std::optional<std::string> attribute = Name();
            std::string value;
            // The lookup finds an attribute given twice, which is refused.
            if (!spaced || !attribute || !Value(value) || element.Attribute(*attribute))
                return std::nullopt;
            element.attributes.emplace_back(*attribute, value);
        }
        for (;;) {
            if (_at >= _bytes.size())
                return std::nullopt;
            // The longer openings are tried before the shorter ones that they begin with: "</",
            // comments and CDATA first, then any other "<!" is refused, and a plain "<" starts a
            // child.
            if (Take("</")) {
                const std::optional<std::string> end = Name();
                SkipSpace();
                if (!end || *end != element.name || !Take(">"))
                    return std::nullopt;
                return element;
            }
            if (Take("<!--")) {
                if (!SkipPast("-->"))
                    return std::nullopt;
            } else if (Take("<![CDATA[")) {
                std::string data;
                if (!SkipPast("]]>", &data))
                    return std::nullopt;
                // Added as it stands, so "&amp;" in a CDATA section stays five characters.
                element.text += data;
            } else if (Rest().starts_with("<?")) {
                if (!Instruction())
                    return std::nullopt;
            } else if (Rest().starts_with("<!")) {
                return std::nullopt;
            } else if (Rest().starts_with('<')) {
                // The child moves the same cursor to past its end tag, and this loop goes on from
                // there. Text on both sides is joined: "a<b/>c" gives "ac" and one child.
                std::optional<Element> child = ReadElement();
                if (!child)
                    return std::nullopt;
                element.children.push_back(std::move(*child));
            } else if (Rest().starts_with('&')) {
                if (!Reference(element.text))
                    return std::nullopt;
            } else {
                element.text += _bytes[_at++];
            }
        }
    }

    // Not owned; the bytes must live as long as the reader.
    std::string_view _bytes;
    // Never beyond the size of `_bytes`, which Rest relies on.
    std::size_t _at = 0;
};
