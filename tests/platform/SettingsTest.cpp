/*
 * Exercises named setting repositories that combine an administrator's file with a user's file,
 * and the mode rules of the shape settings. The tests lay out files, open a repository, and
 * compare what it holds in memory with what reaches the disk. Opening a second repository of the
 * same name reads the files afresh, which is how saved values are told from merely committed ones.
 * Much of the rest concerns refusal: a file that cannot be understood or replaced must be reported
 * and left exactly as it was.
 */
#include <foundation/Files.h>
#include <foundation/VEKSettingInfo.h>
#include <foundation/VEKSysSettingRepository.h>
#include <host/PrivateSettings.h>
#include <shape/VEKKFLSettings.h>
#include <support/FullDisk.h>

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

TEST(SettingRepository, CommitRollbackResetAndSaveAreDistinct)
{
    PrivateSettings::Administer("Sizes", R"(<setting name="Width"><number>5</number></setting>)");
    // Opens a new repository on every call, so it sees saved values only. The -1 stands for a
    // setting that is not found.
    const auto widthInFiles = [] { return VEKSettingRepository("Sizes").GetNumber("Width", -1); };
    VEKSettingRepository sizes("Sizes");

    sizes.Write("Width", {{0.1}});
    // Committing changes what a rollback returns to, but writes nothing: the files still give 5.
    sizes.Commit();
    sizes.Write("Width", {{7}});
    sizes.Rollback();
    EXPECT_EQ(sizes.GetNumber("Width", -1), 0.1);
    EXPECT_EQ(widthInFiles(), 5);

    // Markup characters, a lone space and a letter outside ASCII must all survive being written
    // and read back.
    sizes.Write("Names", {.texts = {"a <b> & \"c\"", " ", "é"}});
    EXPECT_EQ(sizes.Save(), S_OK);
    // Compared exactly, so the number has to be written with enough digits to give the same double
    // again.
    EXPECT_EQ(widthInFiles(), 0.1);
    EXPECT_THAT(VEKSettingRepository("Sizes").Find("Names")->texts, ElementsAre("a <b> & \"c\"", " ", "é"));

    // Goes back to the administrator's 5 in memory without committing it, so the rollback that
    // follows brings back 0.1.
    sizes.Reset();
    EXPECT_EQ(sizes.GetNumber("Width", -1), 5);
    sizes.Rollback();
    EXPECT_EQ(sizes.GetNumber("Width", -1), 0.1);
}

TEST(SettingRepository, ATextIsReadWholeAroundCommentsAndCData)
{
    // Comments and instructions vanish without splitting the text around them, CDATA is taken
    // literally, and spaces count. The last text is a space, h, a space, then the space after the
    // comment, which gives " h  ".
    VEKReplaceFile(PrivateSettings::UserFile("Sizes"), R"(<settings><setting name="Names">
        <text>a<!-- note -->b</text><text>c<![CDATA[<d>]]>e</text><text> </text><text>f<?note x?>g</text>
        <text> <![CDATA[h]]> <!-- spaces count --> </text></setting></settings>)");
    VEKSettingRepository sizes("Sizes");
    EXPECT_THAT(sizes.Find("Names")->texts, ElementsAre("ab", "c<d>e", " ", "fg", " h  "));
    EXPECT_EQ(sizes.Save(), S_OK);
    // The second reading shows that saving neither trims nor merges what the first one found.
    EXPECT_THAT(VEKSettingRepository("Sizes").Find("Names")->texts, ElementsAre("ab", "c<d>e", " ", "fg", " h  "));
}

TEST(SettingRepository, OnlyTheAdministratorLocks)
{
    PrivateSettings::Administer("Sizes", R"(<setting name="Width" locked="true"><number>5</number></setting>)");
    // The user's 9 loses to the locked 5. The lock the user puts on Height has no effect, as the
    // write to it below succeeds.
    VEKReplaceFile(PrivateSettings::UserFile("Sizes"), R"(<settings><setting name="Width"><number>9</number></setting>
        <setting name="Height" locked="true"><number>1e300</number></setting></settings>)");
    VEKSettingRepository sizes("Sizes");

    EXPECT_EQ(sizes.Write("Width", {{6}}), E_FAIL);
    EXPECT_EQ(sizes.GetNumber("Width", -1), 5);
    // A number too large for an int is held at the largest int instead of overflowing.
    EXPECT_EQ(sizes.GetInteger("Height", -1), INT_MAX);
    EXPECT_EQ(sizes.Write("Height", {{6}}), S_OK);
}

TEST(SettingRepository, UnsoundFileIsNamedIgnoredAndLeftAlone)
{
    const std::string path = PrivateSettings::UserFile("Sizes");
    // A sound setting followed by no closing tag. Alone it is an unfinished file; in the other
    // cases it shows that a later fault makes even the sound part count for nothing.
    const std::string start = R"(<settings><setting name="Width"><number>9</number></setting>)";
    const auto setting = [&](const std::string& rest) { return start + "\n" + rest + "</settings>"; };
    // Each content is paired with the text that must follow the path in the diagnostic; where it
    // is empty, naming the path is enough. The content with a NUL byte needs its s suffix, or the
    // string would end at that byte.
    const std::pair<std::string, const char*> cases[] = {
        {start, ""},
        {setting(R"(<setting name="X"><number>2x</number></setting>)"), ":2: "},
        {setting("<setting/>"), ":2: "},
        {"<other/>", ""},
        {"", ""},
        {setting("<setting name=\"caf\xE9\"/>"), ":2: is not UTF-8"},
        {setting("<setting name=\"\xED\xA0\x80\"/>"), ":2: is not UTF-8"},
        {setting("<setting name=\"a\0\"/>"s), ":2: holds a NUL byte"},
        {setting(R"(<setting name="a"><text>a&#0;b</text></setting>)"), ":2: refers to a character"},
        {setting("") + "\n<settings/>", ":3: holds a second root element"},
        {setting("") + "\n<settings>", ":3: "},
        {setting("") + "\nmore", ":3: holds text outside its root element"},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + setting(""), ":1: declares the encoding ISO-8859-1"},
        {"\n<?xml version=\"1.0\"?>" + setting(""), ":2: has an XML declaration that is not at its start"},
        {"<?xml version=\"<![CDATA[1.0\"?>" + setting(""), ":1: declares the XML version \"<![CDATA[1.0\""},
        {"<?xml version=\"2.0\"?>" + setting(""), ":1: declares the XML version \"2.0\""},
        {"<?x}l version=\"1.0\"?>\n" + setting(""), ":1: "},
        {"<?xMl version=\"1.0\"?>\n" + setting(""), ":1: has an instruction named xMl"},
        {setting(R"(<setting name="Names"><text>a<?x&#0;b?></text></setting>)"), ":2: "},
        {"<?xml version=\"1.0\" standalone=\"maybe\"?>" + setting(""), ":1: declares standalone \"maybe\""},
        {"<?xml encoding=\"UTF-8\" version=\"1.0\"?>" + setting(""), ":1: has an XML declaration whose encoding"},
        {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?>" + setting("<setting name=\"caf\xC3\xA9\"/>"),
         ":1: declares the encoding US-ASCII"},
        {setting(R"(<setting name="Height"><number>9</number><nombre>2</nombre></setting>)"), ":2: "},
        {setting("<note/>"), ":2: <settings> holds an unknown element <note>"},
        {setting(R"(<setting name="Height" Locked="true"><number>9</number></setting>)"),
         ":2: <setting> has an unknown attribute Locked"},
        {setting(R"(<setting name="Height"><number unit="mm">9</number></setting>)"), ":2: "},
        {R"(<settings version="2"/>)", ":1: "},
        {setting(R"(<setting name="Height" locked="maybe"/>)"), ":2: locked is \"maybe\""},
        {setting(R"(<setting name="Height" locked="True"/>)"), ":2: "},
        {setting(R"(<setting name="Height" locked="false" locked="true"/>)"),
         ":2: <setting> has the attribute locked twice"},
        {setting(R"(<setting name="a<b"/>)"), ":2: <setting> has a < in the value of name"},
        {setting(R"(<setting name="Names"><text>&nbsp;</text></setting>)"), ":2: has an & that starts no reference"},
        {setting(R"(<setting name="Names"><text>a & b</text></setting>)"), ":2: has an & that starts no reference"},
        {setting(R"(<setting name="Width"><number>10</number></setting>)"), ":2: the setting \"Width\" is given twice"},
        {setting(R"(<setting name="Names"><text>a<b/></text></setting>)"), ":2: <text> holds <b>"},
        {setting(R"(<setting name="Height">9</setting>)"), ":2: <setting> holds text"},
    };
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content);
        VEKReplaceFile(path, content);
        VEKSettingRepository sizes("Sizes");
        EXPECT_THAT(sizes.GetDiagnostic(), HasSubstr(path + reason));
        // The 9 stands before the fault in many of these files, yet the fallback must come back: a
        // file is taken whole or not at all.
        EXPECT_EQ(sizes.GetNumber("Width", -1), -1);
        // Saving would replace text that the repository could not read, so it is refused and the
        // bytes stay the same.
        EXPECT_EQ(sizes.Save(), E_FAIL);
        EXPECT_EQ(VEKReadFile(path), content);
    }
}

TEST(SettingRepository, AnAsciiFileMayDeclareItself)
{
    // Accepted as well are an encoding name in small letters, single quotes, version 1.1 and a
    // byte order mark ahead of the declaration.
    for (const char* declaration :
         {R"(<?xml version="1.0" encoding="us-ascii" standalone="yes"?>)", R"(<?xml version='1.1' encoding='UTF-8'?>)",
          "\xEF\xBB\xBF<?xml version=\"1.0\"?>"}) {
        VEKReplaceFile(PrivateSettings::UserFile("Sizes"),
                       declaration + R"(<settings><setting name="Width"><number>9</number></setting></settings>)"s);
        VEKSettingRepository sizes("Sizes");
        EXPECT_EQ(sizes.GetDiagnostic(), "") << declaration;
        EXPECT_EQ(sizes.GetNumber("Width", -1), 9) << declaration;
    }
}

TEST(SettingRepository, AnAdministratorsTypoIsNamedAndLocksEverySetting)
{
    const std::string path = PrivateSettings::AdministratorFile("Sizes");
    const std::string user = R"(<settings><setting name="Width"><number>9</number></setting></settings>)";
    // The user's file is sound, so whatever goes wrong below comes from the administrator's file
    // alone.
    VEKReplaceFile(PrivateSettings::UserFile("Sizes"), user);
    for (const char* lock :
         {R"(Locked="true")", R"(locked="yes")", R"(locked="1")", R"(locked="maybe")", "locked=''"}) {
        SCOPED_TRACE(lock);
        PrivateSettings::Administer("Sizes",
                                    "\n<setting name=\"Width\" " + std::string(lock) + "><number>5</number></setting>");
        VEKSettingRepository sizes("Sizes");
        EXPECT_THAT(sizes.GetDiagnostic(), AllOf(HasSubstr(path + ":2: "), HasSubstr("every setting of Sizes")));
        EXPECT_EQ(sizes.GetNumber("Width", -1), -1) << "neither the refused file's value nor the user's";
        // The second key is in neither file. What the administrator meant to lock cannot be told,
        // so even a setting that was never mentioned is locked.
        for (const char* key : {"Width", "Other"}) {
            EXPECT_EQ(sizes.Write(key, {{6}}), E_FAIL) << key;
            VEKSettingInfo info;
            char locked = 0;
            EXPECT_EQ(sizes.GetInfo(key, &info), S_OK);
            info.GetLock(&locked);
            EXPECT_EQ(locked, VEKSettingInfo::Locked) << key;
        }
        sizes.Reset();
        // Saving reports success here, but it must not drop the user's 9 merely because it is out
        // of use at the moment.
        EXPECT_EQ(sizes.Save(), S_OK);
        EXPECT_EQ(VEKReadFile(PrivateSettings::UserFile("Sizes")), user) << "the user's values wait for the mend";
    }
    // Once the value is spelled properly the lock is off, and the user's 9 comes before the
    // administrator's 5.
    PrivateSettings::Administer("Sizes", R"(<setting name="Width" locked="false"><number>5</number></setting>)");
    VEKSettingRepository sizes("Sizes");
    EXPECT_EQ(sizes.GetDiagnostic(), "");
    EXPECT_EQ(sizes.GetNumber("Width", -1), 9);
    EXPECT_EQ(sizes.Write("Width", {{6}}), S_OK);
}

TEST(SettingRepository, ALinkIsFollowedBothWaysAndABrokenOneIsNamedAndKept)
{
    const fs::path link = PrivateSettings::UserFile("Sizes");
    fs::create_directories(link.parent_path());
    // The first link points at a file that does not exist, the second at itself.
    for (const fs::path& target : {link.parent_path() / "gone.xml", link}) {
        // Removes the link and not what it points to.
        fs::remove(link);
        fs::create_symlink(target, link);
        VEKSettingRepository sizes("Sizes");
        EXPECT_THAT(sizes.GetDiagnostic(), HasSubstr(link.string() + ": is a link that")) << target;
        sizes.Write("Width", {{9}});
        EXPECT_EQ(sizes.Save(), E_FAIL);
        // The refusal is in the function that replaces files, so callers other than the repository
        // meet it too.
        EXPECT_FALSE(VEKReplaceFile(link, "<settings/>")) << "nor by any other writer";
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), target);
        // Saving through the dangling link must not create its target either.
        EXPECT_FALSE(fs::exists(link.parent_path() / "gone.xml"));
    }

    // A chain of links, the last one relative, leads to the file that is read and written.
    const fs::path file = PrivateSettings::Folder() + "/shared/Sizes.xml";
    VEKReplaceFile(file, R"(<settings><setting name="Width"><number>5</number></setting></settings>)");
    fs::remove(link);
    fs::create_symlink(PrivateSettings::Folder() + "/middle.xml", link);
    // A relative target counts from the folder that holds the link, here the private folder, and
    // not from the folder of the first link.
    fs::create_symlink("shared/Sizes.xml", PrivateSettings::Folder() + "/middle.xml");
    VEKSettingRepository sizes("Sizes");
    EXPECT_EQ(sizes.GetNumber("Width", -1), 5);
    sizes.Write("Height", {{7}});
    EXPECT_EQ(sizes.Save(), S_OK);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(PrivateSettings::Folder() + "/middle.xml"));
    // The old setting is still there beside the new one, in the file at the end of the chain.
    EXPECT_THAT(VEKReadFile(file), Optional(AllOf(HasSubstr("Width"), HasSubstr("Height"))));
}

TEST(SettingRepository, APipeOrAFolderIsNotReplacedEvenThroughALink)
{
    const fs::path link = PrivateSettings::UserFile("Sizes");
    const fs::path pipe = PrivateSettings::Folder() + "/pipe";
    const fs::path folder = PrivateSettings::Folder() + "/folder";
    fs::create_directories(link.parent_path());
    // Renaming a new file over a pipe or writing through it would go wrong in different ways, so
    // the kind of target has to be checked first.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder);
    for (const fs::path& target : {pipe, folder}) {
        SCOPED_TRACE(target);
        fs::remove(link);
        fs::create_symlink(target, link);
        std::string reason;
        EXPECT_FALSE(VEKReplaceFile(link, "<settings/>", reason));
        // The reason names the target, as the path the caller passed is only the link.
        EXPECT_THAT(reason, AllOf(HasSubstr(target.string()), HasSubstr("is not replaced")));
        VEKSettingRepository sizes("Sizes");
        EXPECT_EQ(sizes.Save(), E_FAIL);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    fs::remove(link);
    // Now the path itself is the pipe, with no link between, and the reason need not name another
    // path.
    ASSERT_EQ(mkfifo(link.c_str(), 0600), 0);
    std::string reason;
    EXPECT_FALSE(VEKReplaceFile(link, "<settings/>", reason));
    EXPECT_EQ(reason, "is not a plain file, and is not replaced");
    EXPECT_TRUE(fs::is_fifo(link));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(SettingRepository, AFileSpoiltAfterItWasReadIsNotWrittenOver)
{
    const std::string path = PrivateSettings::UserFile("Sizes");
    VEKReplaceFile(path, R"(<settings><setting name="Width"><number>5</number></setting></settings>)");
    VEKSettingRepository sizes("Sizes");
    // The repository has already read a sound file, so only a fresh look while saving can notice
    // the change.
    const std::string spoilt = R"(<settings><setting name="Width"><number>x</number></setting></settings>)";
    VEKReplaceFile(path, spoilt);
    EXPECT_EQ(sizes.Save(), E_FAIL);
    EXPECT_EQ(VEKReadFile(path), spoilt);
}

TEST(SettingRepository, FailedSaveIsReportedAndPathsAreNoNames)
{
    // With a plain file in its place the folder cannot be made, so there is nowhere to write the
    // settings.
    VEKReplaceFile(PrivateSettings::Folder() + "/user", "a file where the folder should be");
    VEKSettingRepository sizes("Sizes");
    EXPECT_EQ(sizes.Save(), E_FAIL);
    EXPECT_THAT(sizes.GetDiagnostic(), HasSubstr(PrivateSettings::UserFile("Sizes")));

    // A name becomes part of a file path, so one that holds a separator, or is empty, gets no
    // repository.
    for (const char* name : {"../Sizes", "a/b", ""})
        EXPECT_EQ(VEKSysSettingRepository::GetRepository(name), nullptr) << name;
}

TEST(SettingRepository, SaveThatFailsOrIsKilledHalfWayLeavesTheFileWhole)
{
    const fs::path path = PrivateSettings::UserFile("Sizes");
    VEKSettingRepository sizes("Sizes");
    sizes.Write("Width", {{9}});
    ASSERT_EQ(sizes.Save(), S_OK);
    // The content to compare with after both broken saves.
    const std::optional<std::string> before = VEKReadFile(path);
    sizes.Write("Width", {{10}});
    // Twice the room that is left, so the save is sure to run into the limit part of the way
    // through.
    sizes.Write("Notes", {.texts = {std::string(2 * FullDisk::Room, 'x')}});

    // The statement runs in a child process, so neither the simulated full disk nor the failed
    // save touches this one. The child exits with 0 only if saving failed, and its error output
    // must name the file.
    EXPECT_EXIT((FullDisk::FailLongWrites(), _exit(sizes.Save() != E_FAIL)), ExitedWithCode(0), HasSubstr(path));
    // A save that fails cleans up after itself: the folder holds the settings file and nothing
    // else.
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(path.parent_path()), {}), ElementsAre(path));
    // A killed process cannot clean up, so here only the old content is checked, not what else
    // lies in the folder.
    EXPECT_EXIT((FullDisk::KillAtLongWrite(), sizes.Save()), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(VEKReadFile(path), before);

    // This process still holds the new values, as the saves above ran in children.
    EXPECT_EQ(sizes.Save(), S_OK) << "what the killed save left behind is no obstacle";
    EXPECT_EQ(VEKSettingRepository("Sizes").GetNumber("Width", -1), 10);
}

TEST(SettingRepository, SaveKeepsTheFilesLinkAndPermissions)
{
    const fs::path link = PrivateSettings::UserFile("Sizes");
    const fs::path shared = PrivateSettings::Folder() + "/shared.xml";
    // Includes execute rights, which a newly created file would not normally have, so a file
    // replaced without copying its permissions shows up.
    constexpr fs::perms OwnerAndGroup = fs::perms::owner_all | fs::perms::group_all;
    VEKReplaceFile(shared, "<settings/>");
    fs::permissions(shared, OwnerAndGroup);
    fs::create_directories(link.parent_path());
    fs::create_symlink(shared, link);

    VEKSettingRepository sizes("Sizes");
    sizes.Write("Width", {{9}});
    EXPECT_EQ(sizes.Save(), S_OK);
    EXPECT_THAT(VEKReadFile(shared), Optional(HasSubstr("Width")));
    EXPECT_EQ(fs::status(shared).permissions(), OwnerAndGroup);

    // Read-only for everyone, while the folders are opened to all just below. A new file could
    // then be put in its place, so the refusal must come from the file's own permissions.
    fs::permissions(shared, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const fs::path& file : {link, shared})
        fs::permissions(file.parent_path(), fs::perms::all);
    constexpr uid_t Nobody = 65534; // The superuser may write to any file.
    // In the child, a superuser first gives up its rights; if that fails the child exits with 1.
    // It exits with 0 only when the save is refused, and the parent keeps its rights.
    EXPECT_EXIT(_exit((geteuid() == 0 && setuid(Nobody) != 0) || sizes.Save() != E_FAIL), ExitedWithCode(0),
                "cannot be written");
}

TEST(ShapeSettings, OnlyAPermanentKeepModeOutlastsAFeature)
{
    VEKKFLSettings& settings = *VEKKFLSettings::GetKFLSettings();
    VEKEventSubscriber listener;
    int heard = -1;
    // Reads the mode at the moment of the event, so the new value must be in place before
    // subscribers are told.
    listener.AddCallback(&settings, VEKKFLSettings::KeepNoKeepModeCB(),
                         [&](const VEKEvent&) { heard = settings.GetKeepMode(); });

    // Each row gives the mode written, the mode read back, and the mode after validation. Writing
    // 1 or 2 lasts for one validation and falls back to 0; writing 3 or 4 reads as 1 or 2 and
    // stays.
    constexpr int Cases[][3] = {{1, 1, 0}, {2, 2, 0}, {3, 1, 1}, {4, 2, 2}};
    for (const auto& [written, read, afterwards] : Cases) {
        settings.SetKeepMode(written, 0);
        EXPECT_EQ(heard, read);
        // Ends the use of a passing mode. For the row {2, 2, 0} the subscriber hears 2 when it is
        // set and 0 here.
        settings.ValidateKeepMode();
        EXPECT_EQ(heard, afterwards);
    }
}
