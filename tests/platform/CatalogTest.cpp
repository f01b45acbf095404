#include <foundation/Files.h>
#include <foundation/VEKMsgCatalog.h>

#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

using testing::HasSubstr;

namespace {

class Catalogs : public testing::Test
{
protected:
    Catalogs() { setenv("VEKResourcePath", folder.c_str(), 1); }
    ~Catalogs() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = folder + "/catalogs/" + name + ".catalog";
        EXPECT_TRUE(VEKReplaceFile(path, text));
        return path;
    }

    const std::string folder = testing::TempDir() + "catalogs-" + std::to_string(getpid());
};

TEST_F(Catalogs, ParametersAreSubstitutedOnceAndNothingElseIsSpecial)
{
    Write("Texts", "# A comment\n\nMoved = \"{1} to \\\"{2}\\\"\\n100%s\"\r\n");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Texts", "Moved", {"{2}", "B"}), "{2} to \"B\"\n100%s");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Texts", "Absent", {}, "default"), "default");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Absent", "Moved"), "");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("../catalogs/Texts", "Moved"), "");
}

TEST_F(Catalogs, AMalformedFileIsNamedIgnoredAndLeftAsItIs)
{
    int number = 0;
    for (const std::string badLine : {"B = \"cut", "B \"x\"", "= \"x\"", "B = \"x\" y", "B = \"\\q\"", "B = \"x\\"}) {
        const std::string name = "Bad" + std::to_string(++number);
        const std::string text = "A = \"fine\"\n" + badLine;
        const std::string path = Write(name, text);

        VEKUnicodeString diagnostic;
        EXPECT_EQ(VEKMsgCatalog::Load(name, diagnostic), E_FAIL) << badLine;
        EXPECT_THAT(diagnostic.Str(), HasSubstr(path + ":2"));
        EXPECT_EQ(VEKMsgCatalog::BuildMessage(name, "A", {}, "default"), "default");
        EXPECT_EQ(VEKReadFile(path), text);
    }
}

TEST(ShippedCatalogs, AllAreWellFormed)
{
    namespace fs = std::filesystem;
    const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    int count = 0;
    for (const auto& file : fs::recursive_directory_iterator(share, fs::directory_options::follow_directory_symlink))
        if (VEKUnicodeString diagnostic; file.path().extension() == ".catalog") {
            EXPECT_EQ(VEKMsgCatalog::Load(file.path().stem().string(), diagnostic), S_OK) << diagnostic;
            ++count;
        }
    EXPECT_GT(count, 0);
}

} // namespace
