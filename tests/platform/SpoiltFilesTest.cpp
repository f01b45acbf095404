// Each reader, fed spoilt files: it reads one as it stands or refuses it by name, and changes nothing on disk.

#include <foundation/Files.h>
#include <foundation/VEKMsgCatalog.h>
#include <foundation/VEKSettingInfo.h>
#include <foundation/VEKSettingRepository.h>
#include <host/PrivateSettings.h>
#include <scene/VEKPixelImage.h>
#include <support/Mutations.h>

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <unistd.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr int Count = 3000;

std::vector<fs::path> Entries(const fs::path& folder)
{
    std::vector<fs::path> entries(fs::recursive_directory_iterator(folder), {});
    std::ranges::sort(entries);
    return entries;
}

/// Names, and whether each is locked, as an accepted file spells them; names with references are left out. A name
/// that comes twice, or an attribute of another name, fails the test: it would have been lost.
std::vector<std::pair<std::string, bool>> SettingsIn(const std::string& bytes)
{
    static const std::regex setting(R"re(<setting\s[^>]*)re");
    static const std::regex name(R"re(\sname\s*=\s*(["'])([^"'&<]*)\1)re");
    static const std::regex locked(R"re(\slocked\s*=\s*(["'])true\1)re");
    static const std::regex attribute(R"re(\s([^\s=]+)\s*=)re");
    std::vector<std::pair<std::string, bool>> settings;
    std::set<std::string> names;
    for (std::sregex_iterator tag(bytes.begin(), bytes.end(), setting), end; tag != end; ++tag) {
        const std::string text = tag->str();
        for (std::sregex_iterator each(text.begin(), text.end(), attribute); each != end; ++each)
            EXPECT_THAT((*each)[1].str(), AnyOf("name", "locked")) << text;
        if (std::smatch found; std::regex_search(text, found, name)) {
            EXPECT_TRUE(names.insert(found[2]).second) << found[2] << " twice in " << bytes;
            settings.emplace_back(found[2], std::regex_search(text, locked));
        }
    }
    return settings;
}

bool SameNumbers(const std::vector<double>& left, const std::vector<double>& right)
{
    return std::ranges::equal(left, right,
                              [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); });
}

class SpoiltFiles : public Test
{
protected:
    ~SpoiltFiles() override
    {
        for (const char* below : {"catalogs", "user", "administrator"})
            fs::remove_all(folder / below);
    }

    const fs::path folder = PrivateSettings::Folder();
};

TEST_F(SpoiltFiles, ACatalogIsReadAsWrittenOrRefusedByName)
{
    setenv("VEKResourcePath", folder.c_str(), 1);
    fs::create_directories(folder / "catalogs");
    const std::vector<std::string> seeds = {
        "# Texts\nErrorTitle = \"Error\"\nPoint.Moved = \"{1} moved to \\\"{2}\\\".\\nUpdate the part.\"\n",
        "A = \"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"\r\nB=\"\\t\\\\\"\n\n  # indented\nC = \"\"",
    };
    Mutations mutations({"=", "\"", "\\", "\\q", "{1}", "{0}", "%s", "#", "\n", "\r", " = \"x\"\n", "A = \"twice\"\n"});
    int refused = 0;
    const int tried = mutations.Run(seeds, Count, [&](const std::string& bytes, int number) {
        const std::string name = "Spoilt" + std::to_string(number);
        const std::string path = folder / "catalogs" / (name + ".catalog");
        Mutations::Put(path, bytes);
        VEKUnicodeString diagnostic;
        const HRESULT loaded = VEKMsgCatalog::Load(name, diagnostic);
        ASSERT_EQ(VEKReadFile(path), bytes);
        fs::remove(path);
        if (FAILED(loaded)) {
            ASSERT_THAT(diagnostic.Str(), StartsWith(path + ":")) << bytes;
            ++refused;
            return;
        }
        ASSERT_TRUE(Mutations::IsSoundText(bytes)) << bytes;
        std::istringstream lines(bytes);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t first = line.find_first_not_of(" \t\r");
            if (first == std::string::npos || line[first] == '#')
                continue;
            std::string key = line.substr(first, line.find('=') - first);
            key.erase(key.find_last_not_of(" \t\r") + 1);
            ASSERT_TRUE(VEKMsgCatalog::Find(name, key)) << key << " in " << bytes;
        }
    });
    Mutations::Tell("catalogs", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

const std::vector<std::string> SettingSeeds = {
    R"(<settings>
  <setting name="TMDeviation" locked="true"><number>0.005</number></setting>
  <setting name="WorkOnSupport3DLabels"><text>L</text><text>W</text><text>H</text></setting>
</settings>)",
    "<?xml version=\"1.0\"?>\n<settings><setting name=\"A\" locked=\"false\"><number>-1e-3</number><number>7</number>"
    "</setting><setting name=\"caf\xC3\xA9\"><text>a &amp; &lt;b&gt; &#xE9;</text><text><![CDATA[x<y]]></text>"
    "</setting><!-- note --><setting name=\"Empty\"/></settings>\n",
};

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

/// After a read, the file is as it was and nothing else has come beside it.
void ExpectUntouched(const fs::path& path, const std::string& bytes, const std::vector<fs::path>& before)
{
    ASSERT_EQ(VEKReadFile(path), bytes);
    ASSERT_EQ(Entries(PrivateSettings::Folder()), before);
}

TEST_F(SpoiltFiles, AUsersSettingsAreReadAsWrittenOrRefusedByName)
{
    const std::string path = PrivateSettings::UserFile("Spoilt");
    fs::create_directories(fs::path(path).parent_path());
    Mutations mutations(SettingTokens);
    int refused = 0;
    const int tried = mutations.Run(SettingSeeds, Count, [&](const std::string& bytes, int) {
        Mutations::Put(path, bytes);
        const std::vector<fs::path> before = Entries(folder);
        VEKSettingRepository read("Spoilt");
        ExpectUntouched(path, bytes, before);
        if (!read.GetDiagnostic().empty()) {
            ASSERT_THAT(read.GetDiagnostic(), StartsWith(path + ":")) << bytes;
            ASSERT_EQ(read.Save(), E_FAIL);
            ExpectUntouched(path, bytes, before);
            ++refused;
            return;
        }
        ASSERT_TRUE(Mutations::IsSoundText(bytes)) << bytes;
        // What was read is written back whole, and read again the same.
        const auto names = SettingsIn(bytes);
        ASSERT_EQ(read.Save(), S_OK) << read.GetDiagnostic();
        VEKSettingRepository again("Spoilt");
        ASSERT_EQ(again.GetDiagnostic(), "");
        for (const auto& [name, locked] : names) {
            const VEKSettingValue* value = read.Find(name);
            ASSERT_TRUE(value) << name << " in " << bytes;
            ASSERT_TRUE(again.Find(name)) << name;
            EXPECT_TRUE(SameNumbers(again.Find(name)->numbers, value->numbers)) << name;
            EXPECT_EQ(again.Find(name)->texts, value->texts) << name;
        }
    });
    Mutations::Tell("user settings", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

TEST_F(SpoiltFiles, AnAdministratorsSettingsAreReadAsWrittenOrRefusedByName)
{
    const std::string path = PrivateSettings::AdministratorFile("Spoilt");
    fs::create_directories(fs::path(path).parent_path());
    Mutations mutations(SettingTokens);
    int refused = 0;
    const int tried = mutations.Run(SettingSeeds, Count, [&](const std::string& bytes, int) {
        Mutations::Put(path, bytes);
        const std::vector<fs::path> before = Entries(folder);
        VEKSettingRepository read("Spoilt");
        ExpectUntouched(path, bytes, before);
        if (!read.GetDiagnostic().empty()) {
            ASSERT_THAT(read.GetDiagnostic(), StartsWith(path + ":")) << bytes;
            ++refused;
            return;
        }
        ASSERT_TRUE(Mutations::IsSoundText(bytes)) << bytes;
        for (const auto& [name, locked] : SettingsIn(bytes)) {
            ASSERT_TRUE(read.Find(name)) << name << " in " << bytes;
            VEKSettingInfo info;
            char lock = 0;
            read.GetInfo(name, &info);
            info.GetLock(&lock);
            EXPECT_EQ(lock == VEKSettingInfo::Locked, locked) << name << " in " << bytes;
        }
    });
    Mutations::Tell("administrator's settings", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

/// The width and height that the header of a BMP or PNG file gives, as the image shows them.
std::pair<long, long> HeaderSize(const std::string& bytes)
{
    const auto number = [&](std::size_t at, bool bigEndian) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value |= std::uint32_t(static_cast<unsigned char>(bytes.at(at + std::size_t(i))))
                     << (8 * (bigEndian ? 3 - i : i));
        return value;
    };
    if (bytes.starts_with("BM"))
        return {static_cast<std::int32_t>(number(18, false)), std::labs(static_cast<std::int32_t>(number(22, false)))};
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
    Mutations mutations({"BM", "\x89PNG\r\n\x1A\n", "IHDR", "IDAT", "IEND", "PLTE", "tRNS"}, fields);
    int refused = 0;
    const int tried = mutations.Run(seeds, Count, [&](const std::string& bytes, int number) {
        const std::string path = folder / ("icon" + std::to_string(number));
        Mutations::Put(path, bytes);
        internal::CaptureStderr();
        const VEKRef<VEKPixelImage> image = VEKPixelImage::CreateFromFile(path);
        const bool again = VEKPixelImage::CreateFromFile(path) != nullptr;
        const std::string told = internal::GetCapturedStderr();
        ASSERT_EQ(VEKReadFile(path), bytes);
        fs::remove(path);
        ASSERT_EQ(again, image != nullptr);
        if (!image) {
            ASSERT_THAT(told, StartsWith(path + ": "));
            ASSERT_EQ(told.find(path, 1), std::string::npos) << "told once: " << told;
            ++refused;
            return;
        }
        ASSERT_EQ(told, "");
        const auto [width, height] = HeaderSize(bytes);
        ASSERT_EQ(image->GetWidth(), width);
        ASSERT_EQ(image->GetHeight(), height);
        ASSERT_EQ(image->GetPixels().size(), std::size_t(width * height));
    });
    Mutations::Tell("icons", tried, refused);
    EXPECT_GT(refused, 0);
    EXPECT_GT(tried - refused, 0);
}

} // namespace
