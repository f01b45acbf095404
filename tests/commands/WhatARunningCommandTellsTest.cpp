// What a running command lets the libraries of the features know, and what the update warning panel tells the command
// that shows it.

#include "FeatureSession.h"
#include "SpineCommand.h"

#include <quorlith/commands/VEKGuiUpdateWarningPanel.h>
#include <shape/VEKUpdateWarningServices.h>
#include <shape/VEKYekRemoveUnusedCtxFeatsSwitch.h>
#include <support/Listener.h>
#include <topology/VEKYRTDiagnosis.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using UnusedFeaturesRemoval = FeatureSession;

TEST_F(UnusedFeaturesRemoval, IsOnWhileAFeatureCommandRunsAndOffOnceTheLastEnds)
{
    const auto isOn = &VEKYekRemoveUnusedCtxFeatsSwitch::IsOn;
    EXPECT_FALSE(isOn());
    for (const bool byOK : {true, false}) {
        SCOPED_TRACE(byOK ? "OK" : "Cancel");
        Create(build.Point());
        EXPECT_TRUE(isOn());
        Launch<BareCommand>(build.Point(), &info, VEKCommandModeStacked);
        EXPECT_TRUE(isOn());
        // The stacked command's end switches it off; the command that resumes switches it on again.
        byOK ? user.PressOK() : user.PressCancel();
        EXPECT_TRUE(isOn());
        byOK ? user.PressOK() : user.PressCancel();
        EXPECT_FALSE(isOn());
    }
}

class UpdateWarningPanel : public SpineSession
{
protected:
    static void Warn(SpineCommand* command, const char* text)
    {
        VEKUpdateWarningServices::AddWarning(command->GiveMyFeature(), VEKMake<VEKYRTDiagnosis>(text));
        const VEKTransaction transaction;
        command->DisplayFeatureWarnings();
    }
};

TEST_F(UpdateWarningPanel, ClosingItTellsItsCallerOnly)
{
    // A command of another library that shows warnings on the panel itself.
    Listener caller{"PanelCaller"};
    VEKGuiUpdateWarningPanel* panel = VEKGuiUpdateWarningPanel::GetWarningPanel(MainWindow());
    panel->SetCallerCommand(&caller);
    ASSERT_TRUE(user.PressClose("UpdateWarningPanel"));
    EXPECT_THAT(caller.heard, ElementsAre("VEKGuiUpdateWarningPanelCloseNotif"));

    caller.heard.clear();
    VEKGuiUpdateWarningPanel::GetWarningPanel(MainWindow())->SetCallerCommand(&caller);
    VEKGuiUpdateWarningPanel::GetWarningPanel(MainWindow())->SetCallerCommand(nullptr);
    ASSERT_TRUE(user.PressWindowClose("UpdateWarningPanel"));
    EXPECT_THAT(caller.heard, IsEmpty());
}

TEST_F(UpdateWarningPanel, WarningsAfterAClosedPanelOpenANewOne)
{
    SpineCommand* command = Start();
    // A closed panel lasts until the transaction ends: only its caller's forgetting it keeps the next warnings off it.
    const VEKTransaction transaction;
    for (const char* text : {"First.", "Second.", "Third."}) {
        SCOPED_TRACE(text);
        Warn(command, text);
        EXPECT_THAT(user.LinesOf("ListOfWarnings"), ElementsAre(std::string("Spine.1 | Warning | ") + text));
        EXPECT_TRUE(user.PressClose("UpdateWarningPanel"));
        EXPECT_THAT(user.PanelNames(), ElementsAre("SpinePanel"));
    }
}

} // namespace
