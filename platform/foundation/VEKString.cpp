/*
 * Counts the positions of a UTF-8 text in characters while the storage counts bytes: ByteOffset
 * turns a position into an offset, and CountCharacters turns an offset back.
 */
#include <foundation/VEKString.h>

#include <algorithm>

namespace {

bool StartsCharacter(char byte)
{
    // Bytes of the form 10xxxxxx continue a character, so the two bytes of "é", C3 A9, count as
    // one.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

int CountCharacters(std::string_view bytes)
{
    return static_cast<int>(std::ranges::count_if(bytes, StartsCharacter));
}

/// Where the character of that position starts; the end when there are fewer.
std::size_t ByteOffset(std::string_view bytes, int position)
{
    // In "aéb" position 2 is offset 3; a negative position gives 0.
    for (std::size_t offset = 0; offset < bytes.size(); ++offset)
        if (StartsCharacter(bytes[offset]) && position-- <= 0)
            return offset;
    return bytes.size();
}

} // namespace

VEKUnicodeString VEKUnicodeString::FromNumber(int number)
{
    return std::to_string(number);
}

int VEKUnicodeString::GetLengthInChar() const
{
    return CountCharacters(Str());
}

int VEKUnicodeString::SearchSubString(const VEKUnicodeString& wanted, int from) const
{
    const std::string_view bytes = Str();
    const std::size_t found = bytes.find(wanted.Str(), ByteOffset(bytes, from));
    return found == std::string_view::npos ? -1 : CountCharacters(bytes.substr(0, found));
}

VEKUnicodeString VEKUnicodeString::SubString(int first, int count) const
{
    const std::string_view rest = std::string_view(Str()).substr(ByteOffset(Str(), first));
    return VEKUnicodeString(count < 0 ? rest : rest.substr(0, ByteOffset(rest, count)));
}

void VEKUnicodeString::ReplaceAll(const VEKUnicodeString& old, const VEKUnicodeString& replacement)
{
    // An empty text is found everywhere, and the loop below would not end.
    if (old.IsEmpty())
        return;
    std::string bytes = Str();
    // Goes on after the inserted text, so replacing "a" by "aa" ends.
    for (std::size_t at = bytes.find(old.Str()); at != std::string::npos;
         at = bytes.find(old.Str(), at + replacement.Str().size()))
        bytes.replace(at, old.Str().size(), replacement.Str());
    *this = std::move(bytes);
}
