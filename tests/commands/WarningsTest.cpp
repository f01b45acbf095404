#include "SpineCommand.h"

#include <foundation/VEKSysSettingRepository.h>
#include <host/PrivateSettings.h>
#include <quorlith/commands/VEKGuiUpdateWarningPanel.h>
#include <quorlith/commands/VEKPrtWarningDialogOKandCheckBox.h>
#include <quorlith/commands/VEKQonErrorMessage.h>
#include <scene/VEKISO.h>
#include <shape/VEKUpdateWarningServices.h>
#include <shell/VEKFrmNavigGraphicWindow.h>
#include <topology/VEKModelerFaults.h>
#include <topology/VEKYRTDiagnosis.h>
#include <widgets/VEKDlgDecorator.h>
#include <widgets/VEKDlgFrame.h>

#include <gmock/gmock.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;

class UpdateWarnings : public SpineSession
{
protected:
    static VEKRef<VEKYRTDiagnosis> Warn(SpineCommand* command, const char* text,
                                        VEKDiagnosisSeverity severity = VEKSeverityWarning)
    {
        const auto diagnosis = VEKMake<VEKYRTDiagnosis>(text, severity);
        VEKUpdateWarningServices::AddWarning(command->GiveMyFeature(), diagnosis);
        return diagnosis;
    }

    static void Display(SpineCommand* command)
    {
        const VEKTransaction transaction;
        command->DisplayFeatureWarnings();
    }

    /// Two lines, of which the first has bodies.
    void ShowTwoWarnings()
    {
        SpineCommand* command = Start();
        const VEKRef located = Warn(command, "Too tight.\nWiden it.");
        located->AddFaultyBody(VEKBodyBuilder::Polyline({{100, 0, 0}, {110, 0, 0}}));
        located->AddContextBody(VEKBodyBuilder::Point({}));
        Warn(command, "Smoothed.", VEKSeverityInformation);
        Display(command);
    }

    int DrawnSymbols() const { return editor->GetISO()->GetSize(); }
};

TEST_F(UpdateWarnings, ASelectedLineShowsItsWholeTextAndItsBodies)
{
    ShowTwoWarnings();
    EXPECT_THAT(user.LinesOf("ListOfWarnings"),
                ElementsAre("Spine.1 | Warning | Too tight. Widen it.", "Spine.1 | Information | Smoothed."));

    user.ClickLine("ListOfWarnings", 0);
    EXPECT_EQ(user.TextOf("WarnEditor"), "Too tight.\nWiden it.");
    EXPECT_EQ(DrawnSymbols(), 2);
    // They only show where the fault lies: a pick goes through them.
    EXPECT_TRUE(viewer->Pick(viewer->ToPixel({105, 0, 0}), 1).IsEmpty());
    user.ToggleLine("ListOfWarnings", 1);
    EXPECT_EQ(user.TextOf("WarnEditor"), "");
    EXPECT_EQ(DrawnSymbols(), 0);
    VEKRawCollint lines;
    user.Find<VEKGuiUpdateWarningPanel>("UpdateWarningPanel")->GetSelectedLines(lines);
    EXPECT_THAT(lines, ElementsAre(0, 1));

    user.ClickLine("ListOfWarnings", 0);
    user.PressClose("UpdateWarningPanel");
    EXPECT_EQ(DrawnSymbols(), 0);
    EXPECT_THAT(user.PanelNames(), ElementsAre("SpinePanel"));
}

TEST_F(UpdateWarnings, TheMenuActsOnTheSelectedLineOnly)
{
    ShowTwoWarnings();
    user.ClickLine("ListOfWarnings", 1);
    EXPECT_FALSE(user.ChooseFromMenu("ListOfWarnings", "Center Graph", 0));
    EXPECT_FALSE(user.ChooseFromMenu("ListOfWarnings", "Reframe On", 1));
    EXPECT_TRUE(user.ChooseFromMenu("ListOfWarnings", "Center Graph", 1));
    EXPECT_EQ(Active()->GiveMyFeature(), VEKQuery<VEKFrmNavigGraphicWindow>(window)->GetNavigBox()->GetCentre());
    EXPECT_EQ(viewer->GetContextualManager().GetSelection(), nullptr);

    user.ClickLine("ListOfWarnings", 0);
    EXPECT_TRUE(user.ChooseFromMenu("ListOfWarnings", "Reframe On", 0));
    EXPECT_NEAR(viewer->GetMain3DViewpoint().GetTarget().x, 105, 1e-3);
}

TEST_F(UpdateWarnings, CommandsShareThePanelAndEitherMayEndIt)
{
    ShowTwoWarnings();
    SpineCommand* first = Active();
    SpineCommand* second = CreateOnTheFly();
    Warn(second, "Second.");
    Display(second);
    EXPECT_THAT(user.LinesOf("ListOfWarnings"), ElementsAre("Spine.2 | Warning | Second."));
    Display(second);
    EXPECT_EQ(user.Find("UpdateWarningPanel"), nullptr);

    user.PressCancel("SpinePanel");
    Warn(first, "Again.");
    Display(first);
    user.PressCancel("SpinePanel");
    EXPECT_THAT(user.LinesOf("ListOfWarnings"), ElementsAre("Spine.1 | Warning | Again."));
    EXPECT_TRUE(user.PressWindowClose("UpdateWarningPanel"));
}

TEST_F(UpdateWarnings, APanelThatIsHandedOutAgainIsEmpty)
{
    ShowTwoWarnings();
    user.ClickLine("ListOfWarnings", 0);
    const VEKTransaction transaction;
    auto* decorator = new VEKDlgDecorator(MainWindow(), "Decorator");
    EXPECT_EQ(VEKGuiUpdateWarningPanel::GetWarningPanel(decorator), user.Find("UpdateWarningPanel"));
    EXPECT_THAT(user.LinesOf("ListOfWarnings"), IsEmpty());
    EXPECT_EQ(user.TextOf("WarnEditor"), "");
    EXPECT_EQ(DrawnSymbols(), 0);
    EXPECT_EQ(VEKGuiUpdateWarningPanel::GetWarningPanel(nullptr), nullptr);
}

TEST_F(UpdateWarnings, OnlyADecoratorHandsThePanelToItsWindow)
{
    const VEKTransaction transaction;
    auto* frame = new VEKDlgFrame(MainWindow(), "Frame");
    VEKGuiUpdateWarningPanel* panel = VEKGuiUpdateWarningPanel::GetWarningPanel(frame);
    EXPECT_EQ(panel->GetParent(), frame);
    EXPECT_EQ(VEKGuiUpdateWarningPanel::GetWarningPanel(frame), panel);
    EXPECT_EQ(VEKGuiUpdateWarningPanel::GetWarningPanel(new VEKDlgDecorator(MainWindow(), "Decorator"))->GetParent(),
              MainWindow());
}

TEST_F(UpdateWarnings, TheDebugVariableGivesEachCallerAPanel)
{
    setenv("DBG_PVK_SEVERAL_WARNING_PANELS_ALLOWED", "", 1);
    VEKDialog* mainWindow = MainWindow();
    EXPECT_NE(VEKGuiUpdateWarningPanel::GetWarningPanel(mainWindow),
              VEKGuiUpdateWarningPanel::GetWarningPanel(mainWindow));
}

class NonManifoldWarning : public SpineSession
{
protected:
    static constexpr const char* setting = "PRT_Settings_NonManifold_Warning";

    static void Want(int wanted) { VEKSysSettingRepository::GetRepository("Part")->WriteAttr(setting, &wanted); }

    /// How many warning dialogs are open after the check.
    long Check(int volumes, int which = SpineCommand::OutputBody)
    {
        SpineCommand* command = Active() ? Active() : Start();
        build.Box();
        const VEKISpecObject_var box = build.Box({0, 0, 0}, {9, 9, 9}, volumes);
        {
            const VEKTransaction transaction;
            command->CheckIfFeatureIsNonManifold(box, which);
        }
        return std::ranges::count(user.PanelNames(), "Warning");
    }
};

TEST_F(NonManifoldWarning, NeedsTheVariableTheSettingAndVolumesInContact)
{
    Want(1);
    EXPECT_EQ(Check(2), 0);
    setenv("RVM_WARNING_NONMANIFOLD", "", 1);
    EXPECT_EQ(Check(1), 0);
    EXPECT_EQ(Check(2, 0), 0);
    EXPECT_EQ(Check(2), 1);
    EXPECT_EQ(Check(3), 1);
    EXPECT_THAT(user.TextOf("WarningLabell"), testing::HasSubstr("not manifold"));
    EXPECT_THAT(user.TextOf("WarningLabelll"), testing::HasSubstr("may fail"));
    // The icon stands beside the message, and the check button under it.
    const auto lines = [](const VEKDlgContainer::Tabulations& tabulations) {
        std::vector<std::string> texts;
        for (const auto& [line, tabulation] : tabulations) {
            std::string text = std::to_string(line) + ":";
            for (const VEKDialog* widget : tabulation.widgets)
                text += " " + widget->GetName().Str();
            texts.push_back(text);
        }
        return texts;
    };
    const auto* frame = user.Find<VEKDlgFrame>("FrmMain");
    EXPECT_THAT(lines(frame->GetVerticalTabulations()),
                ElementsAre("0: WarningImageLabel", "1: WarningMessageFrame CheckButton"));
    EXPECT_THAT(lines(frame->GetHorizontalTabulations()),
                ElementsAre("0: WarningImageLabel WarningMessageFrame", "1: CheckButton"));

    user.PressCancel("SpinePanel");
    EXPECT_THAT(user.PanelNames(), IsEmpty());
}

TEST_F(NonManifoldWarning, ComesBackUntilTheUserDeclinesIt)
{
    setenv("RVM_WARNING_NONMANIFOLD", "", 1);
    Want(1);
    Check(2);
    user.PressClose("Warning");
    EXPECT_EQ(Check(2), 1);
    Active()->OnCloseClickWarningPanel(nullptr, nullptr, nullptr); // As a close button of the caller's own would.
    EXPECT_THAT(user.PanelNames(), Not(Contains("Warning")));
    EXPECT_EQ(Check(2), 1);
    EXPECT_EQ(user.TextOf("CheckButton"), "Do not show this warning again");
    user.Click("CheckButton");
    user.PressWindowClose("Warning");
    EXPECT_EQ(Check(2), 0);
    EXPECT_NE(Active(), nullptr);
}

TEST_F(NonManifoldWarning, IsDroppedWhenTheModelerFails)
{
    SpineCommand* command = Start();
    const VEKRef body = VEKBodyBuilder::Box({0, 0, 0}, {9, 9, 9}, 2);
    VEKModelerFaults::Raise(VEKModelerCall::CellListing);
    command->ComputeDomainsAndWarnIfNonManifold(body);
    EXPECT_EQ(user.Find("Warning"), nullptr);
}

TEST_F(NonManifoldWarning, CannotBeDeclinedWhenTheSettingIsLocked)
{
    PrivateSettings::Administer(
        "Part", R"(<setting name="PRT_Settings_NonManifold_Warning" locked="true"><number>1</number></setting>)");
    Start()->DisplayWarningWithCheckButton("Warning", "Text");
    ASSERT_NE(user.Find("CheckButton"), nullptr);
    EXPECT_FALSE(user.CanUse("CheckButton"));
}

TEST_F(NonManifoldWarning, RebuildingReplacesTheWidgets)
{
    Start()->DisplayWarningWithCheckButton("Warning", "One\nTwo");
    auto* dialog = user.Find<VEKPrtWarningDialogOKandCheckBox>("Warning");
    {
        const VEKTransaction transaction;
        dialog->Rebuild();
    }
    EXPECT_EQ(dialog->GetChildCount(), 1);
    EXPECT_EQ(user.TextOf("WarningLabelll"), "Two");
    EXPECT_EQ(user.Find("WarningLabellll"), nullptr);
}

TEST(WarningDialog, SplitsAMessageAtItsLineBreaks)
{
    const std::pair<const char*, VEKListValVEKUnicodeString> cases[] = {
        {"", {}}, {"é\nb", {"é", "b"}}, {"a\n\nb\n", {"a", "", "b"}}, {"\n", {""}}};
    for (const auto& [text, expected] : cases) {
        VEKUnicodeString message = text;
        VEKListValVEKUnicodeString lines;
        VEKPrtWarningDialogOKandCheckBox::SplitMessage(message, lines);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(message, "");
    }
}

using MessageBoxes = SpineSession;

TEST_F(MessageBoxes, TheTypeChoosesTheButtonsAndTheUserTheAnswer)
{
    const VEKTransaction transaction;
    user.Answer(VEKDlgNotify::AnswerNo);
    EXPECT_EQ(DisplayErrorMsgServices("A", "Go on?", 3, "Own"), VEKDlgNotify::AnswerNo);
    DisplayErrorMsgServices("B", "Failed.", 1);
    DisplayWarningMsgServices("C", "Mind.", 2);
    DisplayWarningMsgServices("D", "Mind.", 5);
    EXPECT_THAT(user.TakeBoxes(),
                ElementsAre(FieldsAre("A", 0x10800200, "Own", "Go on?"), FieldsAre("B", 0x10100200, "Error", "Failed."),
                            FieldsAre("C", 0x8200200, "Warning", "Mind."),
                            FieldsAre("D", 0x8100200, "Warning", "Mind.")));
}

TEST_F(MessageBoxes, ACommandWithoutAPartSaysSoAndEnds)
{
    const auto complain = [this] {
        const VEKTransaction transaction;
        EXPECT_EQ(Active()->DisplayNullContainerError(), S_OK);
    };
    Start();
    complain();
    EXPECT_THAT(user.TakeBoxes(), IsEmpty());

    const VEKPathElement outside(editor->GetUIActiveObject()[0]);
    editor->SetUIActiveObject(&outside);
    complain();
    EXPECT_THAT(user.TakeBoxes(), ElementsAre(FieldsAre("ErrorPanel", 0x10000000, "Error", testing::Ne(""))));
    EXPECT_EQ(Active(), nullptr);
}

} // namespace
