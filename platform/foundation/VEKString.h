#pragma once

#include <foundation/Export.h>

#include <iosfwd>
#include <string>
#include <string_view>

/// What the two string classes share: a value that holds its bytes. A null pointer makes an empty text.
template <class Text>
class VEKBasicText
{
public:
    VEKBasicText() = default;
    VEKBasicText(const char* text) : _bytes(text ? text : "") {}
    VEKBasicText(std::string text) : _bytes(std::move(text)) {}
    explicit VEKBasicText(std::string_view text) : _bytes(text) {}

    const std::string& Str() const { return _bytes; }
    const char* CStr() const { return _bytes.c_str(); }
    bool IsEmpty() const { return _bytes.empty(); }

    Text& operator+=(const Text& other)
    {
        _bytes += other._bytes;
        return static_cast<Text&>(*this);
    }
    friend Text operator+(Text left, const Text& right) { return std::move(left += right); }
    friend bool operator==(const Text& left, const Text& right) { return left._bytes == right._bytes; }
    friend bool operator<(const Text& left, const Text& right) { return left._bytes < right._bytes; }
    friend std::ostream& operator<<(std::ostream& stream, const Text& text) { return stream << text._bytes; }

private:
    std::string _bytes;
};

/// An 8-bit string: a name, a key or an identifier.
class VEKString : public VEKBasicText<VEKString>
{
public:
    using VEKBasicText::VEKBasicText;

    int GetLengthInChar() const { return static_cast<int>(Str().size()); }

    /// Answers 1 for equal texts and 0 for different ones.
    int CompareByCase(const VEKString& other) const { return *this == other ? 1 : 0; }
};

/// A text for the user, kept as UTF-8. Lengths and positions count characters, from 0.
class VEK_API VEKUnicodeString : public VEKBasicText<VEKUnicodeString>
{
public:
    using VEKBasicText::VEKBasicText;

    static VEKUnicodeString FromNumber(int number);

    int GetLengthInChar() const;

    /// Answers 1 for equal texts and 0 for different ones.
    int Compare(const VEKUnicodeString& other) const { return *this == other ? 1 : 0; }

    /// The position of the first occurrence at or after `from`, or -1.
    int SearchSubString(const VEKUnicodeString& wanted, int from = 0) const;

    /// At most `count` characters from `first` on; all that are left when the count is negative.
    VEKUnicodeString SubString(int first, int count = -1) const;

    void ReplaceAll(const VEKUnicodeString& old, const VEKUnicodeString& replacement);
};
