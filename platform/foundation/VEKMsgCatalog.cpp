#include <foundation/VEKMsgCatalog.h>

#include <foundation/Files.h>

#include <cstdio>
#include <unordered_map>

namespace {

struct Catalog
{
    std::unordered_map<std::string, VEKUnicodeString> texts;
    std::string failure;
};

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::optional<std::string> Unquote(std::string_view quoted)
{
    constexpr std::string_view escapes = "nt\"\\";
    constexpr std::string_view meanings = "\n\t\"\\";
    if (!quoted.starts_with('"'))
        return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i < quoted.size(); ++i) {
        if (quoted[i] == '"')
            return i + 1 == quoted.size() ? std::optional(text) : std::nullopt;
        if (quoted[i] != '\\') {
            text += quoted[i];
            continue;
        }
        const std::size_t escape = ++i < quoted.size() ? escapes.find(quoted[i]) : std::string_view::npos;
        if (escape == std::string_view::npos)
            return std::nullopt;
        text += meanings[escape];
    }
    return std::nullopt;
}

enum class Line
{
    Sound,
    Malformed,
    Repeated,
};

std::string_view KeyOf(std::string_view line)
{
    return Trim(line.substr(0, line.find('=')));
}

Line ReadLine(std::string_view line, Catalog& catalog)
{
    if (line.empty() || line.starts_with('#'))
        return Line::Sound;
    const std::size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos)
        return Line::Malformed;
    std::optional<std::string> text = Unquote(Trim(line.substr(equals + 1)));
    if (!text)
        return Line::Malformed;
    // A second text for a key would win without a word, and its first one be lost.
    const bool added = catalog.texts.try_emplace(std::string(KeyOf(line)), std::move(*text)).second;
    return added ? Line::Sound : Line::Repeated;
}

/// Told on standard error too, since a caller sees only the default texts.
Catalog Refuse(const std::string& failure)
{
    std::fprintf(stderr, "%s\n", failure.c_str());
    return {{}, failure};
}

Catalog Read(const std::string& name)
{
    const std::string fileName = name + ".catalog";
    std::string path = VEKFindResource("catalogs", fileName);
    if (path.empty())
        path = VEKFindResourceEntry("catalogs", fileName);
    if (path.empty())
        return {{}, "The catalog " + fileName + " is not found."};
    std::string reason;
    const std::optional<std::string> bytes = VEKReadFile(path, reason);
    if (!bytes)
        return Refuse(path + ": " + reason);
    if (const std::optional<VEKTextFault> fault = VEKFindTextFault(*bytes))
        return Refuse(path + ":" + std::to_string(VEKLineAt(*bytes, fault->offset)) + ": " + fault->reason);

    Catalog catalog;
    std::string_view rest = *bytes;
    // The mark of order that some editors put first is no part of the first key.
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const std::string where = path + ":" + std::to_string(number) + ": ";
        switch (ReadLine(Trim(line), catalog)) {
        case Line::Sound: break;
        case Line::Malformed: return Refuse(where + "expected Key = \"text\"");
        case Line::Repeated: return Refuse(where + "the key " + std::string(KeyOf(Trim(line))) + " is given twice");
        }
    }
    return catalog;
}

const Catalog& CatalogNamed(const std::string& name)
{
    // Never destroyed: the texts are borrowed, also by objects that end with the process.
    static auto& catalogs = *new std::unordered_map<std::string, Catalog>;
    const auto found = catalogs.find(name);
    return found != catalogs.end() ? found->second : catalogs.emplace(name, Read(name)).first->second;
}

/// One pass, so that a parameter which itself holds "{2}" stays as it is.
std::string Substitute(std::string_view text, const VEKListValVEKUnicodeString& parameters)
{
    std::string result;
    while (!text.empty()) {
        const bool isPlaceholder =
            text.size() >= 3 && text[0] == '{' && text[1] >= '1' && text[1] <= '9' && text[2] == '}';
        if (!isPlaceholder)
            result += text[0];
        else if (const int position = text[1] - '0'; parameters.HasPosition(position))
            result += parameters[position].Str();
        text.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

} // namespace

const VEKUnicodeString* VEKMsgCatalog::Find(const VEKString& catalog, const VEKString& key)
{
    const auto& texts = CatalogNamed(catalog.Str()).texts;
    const auto found = texts.find(key.Str());
    return found == texts.end() ? nullptr : &found->second;
}

VEKUnicodeString VEKMsgCatalog::BuildMessage(const VEKString& catalog, const VEKString& key,
                                             const VEKListValVEKUnicodeString& parameters,
                                             const VEKUnicodeString& defaultText)
{
    const VEKUnicodeString* text = Find(catalog, key);
    return text ? VEKUnicodeString(Substitute(text->Str(), parameters)) : defaultText;
}

HRESULT VEKMsgCatalog::Load(const VEKString& catalog, VEKUnicodeString& oDiagnostic)
{
    oDiagnostic = CatalogNamed(catalog.Str()).failure;
    return oDiagnostic.IsEmpty() ? S_OK : E_FAIL;
}
