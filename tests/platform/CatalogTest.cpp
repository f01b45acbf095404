/*
 * Checks how message catalogs are found, read and reported, by writing small catalog files and
 * asking VEKMsgCatalog for them by name. The fixture exports its own folder as VEKResourcePath
 * before a test body runs and deletes the folder afterwards, so a test writes a file under that
 * folder and then loads it or builds a message from it. Bad content and entries that are no plain
 * files must give a diagnostic and leave the caller's default text in place. The last test reads
 * the catalogs in the share folder beside the program instead.
 */
#include <foundation/Files.h>
#include <foundation/VEKMsgCatalog.h>

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using testing::ExitedWithCode;
using testing::HasSubstr;

namespace {

class Catalogs : public testing::Test
{
protected:
    // The folder's initialiser has already run when this body starts, so the exported path is
    // complete. The last argument replaces a value inherited from the environment.
    Catalogs() { setenv("VEKResourcePath", folder.c_str(), 1); }
    ~Catalogs() override { std::filesystem::remove_all(folder); }

    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = folder + "/catalogs/" + name + ".catalog";
        // The folder is not made beforehand, so this also needs VEKReplaceFile to create missing
        // parents. It is EXPECT and not ASSERT because an ASSERT cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(VEKReplaceFile(path, text));
        return path;
    }

    // The process number keeps test programs that run at the same time out of each other's files.
    const std::string folder = testing::TempDir() + "catalogs-" + std::to_string(getpid());
};

TEST_F(Catalogs, ParametersAreSubstitutedOnceAndNothingElseIsSpecial)
{
    Write("Texts", "# A comment\n\nMoved = \"{1} to \\\"{2}\\\"\\n100%s\"\r\n");
    // {1} becomes the text {2}, which must not be replaced in its turn; only the {2} of the
    // catalog line becomes B. The %s comes through as plain text, and the carriage return before
    // the line end is dropped.
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Texts", "Moved", {"{2}", "B"}), "{2} to \"B\"\n100%s");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Texts", "Absent", {}, "default"), "default");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Absent", "Moved"), "");
    // This path would lead to the very file written above, so the empty answer shows that a name
    // may not step through folders.
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("../catalogs/Texts", "Moved"), "");

    // The literal is split after the mark because the F of First is a hexadecimal digit and would
    // otherwise be read as part of the escape \xBF.
    Write("Marked", "\xEF\xBB\xBF"
                    "First = \"one\"\n\xEF\xBB\xBF"
                    "Second = \"two\"\n");
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Marked", "First"), "one") << "a mark of order at the start is passed over";
    EXPECT_EQ(VEKMsgCatalog::BuildMessage("Marked", "Second"), "") << "and only there";
}

TEST_F(Catalogs, AMalformedFileIsNamedIgnoredAndLeftAsItIs)
{
    using namespace std::string_literals;
    int number = 0;
    // In order: an open quote, no equals sign, no key, text after the value, an unknown escape, a
    // backslash at the end, a repeated key, then bytes that are not valid UTF-8 and a null byte.
    // The s suffix keeps that null byte inside the string, where a plain literal would be cut at
    // it.
    for (const std::string& badLine :
         {"B = \"cut"s, "B \"x\""s, "= \"x\""s, "B = \"x\" y"s, "B = \"\\q\""s, "B = \"x\\"s, "A = \"again\""s,
          "B = \"caf\xE9\""s, "B = \"\xC0\xAF\""s, "B = \"\xED\xA0\x80\""s, "B = \"\xF4\x90\x80\x80\""s,
          "B = \"\xE2\x82\""s, "B = \"a\0b\""s}) {
        const std::string name = "Bad" + std::to_string(++number);
        // The bad line comes second, hence the :2 in the diagnostic. The good first line proves
        // that one error discards the whole catalog, since A then yields the default.
        const std::string text = "A = \"fine\"\n" + badLine;
        const std::string path = Write(name, text);

        VEKUnicodeString diagnostic;
        EXPECT_EQ(VEKMsgCatalog::Load(name, diagnostic), E_FAIL) << badLine;
        EXPECT_THAT(diagnostic.Str(), HasSubstr(path + ":2"));
        EXPECT_EQ(VEKMsgCatalog::BuildMessage(name, "A", {}, "default"), "default");
        EXPECT_EQ(VEKReadFile(path), text);
    }
}

TEST_F(Catalogs, WhatIsNoPlainFileIsNamedWithTheReason)
{
    namespace fs = std::filesystem;
    const std::string path = Write("Texts", "A = \"fine\"\n");
    const auto reasonFor = [&](const std::string& name) {
        VEKUnicodeString diagnostic;
        EXPECT_EQ(VEKMsgCatalog::Load(name, diagnostic), E_FAIL) << name;
        EXPECT_EQ(VEKMsgCatalog::BuildMessage(name, "A", {}, "default"), "default");
        return diagnostic.Str();
    };
    const auto entry = [&](const std::string& name) { return folder + "/catalogs/" + name + ".catalog"; };

    fs::create_directory(entry("Folder"));
    // Opening a pipe for reading normally waits for a writer, and there is none here, so a loader
    // that simply opened the file would hang instead of reporting it.
    EXPECT_EQ(mkfifo(entry("Pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", entry("Device"));
    fs::create_symlink(entry("Loop"), entry("Loop"));
    fs::create_symlink(entry("Nowhere") + ".gone", entry("Nowhere"));
    EXPECT_EQ(reasonFor("Folder"), entry("Folder") + ": is a folder, not a file");
    EXPECT_EQ(reasonFor("Pipe"), entry("Pipe") + ": is not a plain file");
    EXPECT_EQ(reasonFor("Device"), entry("Device") + ": is not a plain file");
    EXPECT_EQ(reasonFor("Loop"), entry("Loop") + ": is a link that loops");
    EXPECT_EQ(reasonFor("Nowhere"), entry("Nowhere") + ": is a link that leads nowhere");
    // With no entry at all there is no path to name, so the message gives the catalog's file name
    // instead.
    EXPECT_EQ(reasonFor("Absent"), "The catalog Absent.catalog is not found.");

    fs::permissions(path, fs::perms::none);
    constexpr uid_t Nobody = 65534; // The superuser may read any file.
    // The statement runs in a child process, so giving up the superuser's rights does not touch
    // the tests that follow. The child exits with 0 only if the drop succeeded or was not needed
    // and the reason matches; _exit runs no destructors, so the folder is left for the parent to
    // delete.
    EXPECT_EXIT(_exit((geteuid() == 0 && setuid(Nobody) != 0) ||
                      reasonFor("Texts") != path + ": cannot be read: Permission denied"),
                ExitedWithCode(0), "");
}

TEST(ShippedCatalogs, AllAreWellFormed)
{
    namespace fs = std::filesystem;
    // The folder is found from the running program, two levels up and then share, so the working
    // directory does not matter.
    const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    int count = 0;
    for (const auto& file : fs::recursive_directory_iterator(share, fs::directory_options::follow_directory_symlink))
        if (VEKUnicodeString diagnostic; file.path().extension() == ".catalog") {
            EXPECT_EQ(VEKMsgCatalog::Load(file.path().stem().string(), diagnostic), S_OK) << diagnostic;
            ++count;
        }
    // Without this the test would pass on a share folder that holds no catalog.
    EXPECT_GT(count, 0);
}

} // namespace
