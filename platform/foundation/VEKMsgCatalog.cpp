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

bool ReadLine(std::string_view line, Catalog& catalog)
{
    if (line.empty() || line.starts_with('#'))
        return true;
    const std::size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos)
        return false;
    std::optional<std::string> text = Unquote(Trim(line.substr(equals + 1)));
    if (text)
        catalog.texts[std::string(Trim(line.substr(0, equals)))] = std::move(*text);
    return text.has_value();
}

Catalog Read(const std::string& name)
{
    const std::string path = VEKFindResource("catalogs", name + ".catalog");
    const std::optional<std::string> bytes = VEKReadFile(path);
    if (!bytes)
        return {{}, "The catalog " + name + ".catalog is not found."};

    Catalog catalog;
    std::string_view rest = *bytes;
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (!ReadLine(Trim(line), catalog)) {
            const std::string failure = path + ":" + std::to_string(number) + ": expected Key = \"text\"";
            std::fprintf(stderr, "%s\n", failure.c_str());
            return {{}, failure};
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
