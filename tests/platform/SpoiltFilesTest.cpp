// Each reader, fed spoilt files: it reads one as it stands or refuses it by name, and changes nothing on disk.

#include <foundation/Files.h>
#include <foundation/VEKMsgCatalog.h>
#include <foundation/VEKSettingInfo.h>
#include <foundation/VEKSettingRepository.h>
#include <host/PrivateSettings.h>
#include <scene/VEKPixelImage.h>
#include <support/Mutations.h>
#include <support/SmallXml.h>

#include <gmock/gmock.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include <unistd.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

// The number of trials asked of Run. The tests report and compare the count that Run answers, not
// this one.
constexpr int Count = 3000;

// Lists files and folders at every depth. The order of directory iteration is unspecified, so
// without the sort two listings of the same folder could compare unequal.
std::vector<fs::path> Entries(const fs::path& folder)
{
    std::vector<fs::path> entries(fs::recursive_directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

/// A setting as the rules let a file give it.
struct Setting
{
    // Numbers and texts are kept apart, so the order between a number and a text of one setting is
    // not recorded, only the order within each kind.
    std::vector<double> numbers;
    std::vector<std::string> texts;
    bool locked = false;
};
using Settings = std::map<std::string, Setting, std::less<>>;

/// The settings of a file, read as XML and the rules of setting files read it; nothing when it breaks one.
std::optional<Settings> SettingsIn(const std::string& bytes)
{
    // The bytes are checked before they are parsed, so the parser is never given text that is
    // already unsound.
    const std::optional<SmallXml::Element> root = Mutations::IsSoundText(bytes) ? SmallXml::Parse(bytes) : std::nullopt;
    if (!root || root->name != "settings" || !root->attributes.empty() || !SmallXml::IsBlank(root->text))
        return std::nullopt;
    Settings settings;
    for (const SmallXml::Element& element : root->children) {
        const std::string* name = element.Attribute("name");
        const std::string* locked = element.Attribute("locked");
        // The attribute count catches any attribute besides the two known ones: name, locked and
        // type make 3 where 1 + 1 = 2 is allowed. The null test on name must come before its uses.
        // A repeated name is refused rather than merged, and a setting without values is allowed.
        if (element.name != "setting" || !SmallXml::IsBlank(element.text) || !name || name->empty() ||
            settings.contains(*name) || element.attributes.size() != 1u + (locked ? 1 : 0) ||
            (locked && *locked != "true" && *locked != "false"))
            return std::nullopt;
        Setting& setting = settings[*name];
        setting.locked = locked && *locked == "true";
        for (const SmallXml::Element& value : element.children) {
            if (!value.attributes.empty() || !value.children.empty())
                return std::nullopt;
            if (value.name == "text") {
                // A text is kept with its surrounding blanks, unlike a number, which is trimmed
                // below.
                setting.texts.push_back(value.text);
                continue;
            }
            // Blanks around a number are allowed but from_chars does not skip them, so they are
            // cut first. For " 7 " both first and last are 1, and the range runs from offset 1 to
            // offset 2. For blank text both are npos, the range is empty, and the element is
            // refused.
            const std::size_t first = value.text.find_first_not_of(" \t\r\n");
            const std::size_t last = value.text.find_last_not_of(" \t\r\n");
            double number = 0;
            const char* end = value.text.data() + (last == std::string::npos ? 0 : last + 1);
            const char* start = value.text.data() + (first == std::string::npos ? 0 : first);
            const auto [stop, error] = std::from_chars(start, end, number);
            // Each condition catches something else: the name refuses elements such as value, stop
            // refuses leftovers as in "1 2", error refuses "1e999" as out of range, and isfinite
            // refuses "nan", which from_chars accepts.
            if (value.name != "number" || stop != end || error != std::errc() || start == end || !std::isfinite(number))
                return std::nullopt;
            setting.numbers.push_back(number);
        }
    }
    return settings;
}

/// The texts of a catalog, as its format reads them; nothing when it breaks a rule of the format.
std::optional<std::map<std::string, std::string>> TextsIn(std::string_view bytes)
{
    if (!Mutations::IsSoundText(bytes))
        return std::nullopt;
    // A UTF-8 byte order mark is allowed at the very start only. Left in place, it would become
    // part of the first key or hide the # of a first comment.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    // The carriage return counts as a blank, so lines ending in CR LF read like lines ending in
    // LF. The line feed is not listed because the lines are already cut at it.
    const auto trim = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t\r");
        return first == std::string_view::npos ? std::string_view()
                                               : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
    };
    std::map<std::string, std::string> texts;
    for (std::size_t start = 0; start < bytes.size();) {
        // Without a final line feed, find answers npos and min turns that into the size. For
        // "A\nB" the lines end at 1 and 3, and start goes from 0 to 2 to 4, which ends the loop.
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        const std::string_view line = trim(bytes.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.starts_with('#'))
            continue;
        // The line is cut at its first equals sign, so a text may contain more of them but a key
        // may not. Without one, the whole line becomes the key and the empty quoted part gets the
        // line refused.
        const std::size_t equals = line.find('=');
        const std::string_view key = trim(line.substr(0, equals));
        const std::string_view quoted = equals == std::string_view::npos ? "" : trim(line.substr(equals + 1));
        // The size test refuses a lone quote, which both starts and ends with a quote. A comment
        // after the closing quote is refused too, since a # counts as a comment only at the start
        // of a line.
        if (key.empty() || quoted.size() < 2 || !quoted.starts_with('"') || !quoted.ends_with('"'))
            return std::nullopt;
        std::string text;
        for (std::size_t at = 1; at + 1 < quoted.size(); ++at) {
            constexpr std::string_view Escaped = "nt\"\\";
            // A backslash just before the closing quote has nothing to escape. In the four
            // characters "a\" it stands at 2, and 2 + 2 >= 4 refuses the line. Testing the size
            // first also keeps the lookup of the next character inside the text.
            if (quoted[at] == '"' ||
                (quoted[at] == '\\' && (at + 2 >= quoted.size() || Escaped.find(quoted[at + 1]) == Escaped.npos)))
                return std::nullopt;
            // Both strings list the escapes in the same order, so the index found in one picks the
            // character from the other: for \t the index is 1, which gives a tab. The increment
            // steps over the escaped character, so in \\n the second backslash does not start
            // another escape. A new escape must be added to both strings at the same place.
            text += quoted[at] != '\\' ? quoted[at] : "\n\t\"\\"[Escaped.find(quoted[++at])];
        }
        if (!texts.emplace(key, text).second)
            return std::nullopt;
    }
    return texts;
}

bool SameNumbers(const std::vector<double>& left, const std::vector<double>& right)
{
    // Values are compared exactly, without a tolerance, so a number must survive reading and
    // writing to the last bit that matters to ==. Two NaNs count as the same, which == alone would
    // deny.
    return std::ranges::equal(left, right,
                              [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); });
}

/// Each setting of the file is read as it is written, and nothing else is there.
void ExpectSettings(const VEKSettingRepository& read, const Settings& settings, const std::string& bytes)
{
    for (const auto& [name, setting] : settings) {
        const VEKSettingValue* value = read.Find(name);
        // The assertion returns before a null value is used. It leaves only this function, so the
        // calling check goes on.
        ASSERT_TRUE(value) << name << " in " << bytes;
        EXPECT_TRUE(SameNumbers(value->numbers, setting.numbers)) << name << " in " << bytes;
        EXPECT_EQ(value->texts, setting.texts) << name << " in " << bytes;
    }
}

class SpoiltFiles : public Test
{
protected:
    // Runs after each test, also after a failed assertion. A folder that the test never made is no
    // error for remove_all.
    ~SpoiltFiles() override
    {
        for (const char* below : {"catalogs", "user", "administrator"})
            fs::remove_all(folder / below);
    }

    const fs::path folder = PrivateSettings::Folder();
};

TEST_F(SpoiltFiles, ACatalogIsReadAsWrittenOrRefusedByName)
{
    // Load is given a bare name without folder or extension, so this variable is what leads it to
    // the catalogs folder made here.
    setenv("VEKResourcePath", folder.c_str(), 1);
    fs::create_directories(folder / "catalogs");
    // The first seed has a comment, placeholders and escaped quotes. The second has characters of
    // two, three and four UTF-8 bytes, mixed line endings, an indented comment, an empty text and
    // no final line feed.
    const std::vector<std::string> seeds = {
        "# Texts\nErrorTitle = \"Error\"\nPoint.Moved = \"{1} moved to \\\"{2}\\\".\\nUpdate the part.\"\n",
        "A = \"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"\r\nB=\"\\t\\\\\"\n\n  # indented\nC = \"\"",
    };
    // The fragments aim at the rules in TextsIn: \q is not an allowed escape, and a second line
    // for A repeats a key of the second seed.
    Mutations mutations({"=", "\"", "\\", "\\q", "{1}", "{0}", "%s", "#", "\n", "\r", " = \"x\"\n", "A = \"twice\"\n"});
    int refused = 0;
    const int tried = mutations.Run(seeds, Count, [&](const std::string& bytes, int number) {
        // Find goes by catalog name, so each trial needs its own, or texts from an earlier trial
        // could answer for this one.
        const std::string name = "Spoilt" + std::to_string(number);
        const std::string path = folder / "catalogs" / (name + ".catalog");
        Mutations::Put(path, bytes);
        VEKUnicodeString diagnostic;
        const HRESULT loaded = VEKMsgCatalog::Load(name, diagnostic);
        ASSERT_EQ(VEKReadFile(path), bytes);
        // The file is removed before the lookups below, so Find has to answer from what Load kept.
        fs::remove(path);
        const std::optional<std::map<std::string, std::string>> texts = TextsIn(bytes);
        // TextsIn is a second, independent reading of the same bytes. Both must agree on whether
        // the catalog is sound, and for a sound one on each text.
        if (FAILED(loaded)) {
            ASSERT_THAT(diagnostic.Str(), StartsWith(path + ":")) << bytes;
            ASSERT_FALSE(texts) << "a sound catalog is refused: " << diagnostic << "\n" << bytes;
            ++refused;
            return;
        }
        ASSERT_TRUE(texts) << "a catalog that breaks the rules is read: " << bytes;
        for (const auto& [key, text] : *texts) {
            const VEKUnicodeString* found = VEKMsgCatalog::Find(name, key.c_str());
            ASSERT_TRUE(found) << key << " in " << bytes;
            ASSERT_EQ(found->Str(), text) << key << " in " << bytes;
        }
    });
    Mutations::Tell("catalogs", tried, refused);
    // Both outcomes must occur, or the run would have tested only one of the two branches above.
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

// The first seed locks TMDeviation, the name that the administrator's test asks for. The second
// covers what XML allows around the values: a declaration, entities, a character reference, CDATA,
// comments and an empty element.
const std::vector<std::string> SettingSeeds = {
    R"(<settings>
  <setting name="TMDeviation" locked="true"><number>0.005</number></setting>
  <setting name="WorkOnSupport3DLabels"><text>L</text><text>W</text><text>H</text></setting>
</settings>)",
    "<?xml version=\"1.0\"?>\n<settings><setting name=\"A\" locked=\"false\"><number>-1e-3</number><number>7</number>"
    "</setting><setting name=\"caf\xC3\xA9\"><text>a &amp; &lt;b&gt; &#xE9;</text><text> <![CDATA[x<y]]> <!-- c --> "
    "</text>"
    "</setting><!-- note --><setting name=\"Empty\"/></settings>\n",
};

// Some fragments break XML itself, such as references to a null, a surrogate or a number past the
// last Unicode character. Others are good XML that breaks the rules in SettingsIn, such as a
// second setting A, an extra type attribute or a number that is not finite.
const std::vector<std::string> SettingTokens = {
    "<",
    ">",
    "/",
    "\"",
    "'",
    "&",
    "&amp;",
    "&#0;",
    "&#xD800;",
    "&#x110000;",
    "&bogus;",
    "<!--",
    "-->",
    "<![CDATA[",
    "]]>",
    "<settings>",
    "</settings>",
    "<settings/>",
    "<setting name=\"A\">",
    "</setting>",
    "<setting/>",
    "<number>1</number>",
    "<number>",
    "</number>",
    "<text>",
    "</text>",
    "<text>x</text>",
    " locked=\"true\"",
    " Locked=\"true\"",
    " locked=\"maybe\"",
    " name=\"A\"",
    " name=\"\"",
    " type=\"length\"",
    "<value>",
    "nan",
    "1e999",
};

// The lists hold element names, attribute names and attribute values. Setting and Locked differ
// from the valid names only in case, which XML tells apart. A literal tab in an attribute value is
// read as a space, while the reference &#9; stays a tab.
const Mutations::Words SettingWords = {
    {"settings", "setting", "number", "text", "Setting", "value", "note"},
    {"name", "locked", "Locked", "type", "Name"},
    {"true", "false", "maybe", "1", "yes", "A", "TMDeviation", "", "a b", "x\ty", "\r\n", "&#9;", "&nbsp;", "&#xD800;"},
};

/// After a read, the file is as it was and nothing else has come beside it.
void ExpectUntouched(const fs::path& path, const std::string& bytes, const std::vector<fs::path>& before)
{
    ASSERT_EQ(VEKReadFile(path), bytes);
    // Comparing the listings catches temporary or backup files left behind, which the comparison
    // of bytes cannot see.
    ASSERT_EQ(Entries(PrivateSettings::Folder()), before);
}

/// Writes each spoilt setting file at the path and reads it, and hands the read and the rules' verdict to the check,
/// which answers whether the file was refused. Answers how many were tried and refused.
template <class Check>
std::pair<int, int> PlaySpoiltSettings(const std::string& path, Check check)
{
    fs::create_directories(fs::path(path).parent_path());
    Mutations mutations(SettingTokens, {}, SettingWords);
    int refused = 0;
    const int tried = mutations.Run(SettingSeeds, Count, [&](const std::string& bytes, int) {
        Mutations::Put(path, bytes);
        // The listing is taken after the file is written, so it includes that file, and before the
        // repository is made, so whatever reading adds shows up as a difference.
        const std::vector<fs::path> before = Entries(PrivateSettings::Folder());
        // The name must be the one the callers used to build the path, or the repository would
        // read another file.
        VEKSettingRepository read("Spoilt");
        ExpectUntouched(path, bytes, before);
        // The check answers true for a refused file, which adds 1. It may also overwrite the file,
        // since the next trial writes it anew.
        refused += check(bytes, read, SettingsIn(bytes), before);
    });
    return {tried, refused};
}

TEST_F(SpoiltFiles, AUsersSettingsAreReadAsWrittenOrRefusedByName)
{
    const std::string path = PrivateSettings::UserFile("Spoilt");
    const auto [tried, refused] =
        PlaySpoiltSettings(path, [&](const std::string& bytes, VEKSettingRepository& read,
                                     const std::optional<Settings>& settings, const std::vector<fs::path>& before) {
            if (!read.GetDiagnostic().empty()) {
                EXPECT_THAT(read.GetDiagnostic(), StartsWith(path + ":")) << bytes;
                EXPECT_FALSE(settings) << "a sound file is refused: " << read.GetDiagnostic() << "\n" << bytes;
                // Saving after a refusal must fail and leave the file alone, or the user's spoilt
                // but perhaps repairable settings would be replaced.
                EXPECT_EQ(read.Save(), E_FAIL);
                ExpectUntouched(path, bytes, before);
                return true;
            }
            EXPECT_TRUE(settings) << "a file that breaks the rules is read: " << bytes;
            // This lambda returns a value, so the fatal assertions cannot be used in it. The test
            // must return by itself before the empty optional is read.
            if (!settings)
                return false;
            ExpectSettings(read, *settings, bytes);
            // What was read is written back whole, and read again the same.
            EXPECT_EQ(read.Save(), S_OK) << read.GetDiagnostic();
            // A fresh repository has to take its values from the saved file. They are compared
            // with the verdict on the original bytes, so a loss in either reading or writing
            // shows.
            VEKSettingRepository again("Spoilt");
            EXPECT_EQ(again.GetDiagnostic(), "");
            ExpectSettings(again, *settings, bytes);
            return false;
        });
    Mutations::Tell("user settings", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

TEST_F(SpoiltFiles, AnAdministratorsSettingsAreReadAsWrittenOrRefusedByName)
{
    const std::string path = PrivateSettings::AdministratorFile("Spoilt");
    const auto [tried, refused] =
        PlaySpoiltSettings(path, [&](const std::string& bytes, VEKSettingRepository& read,
                                     const std::optional<Settings>& settings, const std::vector<fs::path>&) {
            // The lambda asks through the repository of the current trial, which it holds by
            // reference.
            const auto isLocked = [&](const std::string& name) {
                VEKSettingInfo info;
                char lock = 0;
                read.GetInfo(name, &info);
                info.GetLock(&lock);
                return lock == VEKSettingInfo::Locked;
            };
            if (!read.GetDiagnostic().empty()) {
                EXPECT_THAT(read.GetDiagnostic(), StartsWith(path + ":")) << bytes;
                EXPECT_FALSE(settings) << "a sound file is refused: " << read.GetDiagnostic() << "\n" << bytes;
                // Whatever it locked stays locked.
                EXPECT_TRUE(isLocked("TMDeviation"));
                EXPECT_EQ(read.Write("TMDeviation", {{1}}), E_FAIL);
                return true;
            }
            EXPECT_TRUE(settings) << "a file that breaks the rules is read: " << bytes;
            if (!settings)
                return false;
            ExpectSettings(read, *settings, bytes);
            // Locks are checked both ways: A of the second seed says locked="false" and must stay
            // open, so locking everything in a sound file would fail here.
            for (const auto& [name, setting] : *settings)
                EXPECT_EQ(isLocked(name), setting.locked) << name << " in " << bytes;
            return false;
        });
    Mutations::Tell("administrator's settings", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

/// The width and height that the header of a BMP or PNG file gives, as the image shows them.
std::pair<long, long> HeaderSize(const std::string& bytes)
{
    // Builds a number from four bytes in either order. The bytes 0, 0, 1, 2 read as big endian
    // give 1 << 8 | 2 = 258. The cast to unsigned char keeps bytes from 0x80 up from spreading
    // their sign into the higher bits, and at() throws when the header is cut short.
    const auto number = [&](std::size_t at, bool bigEndian) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(static_cast<unsigned char>(bytes.at(at + std::size_t(i))))
                     << (8 * (bigEndian ? 3 - i : i));
        return value;
    };
    // BMP sizes are signed and little endian. A negative height means that the rows are stored
    // from the top down, so its absolute value is the height shown.
    if (bytes.starts_with("BM"))
        return {static_cast<std::int32_t>(number(18, false)), std::labs(static_cast<std::int32_t>(number(22, false)))};
    // In a PNG file the width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type,
    // so it starts at 16. Anything that is not BMP is read this way, which suits callers that pass
    // only accepted images.
    return {number(16, true), number(20, true)};
}

TEST_F(SpoiltFiles, AnIconIsReadAsWrittenOrNamedOnce)
{
    std::vector<std::string> seeds;
    for (const char* name : {"I_Point", "I_KFLRepRemove.png", "I_SwapHideShow", "I_KFLRepArrowLeft.png"})
        seeds.push_back(*VEKReadFile(VEKGetImagePathName(name).Str()));
    // The fields of a BMP file's header and of a PNG file's IHDR chunk.
    const std::vector<Mutations::Field> fields = {
        {2, 4, false},  {10, 4, false}, {14, 4, false}, {18, 4, false}, {22, 4, false}, {26, 2, false}, {28, 2, false},
        {30, 4, false}, {34, 4, false}, {46, 4, false}, {8, 4, true},   {16, 4, true},  {20, 4, true},  {24, 1, true},
        {25, 1, true},  {26, 1, true},  {27, 1, true},  {28, 1, true},  {33, 4, true},  {37, 4, true},
    };
    // Each field is an offset, a size in bytes and whether it is big endian, so {18, 4, false} is
    // the BMP width that HeaderSize reads. Offset 33 is where the chunk after IHDR begins: 8 + 4 +
    // 4 + 13 + 4.
    Mutations mutations({"BM", "\x89PNG\r\n\x1A\n", "IHDR", "IDAT", "IEND", "PLTE", "tRNS"}, fields);
    int refused = 0;
    const int tried = mutations.Run(seeds, Count, [&](const std::string& bytes, int number) {
        // The name has no extension, so the format can only be told from the bytes. It differs for
        // each trial because a second failure on the same path is expected to be silent.
        const std::string path = folder / ("icon" + std::to_string(number));
        Mutations::Put(path, bytes);
        internal::CaptureStderr();
        const VEKRef<VEKPixelImage> image = VEKPixelImage::CreateFromFile(path);
        const bool again = VEKPixelImage::CreateFromFile(path) != nullptr;
        // The capture must end before the first assertion: an early return would leave it open,
        // and the test framework allows only one at a time.
        const std::string told = internal::GetCapturedStderr();
        ASSERT_EQ(VEKReadFile(path), bytes);
        fs::remove(path);
        ASSERT_EQ(again, image != nullptr);
        if (!image) {
            ASSERT_THAT(told, StartsWith(path + ": "));
            // The search starts at 1 to pass over the message that begins the output. Finding the
            // path again would mean that the second read complained too.
            ASSERT_EQ(told.find(path, 1), std::string::npos) << "told once: " << told;
            ++refused;
            return;
        }
        ASSERT_EQ(told, "");
        const auto [width, height] = HeaderSize(bytes);
        ASSERT_EQ(image->GetWidth(), width);
        ASSERT_EQ(image->GetHeight(), height);
        // The image holds one entry for each pixel, with no padding at the ends of rows.
        ASSERT_EQ(image->GetPixels().size(), std::size_t(width * height));
    });
    Mutations::Tell("icons", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

} // namespace
