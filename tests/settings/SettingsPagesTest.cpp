/*
 * Runs the two settings pages in the host's editor and follows each value from the widget, through
 * the shared settings controller, to the user's file and back. A table pairs each widget with its
 * setting, so that editing, locking, cancelling, resetting and committing can be checked over all
 * of them in one loop. Further tests cover the layout, ranges, redraws and the life of widgets.
 * Administered values and environment switches have to be set before the pages are opened.
 */
#include <foundation/Files.h>
#include <foundation/VEKDictionary.h>
#include <foundation/VEKSysSettingRepository.h>
#include <host/PrivateSettings.h>
#include <host/SettingsEditor.h>
#include <model/VEKIContainer.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKITvrParm.h>
#include <model/VEKTvrParamFrame.h>
#include <model/VEKTvrParmServices.h>
#include <model/VEKVisManager.h>
#include <quorlith/settings/VEKSurfacicUIBaseUSAdapter.h>
#include <quorlith/settings/VEKSurfacicUIWOSUSAdapter.h>
#include <shape/VEKIKFLAxisLineVisuServices.h>
#include <shape/VEKIKFLWorkingSupportFactory.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKKFLSettings.h>
#include <shell/VEKEditorPage.h>
#include <support/Session.h>
#include <topology/VEKGeoFactory.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgSpinner.h>
#include <widgets/VEKDlgToggleButton.h>

#include <unistd.h>

using namespace testing;

namespace {

const VEKKFLSettings& Settings()
{
    return *VEKKFLSettings::GetKFLSettings();
}

// Wraps a getter of the controller in a plain function that returns double, so that getters of
// different result types fit one column of the table. The controller is fetched anew at each call,
// so the value is the current one.
template <auto getter>
double Read()
{
    return (Settings().*getter)();
}

/// One widget of a page, what the user gives it (a button is clicked), and the setting that it stands for.
struct Field
{
    const char* widget;
    bool isButton;
    // For a button this is the value of the setting after one click from the default, and any
    // value but 0 means that the button is checked. G2Button goes from 0 to 2, while
    // AxisLineCheckButton starts checked and goes from 1 to 0.
    double edited;
    double byDefault;
    // Where the setting is stored and under what name. The tests use these to write an
    // administrator's lock for each field.
    const char* repository;
    const char* key;
    double (*read)();
};

constexpr const char* General = "TorvaneGeneral";
constexpr const char* Support = "TorvaneWOS";
using S = VEKKFLSettings;

// The order matters to EditAll, which walks the table from top to bottom. ChkAllowDistorsion has
// to be clicked before the vertical spacing and graduation are typed, because without distortions
// those two fields are not open to the user.
const Field Fields[] = {
    {"FrameParmMergingDistance", false, 0.02, 0.001, General, "TMMergingDistance", Read<&S::GetTMMergingDistanceValue>},
    {"FrameParmDeviation", false, 0.5, 0.001, General, "TMDeviation", Read<&S::GetTMDeviationValue>},
    {"TolerantLayDownCheckButton", true, 1, 0, General, "TMTolerantLayDownState", Read<&S::GetTMTolerantLayDownState>},
    {"G2Button", true, 2, 0, General, "TMSmoothingType", Read<&S::GetTMSmoothingType>},
    {"AxisLineCheckButton", true, 0, 1, General, "AxisLineVisuOption", Read<&S::GetAxisLineVisuOption>},
    {"GroupInputCheckButton", true, 1, 0, General, "GroupInputOption", Read<&S::GetGroupInputOption>},
    {"TempAnalysisDefaultCheckButton", true, 1, 0, General, "KFLTempAnalysisDefaultBehavior",
     Read<&S::GetTempAnalysisDefaultBehavior>},
    {"InheritGPBtn", true, 1, 0, General, "InheritGPMode", Read<&S::GetInheritGPMode>},
    {"ChkAllowDistorsion", true, 1, 0, Support, "WorkOnSupportDistortionsAutorisation",
     Read<&S::GetWorkOnSupportDistortionsAutorisation>},
    {"FrameVSpacing", false, 30, 100, Support, "WorkOnSupportVSpacing", Read<&S::GetWorkOnSupportVSpacing>},
    {"FrameHSpacing", false, 20, 100, Support, "WorkOnSupportHSpacing", Read<&S::GetWorkOnSupportHSpacing>},
    {"FrameVGrad", false, 5, 10, Support, "WorkOnSupportVGraduation", Read<&S::GetWorkOnSupportVGraduation>},
    {"FrameHGrad", false, 4, 10, Support, "WorkOnSupportHGraduation", Read<&S::GetWorkOnSupportHGraduation>},
    {"FrameSecondDirSpacing", false, 60, 100, Support, "WorkOnSupport3DPrimarySpacings",
     [] { return Settings().GetWorkOnSupport3DPrimarySpacings()[1]; }},
    {"LabelUnitEdt", false, 2.5, 1, Support, "WorkOnSupport3DLabelsUnit", Read<&S::GetWorkOnSupport3DLabelsUnit>},
    {"SpinClippingFactor", false, 7, 4, Support, "WorkOnSupport3DClippingFactor",
     Read<&S::GetWorkOnSupport3DClippingFactor>},
    {"SpinMaxLine", false, 300, 200, Support, "WorkOnSupport3DNbMaxLine", Read<&S::GetWorkOnSupport3DNbMaxLine>},
};

/// The host's settings editor, with both pages.
class SettingsPages : public Session
{
protected:
    // Turns on the optional blocks for inheritance and section names. Call it before Open, as the
    // table includes InheritGPBtn and EditAll would not find that widget otherwise.
    static void OfferEveryBlock()
    {
        setenv("VEK_WBQ_INHERIT_GP_UI", "1", 1);
        setenv("WBQ_SECTION_PROJECT", "1", 1);
    }

    // Puts both pages into one new room in the main window. A test that opens them again gets a
    // new room, and only that one is tracked from then on.
    void Open()
    {
        const VEKTransaction transaction;
        room = new VEKEditorPage(MainWindow(), "Options");
        editor.AddPage(VEKMake<VEKSurfacicUIBaseUSAdapter>(), room);
        editor.AddPage(VEKMake<VEKSurfacicUIWOSUSAdapter>(), room);
    }
    void DestroyWidgets()
    {
        const VEKTransaction transaction;
        room->RequestDelayedDestruction();
    }

    // Tells whether the user was able to make the change, so a locked field answers false.
    bool Edit(const Field& field)
    {
        return field.isButton ? user.Click(field.widget) : user.Type(field.widget, field.edited);
    }
    void EditAll()
    {
        for (const Field& field : Fields)
            EXPECT_TRUE(Edit(field)) << field.widget;
    }
    // Reads a spinner's number directly and parses the text of other widgets. The text has to
    // start with a number, since std::stod throws otherwise.
    double Shown(const char* widget) const
    {
        const auto* spinner = user.Find<VEKDlgSpinner>(widget);
        return spinner ? spinner->GetValue() : std::stod(user.TextOf(widget));
    }
    // Takes the column to compare with, edited or byDefault, as a member pointer. The setting and
    // its widget are checked separately, because one can change without the other: after a cancel,
    // for example, the widgets are only compared once Load has run.
    void ExpectAll(double Field::*value)
    {
        for (const Field& field : Fields) {
            SCOPED_TRACE(field.widget);
            EXPECT_EQ(field.read(), field.*value);
            if (field.isButton)
                EXPECT_EQ(user.IsChecked(field.widget), field.*value != 0);
            else
                EXPECT_EQ(Shown(field.widget), field.*value);
        }
    }

    /// Every field shows its default, and no field nor list of the administrator can be edited.
    void ExpectAllLockedAtTheirDefaults()
    {
        for (const Field& field : Fields)
            EXPECT_FALSE(Edit(field)) << field.widget;
        ExpectAll(&Field::byDefault);
        EXPECT_FALSE(user.Type("SectionListAdmin", "A"));
        EXPECT_FALSE(user.Type("ThirdDirEdt", "A"));
    }

    // Held weakly, so the fixture does not keep the widgets alive when a test destroys them or
    // closes the window.
    VEKWeak<VEKEditorPage> room;
    SettingsEditor editor;
};

TEST_F(SettingsPages, CommittedValuesAreReadByAnotherProcess)
{
    OfferEveryBlock();
    // The statement runs in a child process, so nothing it changes in memory reaches the checks
    // below, only what Commit has saved. Failed expectations in the child are invisible here,
    // hence the exit code made from HasFailure. Leaving with _exit skips the normal cleanup, which
    // could otherwise save something that Commit had missed.
    EXPECT_EXIT((Open(), EditAll(), editor.Commit(), _exit(HasFailure())), ExitedWithCode(0), "");
    Open();
    ExpectAll(&Field::edited);
}

TEST_F(SettingsPages, CancelAndResetRestore)
{
    OfferEveryBlock();
    Open();
    EditAll();
    ExpectAll(&Field::edited);
    // Cancel returns the settings to their last committed state, here the defaults, and Load
    // brings the widgets in line.
    editor.Cancel();
    editor.Load();
    ExpectAll(&Field::byDefault);

    EditAll();
    // The commit moves the state that Cancel returns to, so the edited values survive the cancel
    // that follows.
    editor.Commit();
    editor.Cancel();
    ExpectAll(&Field::edited);
    // Back to the defaults, and the cancel after it does not revive the edited values, so a reset
    // also becomes the state to return to.
    editor.Reset();
    editor.Cancel();
    editor.Load();
    ExpectAll(&Field::byDefault);
}

TEST_F(SettingsPages, LockedSettingsCannotBeChanged)
{
    // Locks for two settings that have no row in the table. The loop below appends one lock for
    // each field to the text of its own repository, creating the entry if there is none yet.
    std::map<std::string, std::string> locks = {
        {"TorvaneShape",
         R"(<setting name="AdminSectionNameList" locked="true"/><setting name="WorkOnSupport3DLabels" locked="true"/>)"}};
    for (const Field& field : Fields)
        locks[field.repository] += std::string("<setting locked='true' name='") + field.key + "'/>";
    for (const auto& [repository, settings] : locks)
        PrivateSettings::Administer(repository, settings);
    OfferEveryBlock();
    Open();

    ExpectAllLockedAtTheirDefaults();
    // Only the administrator's list of section names is locked, so the user's own list still takes
    // text.
    EXPECT_TRUE(user.Type("SectionListUser", "A"));
}

TEST_F(SettingsPages, ARefusedAdministratorsFileLocksEverySettingOfItsRepository)
{
    // The capital L makes the attribute an unknown one, so the file is refused as a whole. All
    // settings of the repository are then locked, not just the one named, and the same text serves
    // repositories to which that setting does not belong.
    for (const char* repository : {General, Support, "TorvaneShape"})
        PrivateSettings::Administer(repository, "<setting name='TMDeviation' Locked='true'/>");
    OfferEveryBlock();
    Open();

    ExpectAllLockedAtTheirDefaults();
    // None of the three buttons may get past the locks. The values stay at their defaults and no
    // user file is created, not even an empty one.
    editor.Reset();
    editor.Cancel();
    editor.Commit();
    ExpectAll(&Field::byDefault);
    for (const char* repository : {General, Support})
        EXPECT_FALSE(VEKReadFile(PrivateSettings::UserFile(repository))) << repository;
}

TEST_F(SettingsPages, OpeningChangesNoSetting)
{
    // The administrator gives a horizontal spacing of 20 and leaves the vertical one at its
    // default of 100. With distortions allowed the vertical field shows 100. Without them it shows
    // the horizontal 20, yet the setting itself must remain 100, as showing a value is not a
    // change.
    for (const int distortions : {1, 0}) {
        // Each pass has its own process, so the administered files and the loaded settings of one
        // do not affect the other. The smoothing of 7 has no button and the 900 lines lie above
        // the spinner's limit of 500. Both must survive opening and committing, and the user files
        // must hold no setting at all.
        EXPECT_EXIT(
            {
                PrivateSettings::Administer(General, "<setting name='TMSmoothingType'><number>7</number></setting>");
                PrivateSettings::Administer(Support,
                                            "<setting name='WorkOnSupportHSpacing'><number>20</number></setting>"
                                            "<setting name='WorkOnSupportHGraduation'><number>3</number></setting>"
                                            "<setting name='WorkOnSupport3DNbMaxLine'><number>900</number></setting>"
                                            "<setting name='WorkOnSupportDistortionsAutorisation'><number>" +
                                                std::to_string(distortions) + "</number></setting>");
                Open();
                EXPECT_EQ(Settings().GetWorkOnSupportDistortionsAutorisation(), distortions);
                EXPECT_EQ(Settings().GetWorkOnSupportVSpacing(), 100);
                EXPECT_EQ(Settings().GetWorkOnSupportVGraduation(), 10);
                EXPECT_EQ(Settings().GetWorkOnSupport3DNbMaxLine(), 900);
                EXPECT_EQ(Settings().GetTMSmoothingType(), 7);
                EXPECT_TRUE(user.IsChecked("NoneButton"));
                EXPECT_EQ(Shown("FrameVSpacing"), distortions ? 100 : 20);
                editor.Commit();
                for (const char* repository : {General, Support})
                    EXPECT_THAT(VEKReadFile(PrivateSettings::UserFile(repository)).value_or(""),
                                Not(HasSubstr("<setting ")))
                        << repository;
                _exit(HasFailure());
            },
            ExitedWithCode(0), "");
    }
}

constexpr unsigned Left = VEKDlgCellLeft;
constexpr unsigned Right = VEKDlgCellRight;
constexpr unsigned Filling = VEKDlgCellFill;
constexpr unsigned Wide = VEKDlgCellFillFixedHeight;
constexpr unsigned Fixed = VEKDlgCellFillFixedSize;

/// Where a widget of a block stands on the block's grid.
struct Cell
{
    const char* widget;
    // Written as row, column, column span, row span and justification. In the general page, {1, 2,
    // 3, 1, Filling} starts in row 1 at column 2 and covers columns 2 to 4.
    VEKDlgGridConstraints cell;
};

// Searches inside the given block only, since names such as LabelFirstDir occur in more than one
// block. A failed ASSERT leaves this function but not the calling test, which goes on with its
// next block.
void ExpectCells(const VEKDialog* block, std::initializer_list<Cell> cells)
{
    ASSERT_NE(block, nullptr);
    for (const auto& [widget, cell] : cells) {
        const VEKDialog* found = block->FindWidget(widget);
        ASSERT_NE(found, nullptr) << widget;
        const VEKDlgGridConstraints& placed = found->GetGridConstraints();
        EXPECT_THAT(std::tuple(placed.row, placed.column, placed.columnSpan, placed.rowSpan, placed.justification),
                    FieldsAre(cell.row, cell.column, cell.columnSpan, cell.rowSpan, cell.justification))
            << block->GetName() << " " << widget;
    }
}

TEST_F(SettingsPages, EachBlockHasARowOfItsOwnOnItsPage)
{
    OfferEveryBlock();
    Open();
    // The rows start again at 0 wherever a new parent begins: the general page, the support page,
    // and the two frames of the spatial grid.
    const std::pair<const char*, int> rows[] = {
        {"TM", 0},           {"AxisLine", 1},      {"Groups", 2}, {"TemporaryAnalysis", 3},
        {"InheritGPFrm", 4}, {"SectionsFrame", 5}, {"WOS", 0},    {"WOS3D", 1},
        {"FraGridDef", 0},   {"FraGridCustom", 1},
    };
    for (const auto& [block, row] : rows) {
        const VEKDialog* found = user.Find(block);
        ASSERT_NE(found, nullptr) << block;
        const VEKDlgGridConstraints& placed = found->GetGridConstraints();
        EXPECT_THAT(std::tuple(placed.row, placed.column, placed.columnSpan, placed.rowSpan, placed.justification),
                    FieldsAre(row, 0, 1, 1, Filling))
            << block;
    }
}

TEST_F(SettingsPages, TheGeneralPageStandsInItsBlocksRows)
{
    OfferEveryBlock();
    Open();
    // The three smoothing buttons take columns 2 to 4 of row 4, and the two parameter frames span
    // the same three columns in rows 1 and 5. Each lock stands in column 0 of the row it controls.
    ExpectCells(user.Find("TM"), {
                                     {"Sepa1", {0, 1, 3, 1, Wide}},
                                     {"TMMergingDistanceLock", {1, 0, 1, 1, Left}},
                                     {"LabMergingDistance", {1, 1, 1, 1, Wide}},
                                     {"FrameParmMergingDistance", {1, 2, 3, 1, Filling}},
                                     {"TolerantLayDownStateLock", {2, 0, 1, 1, Left}},
                                     {"TolerantLayDownCheckButton", {2, 1, 1, 1, Left}},
                                     {"Sepa2", {3, 1, 3, 1, Wide}},
                                     {"TMSmoothingTypeLock", {4, 0, 1, 1, Left}},
                                     {"LabSmoothingType", {4, 1, 1, 1, Wide}},
                                     {"NoneButton", {4, 2, 1, 1, Left}},
                                     {"G1Button", {4, 3, 1, 1, Left}},
                                     {"G2Button", {4, 4, 1, 1, Left}},
                                     {"TMDeviationLock", {5, 0, 1, 1, Left}},
                                     {"LabDeviation", {5, 1, 1, 1, Wide}},
                                     {"FrameParmDeviation", {5, 2, 3, 1, Filling}},
                                 });
    // Each of these blocks holds one check button with its lock under it, but for the inheritance's beside it.
    const std::tuple<const char*, const char*, const char*, int> checks[] = {
        {"AxisLine", "AxisLineCheckButton", "AxisLineVisuOption", 1},
        {"Groups", "GroupInputCheckButton", "GroupOption", 1},
        {"TemporaryAnalysis", "TempAnalysisDefaultCheckButton", "TempAnalysisOption", 1},
        {"InheritGPFrm", "InheritGPBtn", "InheritGPLck", 0},
    };
    for (const auto& [block, check, lock, lockRow] : checks)
        ExpectCells(user.Find(block),
                    {{check, {0, 1, 1, 1, Left}}, {"", {0, 2, 1, 1, Left}}, {lock, {lockRow, 0, 1, 1, Left}}});
    ExpectCells(user.Find("SectionsFrame"), {
                                                {"AdminListLock", {0, 0, 1, 1, Left}},
                                                {"AdminLabel", {0, 1, 1, 1, Left}},
                                                {"   ", {0, 2, 1, 1, Left}},
                                                {"UserLabel", {0, 3, 1, 1, Left}},
                                                {"SectionListAdmin", {1, 1, 1, 1, Left}},
                                                {"SectionListUser", {1, 3, 1, 1, Right}},
                                            });
    for (const char* list : {"SectionListAdmin", "SectionListUser"}) {
        EXPECT_EQ(user.Find<VEKDlgEditor>(list)->GetVisibleTextWidth(), 15) << list;
        EXPECT_EQ(user.Find<VEKDlgEditor>(list)->GetVisibleTextHeight(), 18) << list;
    }
}

TEST_F(SettingsPages, ThePlanarGridStandsInRowsOfOneDirectionEach)
{
    Open();
    // Row 0 holds the headings, row 1 the horizontal values and row 2 the vertical ones. Each lock
    // stands in the column just left of the widget it belongs to, with the direction's label
    // between the spacing and its lock.
    ExpectCells(user.Find("WOS"), {
                                      {"LabelPrimSpacing", {0, 4, 1, 1, Fixed}},
                                      {"LabelGraduations", {0, 6, 1, 1, Fixed}},
                                      {"HSpacingLock", {1, 2, 1, 1, Left}},
                                      {"LabelFirstDir", {1, 3, 1, 1, Wide}},
                                      {"FrameHSpacing", {1, 4, 1, 1, Filling}},
                                      {"HGraduationsLock", {1, 5, 1, 1, Left}},
                                      {"FrameHGrad", {1, 6, 1, 1, Fixed}},
                                      {"DistortionsLock", {2, 0, 1, 1, Left}},
                                      {"ChkAllowDistorsion", {2, 1, 1, 1, Fixed}},
                                      {"VSpacingLock", {2, 2, 1, 1, Left}},
                                      {"LabelSecondDir", {2, 3, 1, 1, Wide}},
                                      {"FrameVSpacing", {2, 4, 1, 1, Filling}},
                                      {"VGraduationsLock", {2, 5, 1, 1, Left}},
                                      {"FrameVGrad", {2, 6, 1, 1, Fixed}},
                                  });
}

TEST_F(SettingsPages, TheSpatialGridHasItsHeadingsAboveARowForEachDirection)
{
    Open();
    // The headings with their locks take two columns each in row 0. The label and spacing fields
    // below therefore span two columns, 1 to 2 and 3 to 4.
    ExpectCells(user.Find("FraGridDef"), {
                                             {"WOS3DLabelsLock", {0, 1, 1, 1, Left}},
                                             {"LabLabels", {0, 2, 1, 1, Fixed}},
                                             {"WOS3DSpacingLock", {0, 3, 1, 1, Left}},
                                             {"LabelSpacings", {0, 4, 1, 1, Fixed}},
                                             {"LabelFirstDir", {1, 0, 1, 1, Wide}},
                                             {"FirstDirEdt", {1, 1, 2, 1, Fixed}},
                                             {"FrameFirstDirSpacing", {1, 3, 2, 1, Filling}},
                                             {"LabelSecondDir", {2, 0, 1, 1, Wide}},
                                             {"SecondDirEdt", {2, 1, 2, 1, Fixed}},
                                             {"FrameSecondDirSpacing", {2, 3, 2, 1, Filling}},
                                             {"LabelThirdDir", {3, 0, 1, 1, Wide}},
                                             {"ThirdDirEdt", {3, 1, 2, 1, Fixed}},
                                             {"FrameThirdDirSpacing", {3, 3, 2, 1, Filling}},
                                         });
    ExpectCells(user.Find("FraGridCustom"), {
                                                {"LabelCusto", {0, 0, 1, 1, Wide}},
                                                {"LabelUnitEdt", {0, 1, 1, 1, Fixed}},
                                                {"WOS3DLabelsUnitLock", {0, 2, 1, 1, Left}},
                                                {"LabelClippingFactor", {1, 0, 1, 1, Wide}},
                                                {"SpinClippingFactor", {1, 1, 1, 1, Fixed}},
                                                {"WOS3DClippingFactorLock", {1, 2, 1, 1, Left}},
                                                {"LabelMaxLine", {2, 0, 1, 1, Wide}},
                                                {"SpinMaxLine", {2, 1, 1, 1, Fixed}},
                                                {"WOS3DNbMaxLineLock", {2, 2, 1, 1, Left}},
                                            });
}

TEST_F(SettingsPages, TheStoredSmoothingChecksItsButtonAndAnUnknownOneNone)
{
    Open();
    // 3 and -1 have no button of their own and fall back to NoneButton. Each case also checks that
    // the other two buttons are off, so the choice of the case before must be cleared.
    const struct
    {
        double stored;
        const char* checked;
    } cases[] = {{1, "G1Button"}, {2, "G2Button"}, {0, "NoneButton"}, {3, "NoneButton"}, {-1, "NoneButton"}};
    for (const auto& [stored, checked] : cases) {
        // Writes to the repository directly, past the page, so the buttons can only learn of the
        // value through Load.
        ASSERT_EQ(VEKSysSettingRepository::GetRepository(General)->Write("TMSmoothingType", {{stored}}), S_OK);
        editor.Load();
        for (const char* button : {"NoneButton", "G1Button", "G2Button"})
            EXPECT_EQ(user.IsChecked(button), std::string_view(button) == checked) << stored << " " << button;
    }
}

TEST_F(SettingsPages, WithoutDistortionsUnlockedVerticalValuesFollow)
{
    // Distortions are off by default, so the vertical values copy the horizontal ones. The locked
    // graduation is left out of this: the spacing follows to 20, but the graduation stays at 10
    // when the horizontal one becomes 4.
    PrivateSettings::Administer(Support, "<setting name='WorkOnSupportVGraduation' locked='true'/>");
    Open();
    user.Type("FrameHSpacing", 20);
    user.Type("FrameHGrad", 4);
    EXPECT_FALSE(user.CanUse("FrameVSpacing"));
    EXPECT_EQ(Settings().GetWorkOnSupportVSpacing(), 20);
    EXPECT_EQ(Shown("FrameVGrad"), 10);

    // With distortions allowed, the vertical spacing opens and takes 35, while the lock still
    // holds the graduation. The second click forbids distortions again and the spacing falls back
    // to the horizontal 20.
    user.Click("ChkAllowDistorsion");
    EXPECT_FALSE(user.CanUse("FrameVGrad"));
    EXPECT_TRUE(user.Type("FrameVSpacing", 35));
    user.Click("ChkAllowDistorsion");
    EXPECT_EQ(Settings().GetWorkOnSupportVSpacing(), 20);
}

TEST_F(SettingsPages, VerticalValuesThatNobodyChangedStayTheAdministrators)
{
    PrivateSettings::Administer(Support, "<setting name='WorkOnSupportVSpacing'><number>100</number></setting>");
    Open();
    // Distortions start out off, so this click allows them, and the horizontal 20 typed next is
    // not copied. The commit must then save the horizontal spacing alone; a saved vertical one
    // would hide later changes by the administrator.
    user.Click("ChkAllowDistorsion");
    user.Type("FrameHSpacing", 20);
    editor.Commit();
    EXPECT_THAT(VEKReadFile(PrivateSettings::UserFile(Support)),
                Optional(AllOf(HasSubstr("HSpacing"), Not(HasSubstr("VSpacing")))));
}

TEST_F(SettingsPages, NumbersStayInTheirRangesAndStepWithThePartsScale)
{
    const VEKGeoFactory_var factory = VEKIPrtContainer_var(part->GetFeatContainer())->GetGeometricContainer();
    // Set before the pages open. At a unit length of 100 the two spinners step by 0.1 and by 1.
    factory->GetToleranceObject().SetUnitLength(100);
    Open();
    EXPECT_DOUBLE_EQ(user.Find<VEKDlgSpinner>("FrameParmMergingDistance")->GetStep(), 0.1);
    EXPECT_DOUBLE_EQ(user.Find<VEKDlgSpinner>("FrameParmDeviation")->GetStep(), 1);

    // Widget, number typed and number then shown. The clipping factor and line count are brought
    // to the nearest limit: 11 becomes 10, 1 becomes 2, 5 becomes 70 and 501 becomes 500. The
    // graduation instead keeps its 10 when given a negative or fractional number, and the third
    // spacing keeps its 100 when given 0.
    constexpr std::tuple<const char*, double, double> Entries[] = {
        {"FrameParmDeviation", 0, 0.001}, {"FrameHGrad", -2, 10},         {"FrameHGrad", 2.5, 10},
        {"FrameThirdDirSpacing", 0, 100}, {"SpinClippingFactor", 11, 10}, {"SpinClippingFactor", 1, 2},
        {"SpinMaxLine", 5, 70},           {"SpinMaxLine", 501, 500}};
    for (const auto& [widget, typed, shown] : Entries) {
        user.Type(widget, typed);
        EXPECT_EQ(Shown(widget), shown) << widget;
    }
    for (const auto& [spinner, step] : {std::pair("SpinClippingFactor", 1), std::pair("SpinMaxLine", 10)}) {
        EXPECT_EQ(user.Find<VEKDlgSpinner>(spinner)->GetStep(), step) << spinner;
        EXPECT_EQ(user.Find<VEKDlgSpinner>(spinner)->GetFormat(), "%d") << spinner;
    }
}

TEST_F(SettingsPages, SectionNamesAndGridLabelsGoStraightToTheController)
{
    OfferEveryBlock();
    Open();
    // Typed first, because the user's list is compared with the administrator's. Of the lines Q,
    // P, Q, an empty one and R, the controller keeps Q and P: the repeated Q and the empty line
    // are dropped, and R already belongs to the administrator.
    user.Type("SectionListAdmin", "R");
    user.Type("SectionListUser", "Q\nP\nQ\n\nR");
    user.Type("SecondDirEdt", "Width");
    // Names and labels are not part of what the editor can cancel, so they stay in the controller.
    // The widget also keeps the text exactly as typed until Load, which shows the stored names in
    // sorted order.
    editor.Cancel();
    EXPECT_THAT(Settings().GetAdminSectionNameList(), ElementsAre("R"));
    EXPECT_THAT(Settings().GetUserSectionNameList(), ElementsAre("Q", "P"));
    EXPECT_THAT(Settings().GetWorkOnSupport3DLabels(), ElementsAre("X", "Width", "Z"));
    EXPECT_EQ(user.TextOf("SectionListUser"), "Q\nP\nQ\n\nR");
    editor.Load();
    EXPECT_EQ(user.TextOf("SectionListUser"), "P\nQ");

    // Closing alone writes these values to the file; no commit has been made in this test.
    editor.Close();
    EXPECT_THAT(VEKReadFile(PrivateSettings::UserFile("TorvaneShape")),
                Optional(AllOf(HasSubstr(">R<"), HasSubstr(">Q<"), HasSubstr(">Width<"))));
}

TEST_F(SettingsPages, InternalSwitchMakesTheButtonsActOnTheController)
{
    setenv("VEK_WBQ_USE_INTERNAL_SETTINGS_IN_EDITOR", "1", 1);
    Open();
    // This adapter was never added to the editor. It still acts on the labels typed in the page,
    // because with the switch on its buttons work on the shared controller.
    VEKSurfacicUIBaseUSAdapter general;
    user.Type("FirstDirEdt", "Length");
    general.CommitModification(nullptr);
    EXPECT_THAT(*VEKReadFile(PrivateSettings::UserFile("TorvaneShape")), HasSubstr("Length"));

    // Changes both a number and a label after the commit. The cancel takes back the two of them,
    // to the default 10 and the default Y, but keeps the first label, which had been committed.
    // The reset then returns that one to X as well.
    user.Type("FrameHGrad", 3);
    user.Type("SecondDirEdt", "Height");
    general.CancelModification(nullptr);
    EXPECT_EQ(Settings().GetWorkOnSupportHGraduation(), 10);
    EXPECT_THAT(Settings().GetWorkOnSupport3DLabels(), ElementsAre("Length", "Y", "Z"));
    general.ResetUserSettingsValue();
    EXPECT_EQ(Settings().GetWorkOnSupport3DLabels()[0], "X");
}

struct AxisLine : VEKExtension<VEKIKFLAxisLineVisuServices>
{
    HRESULT GetAxisLine(VEKMathPoint&, VEKMathPoint&, VEKMathLine&, VEKBoolean&) override { return E_FAIL; }
    // Passes each request on as a callback whose name tells whether it was forced, so that a test
    // can hear the call and distinguish the two kinds.
    HRESULT UpdateVisualization(VEKBoolean force) override
    {
        GetImpl()->GetCallbackManager().DispatchCallbacks(force ? "Forced" : "Asked");
        return S_OK;
    }
};

TEST_F(SettingsPages, TheDisplayFollows)
{
    VEKExtend<AxisLine>("AxisLineOfPages");
    const VEKIKFLWorkingSupportFactory_var supports = part->GetFeatContainer();
    // The listeners append their words here, so one comparison checks who was notified, how often
    // and in what order. It is declared before the subscriber because the callbacks refer to it.
    std::string heard;
    VEKEventSubscriber listener;
    const auto listen = [&](VEKBaseUnknown* object, const char* event, const char* word) {
        listener.AddCallback(object, event, [&heard, word](const VEKEvent&) { heard += word; });
    };
    listen(build.Make("AxisLineOfPages").GetImpl(), "Forced", "axis ");
    listen(VEKVisManager::GetVisManager(), VEKVisManager::Event, "views ");
    listen(part.GetImpl(), VEKIModelEvents::Event, "part ");
    Open();

    user.Click("AxisLineCheckButton");
    editor.Commit();
    // Only the forced update is listened to, so an unforced one would leave the first word out.
    // Taking the text with std::exchange empties it for the next phase.
    EXPECT_EQ(std::exchange(heard, {}), "axis views ");

    // The grid exists only from here on. Commit and Reset now each notify the part and then the
    // grid, whereas the commit above, made without a grid, left the part silent. Cancel notifies
    // the views alone.
    listen(supports->GetWorkingSupportSet(1)->CreateWorkingSupport().GetImpl(), VEKIRedrawEvent::RedrawEvent, "grid ");
    editor.Commit();
    editor.Reset();
    EXPECT_EQ(std::exchange(heard, {}), "part grid part grid ");
    editor.Cancel();
    EXPECT_EQ(heard, "views ");
}

// Walks the whole widget tree and demands a title from labels, toggle buttons and option frames.
// Widgets whose name is empty or just spaces are passed over, as is Unit, but their children are
// still visited.
void ExpectTitles(const VEKDialog& widget)
{
    const bool isBlank =
        widget.GetName().Str().find_first_not_of(' ') == std::string::npos || widget.GetName() == "Unit";
    if (!isBlank && (dynamic_cast<const VEKDlgLabel*>(&widget) || dynamic_cast<const VEKDlgToggleButton*>(&widget) ||
                     widget.IsAKindOf("VEKDlgToolsOptionsFrame"))) {
        EXPECT_NE(widget.GetTitle(), "") << widget.GetName();
    }
    for (int child = 0; child < widget.GetChildCount(); ++child)
        ExpectTitles(*widget.GetChildFromChildNumber(child));
}

TEST_F(SettingsPages, EveryWidgetHasItsTextAndNothingOutlivesThePages)
{
    OfferEveryBlock();
    const auto visit = [this] {
        Open();
        ExpectTitles(*room);
        DestroyWidgets();
        // Load and Close come after the widgets are gone, so the pages must cope with having
        // nothing left to fill or read.
        editor.Load();
        editor.Close();
        return VEKBaseUnknown::CountLiveObjects();
    };
    // The first visit may create objects that rightly last as long as the process. The count is
    // therefore compared between two visits, and any growth in the second one is a leftover of the
    // pages.
    const long afterFirstVisit = visit();
    EXPECT_EQ(visit(), afterFirstVisit);
}

TEST_F(SettingsPages, AParameterHeldPastItsPageTakesNoMoreValues)
{
    Open();
    // These handles keep the parameters alive after their frames are destroyed. Setting a value
    // then has to be ignored, since the page that would receive it no longer exists.
    std::vector<VEKIParmAsStored_var> held;
    for (const char* field : {"FrameParmMergingDistance", "FrameVSpacing"}) {
        const auto* frame = user.Find<VEKTvrParamFrame>(field);
        ASSERT_NE(frame, nullptr) << field;
        held.emplace_back(frame->GetParameter());
    }
    DestroyWidgets();
    for (const VEKIParmAsStored_var& parameter : held) {
        const double before = parameter->GetValue();
        parameter->SetValue(before + 1);
        EXPECT_EQ(parameter->GetValue(), before);
    }
}

TEST_F(SettingsPages, EachPageReadsItsOwnCatalogOnly)
{
    Open();
    for (const auto& [page, catalog] :
         {std::pair{"General", "VEKSurfacicUIBaseUSPageDlg"}, {"OnSupport", "VEKSurfacicUIWOSUSPageDlg"}}) {
        const VEKDialog* widget = user.Find(page);
        ASSERT_NE(widget, nullptr) << page;
        EXPECT_STREQ(widget->GetResourceFilename(0), catalog);
        // The list of catalogs ends with null, so this proves that the page reads no second one.
        EXPECT_EQ(widget->GetResourceFilename(1), nullptr) << page;
    }
}

TEST_F(SettingsPages, MissingServicesOnlyLeaveWidgetsOut)
{
    user.CloseWindow();
    // Without the parameter services the number frames cannot be made, but their locks still
    // appear. The last two names in the loop below are absent for another reason: the optional
    // blocks were not asked for.
    VEKTvrParmServices::SetPresent(false);
    Open();
    for (const char* absent : {"FrameParmDeviation", "FrameVSpacing", "InheritGPFrm", "SectionsFrame"})
        EXPECT_EQ(user.Find(absent), nullptr) << absent;
    EXPECT_NE(user.Find("TMDeviationLock"), nullptr);
    // Two clicks return the button to its first state. Each of them would normally update the
    // vertical fields, which do not exist here, and the stored spacing must stay at 100.
    EXPECT_TRUE(user.Click("ChkAllowDistorsion") && user.Click("ChkAllowDistorsion"));
    EXPECT_EQ(Settings().GetWorkOnSupportVSpacing(), 100);
    editor.Commit();
    DestroyWidgets();

    VEKKFLSettings::SetPresent(false);
    Open();
    // Without the settings controller both pages still open, but empty. The sum is 0 only if
    // neither has a child.
    EXPECT_EQ(user.Find("General")->GetChildCount() + user.Find("OnSupport")->GetChildCount(), 0);
}

} // namespace
