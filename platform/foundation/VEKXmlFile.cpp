/*
 * Reads an XML file more strictly than the parser does, and writes one back. Read checks the raw
 * bytes first, then parses them, then walks the nodes for what the parser lets pass: misnamed
 * instructions, a misplaced declaration, a second root, doubtful attributes. The bytes are kept
 * beside the parsed content, because node offsets are turned into line numbers through them. Each
 * refusal ends in Tell, which stores and prints the message and answers a failure. For writing,
 * Start gives an empty root to fill, and Write saves it.
 */
#include <foundation/VEKXmlFile.h>

#include <foundation/Files.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

namespace {

constexpr unsigned GreatestCodePoint = 0x10FFFF;
constexpr unsigned FirstSurrogate = 0xD800;
constexpr unsigned LastSurrogate = 0xDFFF;

// The four characters that XML itself counts as white space.
constexpr std::string_view Blanks = " \t\r\n";

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(Blanks) == std::string_view::npos;
}

bool IsText(pugi::xml_node node)
{
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// The offset counts from the start of the text that was examined, so FindBadReference puts its own
// position in place of the 0 from CheckCharacterReference.
struct Fault
{
    std::size_t offset;
    const char* reason;
};

/// A character reference to a character that XML has not (a NUL, a surrogate, or one past U+10FFFF): the parser
/// would take a NUL for the end of the text, and write the others as bytes that are not UTF-8.
std::optional<Fault> CheckCharacterReference(std::string_view reference)
{
    // Digits start after "&#x" or "&#": "&#x41;" and "&#65;" both give 65.
    const bool isHexadecimal = reference.starts_with("&#x");
    const char* digits = reference.data() + (isHexadecimal ? 3 : 2);
    const char* end = reference.data() + reference.size();
    unsigned long codePoint = 0;
    // A number too great for the type still moves stop past its digits. The test for ';' therefore
    // passes, and the error is reported below as a character that XML has not, rather than as a
    // broken reference.
    const auto [stop, error] = std::from_chars(digits, end, codePoint, isHexadecimal ? 16 : 10);
    if (stop == digits || stop == end || *stop != ';')
        return Fault{0, "has an & that starts no reference"};
    if (error != std::errc() || codePoint == 0 || codePoint > GreatestCodePoint ||
        (codePoint >= FirstSurrogate && codePoint <= LastSurrogate))
        return Fault{0, "refers to a character that XML has not"};
    return std::nullopt;
}

/// The first & that starts no reference that XML knows. The parser would keep it as it stands, and so read
/// "&name;" of an entity it does not know as text. Comments, CDATA sections and processing instructions are taken as
/// they stand.
std::optional<Fault> FindBadReference(std::string_view bytes)
{
    constexpr std::pair<std::string_view, std::string_view> Verbatim[] = {
        {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
    constexpr std::string_view Entities[] = {"&lt;", "&gt;", "&amp;", "&apos;", "&quot;"};
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Moves to the closing mark, which holds no &, so the outer loop simply goes on from
        // there. The search begins past the opening, so that "<!-->" is not closed by its own
        // dashes. Without a closing mark the rest is passed over, and the parser is left to judge
        // it.
        for (const auto& [opening, closing] : Verbatim)
            if (bytes.substr(at).starts_with(opening))
                at = std::min(bytes.find(closing, at + opening.size()), bytes.size());
        const std::string_view rest = bytes.substr(std::min(at, bytes.size()));
        if (!rest.starts_with('&'))
            continue;
        if (rest.starts_with("&#")) {
            if (std::optional<Fault> fault = CheckCharacterReference(rest))
                return Fault{at, fault->reason};
        } else if (std::ranges::none_of(Entities, [&](std::string_view entity) { return rest.starts_with(entity); })) {
            return Fault{at, "has an & that starts no reference that XML knows"};
        }
    }
    return std::nullopt;
}

} // namespace

VEKXmlFile::VEKXmlFile(std::string path, const char* rootName, std::string& diagnostic)
    : _path(std::move(path)), _rootName(rootName), _diagnostic(diagnostic)
{}

bool VEKXmlFile::Exists() const
{
    return VEKIsThere(_path);
}

pugi::xml_node VEKXmlFile::Read()
{
    std::string reason;
    std::optional<std::string> bytes = VEKReadFile(_path, reason);
    if (!bytes) {
        Fail(reason);
        return {};
    }
    // Kept before any check, since each failure below works out its line from these bytes.
    _bytes = std::move(*bytes);
    const auto failAt = [this](std::size_t offset, const std::string& why) {
        FailAtLine(VEKLineAt(_bytes, offset), why);
        return pugi::xml_node();
    };
    if (const std::optional<VEKTextFault> fault = VEKFindTextFault(_bytes))
        return failAt(fault->offset, fault->reason);
    // Has to come before parsing, which replaces references by their characters and leaves no
    // trace of how they were written.
    if (const std::optional<Fault> fault = FindBadReference(_bytes))
        return failAt(fault->offset, fault->reason);
    // The parser works on a copy, so the bytes stay as they stood in the file. Blank text is kept,
    // or a value made of spaces would be lost. Declarations and instructions are kept so that they
    // can be checked. As a fragment, a document with stray text or no root gets through the parser
    // and is refused below with a reason of our own.
    const pugi::xml_parse_result parsed = _content.load_buffer(
        _bytes.data(), _bytes.size(),
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment | pugi::parse_declaration | pugi::parse_pi,
        pugi::encoding_utf8);
    if (!parsed)
        return failAt(static_cast<std::size_t>(parsed.offset), parsed.description());
    // An instruction named xml, whatever the case, is a declaration misspelt or out of place.
    const pugi::xml_node misnamed = _content.find_node([](pugi::xml_node node) {
        const std::string_view name = node.name();
        // The parser takes any of them for a declaration.
        return (node.type() == pugi::node_declaration && name != "xml") ||
               (node.type() == pugi::node_pi && name.size() == 3 && std::tolower(name[0]) == 'x' &&
                std::tolower(name[1]) == 'm' && std::tolower(name[2]) == 'l');
    });
    if (misnamed) {
        Refuse(misnamed, "has an instruction named " + std::string(misnamed.name()) + ", which XML keeps for itself");
        return {};
    }

    // The parser, taking a fragment, does not insist on a single root; this loop does.
    pugi::xml_node root;
    for (const pugi::xml_node node : _content.children()) {
        // Instructions are read only so that one which is malformed is refused.
        if ((IsText(node) && IsBlank(node.value())) || node.type() == pugi::node_pi)
            continue;
        if (node.type() == pugi::node_declaration) {
            if (!IsSoundDeclaration(node))
                return {};
            continue;
        }
        if (node.type() != pugi::node_element) {
            Refuse(node, "holds text outside its root element");
            return {};
        }
        if (root) {
            Refuse(node, "holds a second root element, <" + std::string(node.name()) + ">");
            return {};
        }
        root = node;
    }
    // An empty file ends here too, as does one whose root has another name.
    if (!root || std::string_view(root.name()) != _rootName) {
        Fail(std::string("has no root element ") + _rootName);
        return {};
    }
    return HasSoundAttributes(root) ? root : pugi::xml_node();
}

/// The parser takes the first of two attributes of one name, and a < in an attribute's value as it stands.
bool VEKXmlFile::HasSoundAttributes(pugi::xml_node root)
{
    // A list of elements still to visit instead of recursion, so deep nesting does not use up the
    // call stack.
    std::vector<pugi::xml_node> elements = {root};
    while (!elements.empty()) {
        const pugi::xml_node element = elements.back();
        elements.pop_back();
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (!names.insert(attribute.name()).second)
                return SUCCEEDED(Refuse(element, "<" + std::string(element.name()) + "> has the attribute " +
                                                     attribute.name() + " twice"));
            // The value starts where it stood in the file: unescaping only draws its end nearer.
            const std::ptrdiff_t start = element.offset_debug() + (attribute.value() - element.name());
            const auto offset = static_cast<std::size_t>(start);
            // The raw bytes are searched up to the closing quote, because in the parsed value a
            // proper "&lt;" has already become a <. In <a b="1"> at the start of a file the name
            // is at 1 and the value 5 further, at 6; the quote at 5 confirms that a value starts
            // there.
            if (start > 0 && offset < _bytes.size() && (_bytes[offset - 1] == '"' || _bytes[offset - 1] == '\'') &&
                _bytes.substr(offset, _bytes.find(_bytes[offset - 1], offset) - offset).find('<') != std::string::npos)
                return SUCCEEDED(Refuse(element, "<" + std::string(element.name()) + "> has a < in the value of " +
                                                     attribute.name()));
        }
        for (const pugi::xml_node child : element.children())
            if (child.type() == pugi::node_element)
                elements.push_back(child);
    }
    return true;
}

bool VEKXmlFile::IsSoundDeclaration(pugi::xml_node declaration)
{
    const std::ptrdiff_t start = _bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0; // The parser passes over a mark of order.
    // The offset is that of the name, past "<?": 2 in a plain file, 5 after a mark of byte order.
    if (declaration != _content.first_child() || declaration.offset_debug() != start + 2)
        return SUCCEEDED(Refuse(declaration, "has an XML declaration that is not at its start"));
    if (!HasOnly(declaration, {"version", "encoding", "standalone"}))
        return false;
    // In this order, and the version first of all.
    constexpr std::string_view Order[] = {"version", "encoding", "standalone"};
    // One past the place of the last attribute seen. Version then standalone moves it from 1 to 3,
    // and an encoding after them, at place 1, is refused. A repeated attribute falls below it as
    // well. HasOnly has run, so each name is found in the order.
    std::size_t next = 0;
    for (const pugi::xml_attribute attribute : declaration.attributes()) {
        const std::size_t place = static_cast<std::size_t>(std::ranges::find(Order, attribute.name()) - Order);
        if (place < next || (next == 0 && place != 0))
            return SUCCEEDED(Refuse(declaration, "has an XML declaration whose " + std::string(attribute.name()) +
                                                     " is out of place"));
        next = place + 1;
    }
    if (next == 0)
        return SUCCEEDED(Refuse(declaration, "has an XML declaration without a version"));
    // "1.0" and "1.1" pass; "1." and "2.0" do not.
    const std::string_view version = declaration.attribute("version").value();
    if (version.size() < 3 || !version.starts_with("1.") ||
        !std::ranges::all_of(version.substr(2), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return SUCCEEDED(Refuse(declaration, "declares the XML version \"" + std::string(version) + "\""));
    const pugi::xml_attribute standalone = declaration.attribute("standalone");
    if (standalone && std::string_view(standalone.value()) != "yes" && std::string_view(standalone.value()) != "no")
        return SUCCEEDED(Refuse(declaration, "declares standalone \"" + std::string(standalone.value()) +
                                                 "\", where only yes or no may stand"));
    // No encoding means UTF-8, and the comparison in capitals lets "utf-8" pass.
    std::string encoding = declaration.attribute("encoding").as_string("UTF-8");
    std::ranges::transform(encoding, encoding.begin(), [](unsigned char c) { return std::toupper(c); });
    // ASCII is UTF-8, as long as the file keeps to it.
    const bool isAscii = std::ranges::all_of(_bytes, [](unsigned char c) { return c < 0x80; });
    if (encoding != "UTF-8" && !((encoding == "US-ASCII" || encoding == "ASCII") && isAscii))
        return SUCCEEDED(Refuse(declaration, "declares the encoding " + encoding + ", where only UTF-8 is read"));
    return true;
}

// Drops whatever was read or built before, so nodes held from it are no longer valid.
pugi::xml_node VEKXmlFile::Start()
{
    _content.reset();
    return _content.append_child(_rootName);
}

HRESULT VEKXmlFile::Write()
{
    // A file that Read refuses, or whose root has another name, is never replaced. It is read
    // through a second object, since reading into this one would destroy the content about to be
    // saved.
    if (Exists() && !VEKXmlFile(_path, _rootName, _diagnostic).Read())
        return E_FAIL;
    std::ostringstream bytes;
    // Saved to memory first, so the file is not touched until the whole text is ready. The library
    // adds an XML declaration, as Start leaves none.
    _content.save(bytes, "  ");
    std::string reason;
    return VEKReplaceFile(_path, bytes.view(), reason) ? S_OK : Fail(reason);
}

HRESULT VEKXmlFile::Fail(const std::string& reason)
{
    return Tell(_path + ": " + reason);
}

HRESULT VEKXmlFile::Refuse(pugi::xml_node node, const std::string& reason)
{
    // Negative when the node has no place in parsed text; the message then names the file without
    // a line.
    std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0)
        return Fail(reason);
    if (IsText(node)) // Named where the text itself starts, past the line breaks before it.
        offset += static_cast<std::ptrdiff_t>(
            std::min(std::string_view(node.value()).find_first_not_of(Blanks), std::string_view(node.value()).size()));
    return FailAtLine(VEKLineAt(_bytes, static_cast<std::size_t>(offset)), reason);
}

HRESULT VEKXmlFile::FailAtLine(int line, const std::string& reason)
{
    return Tell(_path + ":" + std::to_string(line) + ": " + reason);
}

HRESULT VEKXmlFile::Tell(std::string diagnostic)
{
    // Replaces the message before it, so only the last stays in the diagnostic, while standard
    // error shows each.
    _diagnostic = std::move(diagnostic);
    std::fprintf(stderr, "%s\n", _diagnostic.c_str());
    return E_FAIL;
}

bool VEKXmlFile::HasOnly(pugi::xml_node element, std::initializer_list<std::string_view> attributes)
{
    // An empty list allows no attribute at all.
    for (const pugi::xml_attribute attribute : element.attributes())
        if (std::ranges::find(attributes, std::string_view(attribute.name())) == attributes.end())
            return SUCCEEDED(
                Refuse(element, "<" + std::string(element.name()) + "> has an unknown attribute " + attribute.name()));
    return true;
}

std::string VEKXmlFile::TextOf(pugi::xml_node element)
{
    // CDATA and instructions split a text into several nodes: a<![CDATA[b]]>c is joined to "abc".
    // Child elements are passed over in silence, so HoldsTextOnly should be asked first.
    std::string text;
    for (const pugi::xml_node child : element.children())
        if (IsText(child))
            text += child.value();
    return text;
}

bool VEKXmlFile::HoldsTextOnly(pugi::xml_node element)
{
    for (const pugi::xml_node child : element.children())
        if (!IsText(child) && child.type() != pugi::node_pi)
            return SUCCEEDED(Refuse(child, "<" + std::string(element.name()) + "> holds <" + child.name() +
                                               ">, where only text may stand"));
    return true;
}

bool VEKXmlFile::HoldsElementsOnly(pugi::xml_node element)
{
    // The line breaks and indentation between elements are text nodes too, and have to pass. Which
    // elements may stand here is left to the caller.
    for (const pugi::xml_node child : element.children())
        if (IsText(child) && !IsBlank(child.value()))
            return SUCCEEDED(Refuse(child, "<" + std::string(element.name()) + "> holds text between its elements"));
    return true;
}
