#include <foundation/Files.h>
#include <foundation/VEKSysSettingRepository.h>
#include <host/PrivateSettings.h>
#include <shape/VEKKFLSettings.h>
#include <support/FullDisk.h>

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include <unistd.h>

using namespace testing;
namespace fs = std::filesystem;

TEST(SettingRepository, CommitRollbackResetAndSaveAreDistinct)
{
    PrivateSettings::Administer("Sizes", R"(<setting name="Width"><number>5</number></setting>)");
    const auto widthInFiles = [] { return VEKSettingRepository("Sizes").GetNumber("Width", -1); };
    VEKSettingRepository sizes("Sizes");

    sizes.Write("Width", {{0.1}});
    sizes.Commit();
    sizes.Write("Width", {{7}});
    sizes.Rollback();
    EXPECT_EQ(sizes.GetNumber("Width", -1), 0.1);
    EXPECT_EQ(widthInFiles(), 5);

    sizes.Write("Names", {.texts = {"a <b> & \"c\"", " ", "é"}});
    EXPECT_EQ(sizes.Save(), S_OK);
    EXPECT_EQ(widthInFiles(), 0.1);
    EXPECT_THAT(VEKSettingRepository("Sizes").Find("Names")->texts, ElementsAre("a <b> & \"c\"", " ", "é"));

    sizes.Reset();
    EXPECT_EQ(sizes.GetNumber("Width", -1), 5);
    sizes.Rollback();
    EXPECT_EQ(sizes.GetNumber("Width", -1), 0.1);
}

TEST(SettingRepository, OnlyTheAdministratorLocks)
{
    PrivateSettings::Administer("Sizes", R"(<setting name="Width" locked="true"><number>5</number></setting>)");
    VEKReplaceFile(PrivateSettings::UserFile("Sizes"), R"(<settings><setting name="Width"><number>9</number></setting>
        <setting name="Height" locked="true"><number>1e300</number></setting></settings>)");
    VEKSettingRepository sizes("Sizes");

    EXPECT_EQ(sizes.Write("Width", {{6}}), E_FAIL);
    EXPECT_EQ(sizes.GetNumber("Width", -1), 5);
    EXPECT_EQ(sizes.GetInteger("Height", -1), INT_MAX);
    EXPECT_EQ(sizes.Write("Height", {{6}}), S_OK);
}

TEST(SettingRepository, UnsoundFileIsNamedIgnoredAndLeftAlone)
{
    const std::string path = PrivateSettings::UserFile("Sizes");
    const std::string start = R"(<settings><setting name="Width"><number>9</number></setting>)";
    for (const std::string& content : {start, start + R"(<setting name="X"><number>2x</number></setting></settings>)",
                                       start + "<setting/></settings>", std::string("<other/>"), std::string()}) {
        SCOPED_TRACE(content);
        VEKReplaceFile(path, content);
        VEKSettingRepository sizes("Sizes");
        EXPECT_THAT(sizes.GetDiagnostic(), HasSubstr(path));
        EXPECT_EQ(sizes.GetNumber("Width", -1), -1);
        EXPECT_EQ(sizes.Save(), E_FAIL);
        EXPECT_EQ(VEKReadFile(path), content);
    }
}

TEST(SettingRepository, FailedSaveIsReportedAndPathsAreNoNames)
{
    VEKReplaceFile(PrivateSettings::Folder() + "/user", "a file where the folder should be");
    VEKSettingRepository sizes("Sizes");
    EXPECT_EQ(sizes.Save(), E_FAIL);
    EXPECT_THAT(sizes.GetDiagnostic(), HasSubstr(PrivateSettings::UserFile("Sizes")));

    for (const char* name : {"../Sizes", "a/b", ""})
        EXPECT_EQ(VEKSysSettingRepository::GetRepository(name), nullptr) << name;
}

TEST(SettingRepository, SaveThatFailsOrIsKilledHalfWayLeavesTheFileWhole)
{
    const fs::path path = PrivateSettings::UserFile("Sizes");
    VEKSettingRepository sizes("Sizes");
    sizes.Write("Width", {{9}});
    ASSERT_EQ(sizes.Save(), S_OK);
    const std::optional<std::string> before = VEKReadFile(path);
    sizes.Write("Width", {{10}});
    sizes.Write("Notes", {.texts = {std::string(2 * FullDisk::Room, 'x')}});

    EXPECT_EXIT((FullDisk::FailLongWrites(), _exit(sizes.Save() != E_FAIL)), ExitedWithCode(0), HasSubstr(path));
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(path.parent_path()), {}), ElementsAre(path));
    EXPECT_EXIT((FullDisk::KillAtLongWrite(), sizes.Save()), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(VEKReadFile(path), before);

    EXPECT_EQ(sizes.Save(), S_OK) << "what the killed save left behind is no obstacle";
    EXPECT_EQ(VEKSettingRepository("Sizes").GetNumber("Width", -1), 10);
}

TEST(SettingRepository, SaveKeepsTheFilesLinkAndPermissions)
{
    const fs::path link = PrivateSettings::UserFile("Sizes");
    const fs::path shared = PrivateSettings::Folder() + "/shared.xml";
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

    fs::permissions(shared, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    for (const fs::path& file : {link, shared})
        fs::permissions(file.parent_path(), fs::perms::all);
    constexpr uid_t Nobody = 65534; // The superuser may write to any file.
    EXPECT_EXIT(_exit((geteuid() == 0 && setuid(Nobody) != 0) || sizes.Save() != E_FAIL), ExitedWithCode(0),
                "cannot be written");
}

TEST(ShapeSettings, OnlyAPermanentKeepModeOutlastsAFeature)
{
    VEKKFLSettings& settings = *VEKKFLSettings::GetKFLSettings();
    VEKEventSubscriber listener;
    int heard = -1;
    listener.AddCallback(&settings, VEKKFLSettings::KeepNoKeepModeCB(),
                         [&](const VEKEvent&) { heard = settings.GetKeepMode(); });

    constexpr int Cases[][3] = {{1, 1, 0}, {2, 2, 0}, {3, 1, 1}, {4, 2, 2}};
    for (const auto& [written, read, afterwards] : Cases) {
        settings.SetKeepMode(written, 0);
        EXPECT_EQ(heard, read);
        settings.ValidateKeepMode();
        EXPECT_EQ(heard, afterwards);
    }
}
