/*
 * Checks what the frame shared by input widgets does by itself: filling and serving its contextual
 * menu, passing notifications up to the panel, and stamping or comparing record levels. Most tests
 * make a selector field, open its menu or choose an entry, then compare what the panel heard, in
 * order. One small widget made here uses the frame without a feature of its own. Some tests change
 * settings, the record mode or the environment, so the order of steps around them matters.
 */
#include "InputWidgetFixture.h"

#include <commands/VEKRecord.h>
#include <quorlith/menus/VEKGuiMenuNotifications.h>
#include <quorlith/widgets/VEKGuiDlgSeparatorWithLabel.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/widgets/VEKKFLUIWidgetNotifications.h>
#include <shape/VEKKFLSettings.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgPushButton.h>

using namespace testing;

namespace {

class SelectorFrame : public InputWidgetFixture
{
protected:
    // Without items the menu is not bare: an empty field still offers "Remove Unused Features".
    VEKKFLUISelector* Field(const VEKGuiContextualMenuData& items = {})
    {
        return new VEKKFLUISelector(panel, "Field", VEKDlgFrameBorderless, 0, VEKKFLUISelector::NoSelection, items);
    }
};

/// A sibling library's own input widget, made of the frame alone: a button whose click it passes on, and one label.
class OwnWidget : public VEKGuiCommandStackFrame
{
public:
    OwnWidget(VEKDialog* parent, const VEKGuiContextualMenuData& items)
        : VEKGuiCommandStackFrame(parent, "Own", VEKDlgFrameBorderless, items),
          button(new VEKDlgPushButton(this, "Button")), label(Create3DLabel())
    {
        CreateContextualMenu(this);
        // Sends the click on under the widget's own name, so the panel sees this widget as sender
        // and not the button.
        AddAnalyseNotificationCB(button, button->GetClickNotification(), &OwnWidget::ResendNotificationCB);
    }
    ~OwnWidget() override { End3DLabel(label); }

    VEKDlgPushButton* button;
    VEKGuiTextSymbol* label;
};

} // namespace

TEST_F(SelectorFrame, AWidgetWithoutFeaturesGoesToNoProfileAndPassesOnWhatItIsAskedTo)
{
    auto* own = new OwnWidget(panel, Items({"VEKKFLGoToProfileDefMenu"}));
    VEKRef<VEKNotification> first;
    // Keeps the first notification at the moment it arrives; afterwards panel->last is the second
    // one.
    panel->reactOnce = [&] { first = panel->last; };
    user.RightClick("Own");
    EXPECT_THAT(Heard(), ElementsAre("CtxMenuActivation", "SelectorActivate"));
    EXPECT_EQ(first.Get(), own->GetCtxMenuActivation());
    user.CloseMenu();

    // The menu item was asked for, but with no feature there is no profile to go to, so the
    // request must go no further.
    own->button->SendNotification(own, VEKMake<VEKGuiCommandStackGoToProfileNotification>().Get());
    EXPECT_THAT(Heard(), IsEmpty());

    ASSERT_TRUE(user.Click("Own.Button"));
    EXPECT_THAT(Heard(), ElementsAre("Click"));
    EXPECT_EQ(panel->sender, own);

    own->label->AssociateText("Mine");
    own->label->SetReferenceSpec(build.Point(), 1);
    ASSERT_TRUE(PickLabel("Mine"));
    ASSERT_TRUE(PickLabel("Mine", true));
    EXPECT_THAT(Heard(), ElementsAre("Activate", "Context"));
}

TEST_F(SelectorFrame, OpeningTheMenuActivatesTheFieldAndAChoiceClimbsToTheCommand)
{
    VEKKFLUISelector* field = Field(Items({"VEKKFLRemoveMenu"}));
    field->CreateContextualMenu(field);
    field->SetFeature(build.Point());
    EXPECT_STREQ(field->IsA(), "VEKGuiCommandStackFrame");

    const Texts entries = user.MenuOf("Field");
    EXPECT_THAT(entries, IsSupersetOf({"Center Graph", "Hide/Show", "Edit", "Remove"}));
    EXPECT_THAT(Heard(), ElementsAre("CtxMenuActivation", "ListSelect", "SelectorActivate"));
    // Opening the menu a second time must refill it, not add to it.
    EXPECT_EQ(user.MenuOf("Field"), entries);

    Heard();
    ASSERT_TRUE(user.ChooseFromMenu("Field", "Remove"));
    EXPECT_THAT(Heard(), ElementsAre("CtxMenuActivation", "ListSelect", "SelectorActivate", "SelectorRemove"));
    EXPECT_EQ(panel->last.Get(), field->GetRemoveNotification());
}

TEST_F(SelectorFrame, AnInsensitiveFieldFillsNoMenu)
{
    VEKKFLUISelector* field = Field();
    field->SetSensitivity(VEKDlgDisable);
    // Opened directly and not through a right click, so that it is the filling of the menu that
    // the disabled field has to refuse.
    auto* menu = field->FindWidget<VEKDlgContextualMenu>("CtxMenu");
    menu->Open();
    EXPECT_EQ(menu->GetChildCount(), 0);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SelectorFrame, TheMenuFollowsItsData)
{
    VEKKFLUISelector* field = Field(Items({"VEKKFLNoSelectionMenu"}));
    field->SetFeature(build.Point());
    EXPECT_EQ(field->GetRemoveNotification(), nullptr);

    field->SetVisuContextualMenuOff();
    field->SetRemoveMenuOn();
    // A second call must not add a second entry: the unordered match below still counts
    // duplicates.
    field->SetRemoveMenuOn();
    Texts entries = user.MenuOf("Field");
    std::erase(entries, "-");
    EXPECT_THAT(entries, UnorderedElementsAre("Edit", "Remove", "No Selection", "Remove Unused Features"));

    // New data replaces the items and also brings back the display entries switched off above.
    field->SetContextualMenu(Items({"VEKKFLReplaceMenu"}));
    EXPECT_THAT(user.MenuOf("Field"), AllOf(IsSupersetOf({"Center Graph", "Replace"}), Not(Contains("No Selection"))));
    EXPECT_STREQ(field->GetReplaceNotification()->IsA(), "VEKKFLUIReplaceNotification");
}

TEST_F(SelectorFrame, AnOpenMenuSurvivesAChangeOfItsData)
{
    VEKKFLUISelector* field = Field(Items({"VEKKFLNoSelectionMenu"}));
    user.RightClick("Field");
    // The data changes while the menu is showing, and the flush lets postponed work run, yet the
    // old entry must still answer.
    field->SetContextualMenu({});
    VEKTransaction::Flush();
    ASSERT_TRUE(user.Choose("No Selection"));
    EXPECT_EQ(Heard().back(), "NoSelection");
}

TEST_F(SelectorFrame, ExternalItemsFollowOneSeparatorAndGoOneByOne)
{
    VEKKFLUISelector* field = Field();
    const auto first = VEKMake<VEKKFLUICheckNotification>();
    const auto second = VEKMake<VEKKFLUIChangeNotification>();
    field->AddExternalApplicationContextualItem("Mine", "I_Point", first.Get());
    field->AddExternalApplicationContextualItem("Mine", "I_Point", second.Get());
    EXPECT_THAT(user.MenuOf("Field"), ElementsAre("Remove Unused Features", "-", "Mine", "Mine"));

    // Items sharing a title go one per call, oldest first: after this only the second is left, and
    // choosing it sends Change. The third call finds none and fails, and the separator is gone
    // with the last item.
    EXPECT_EQ(field->RemoveExternalApplicationContextualItem("Mine"), S_OK);
    user.ChooseFromMenu("Field", "Mine");
    EXPECT_EQ(Heard().back(), "Change");
    EXPECT_EQ(field->RemoveExternalApplicationContextualItem("Mine"), S_OK);
    EXPECT_EQ(field->RemoveExternalApplicationContextualItem("Mine"), E_FAIL);
    EXPECT_THAT(user.MenuOf("Field"), ElementsAre("Remove Unused Features"));
}

TEST_F(SelectorFrame, AnExternalItemThatIsRemovedLeavesTheOpenMenu)
{
    VEKKFLUISelector* field = Field();
    auto notification = VEKMake<VEKKFLUICheckNotification>();
    field->AddExternalApplicationContextualItem("Mine", "I_Point", notification.Get());
    user.RightClick("Field");
    field->RemoveExternalApplicationContextualItem("Mine");
    // Gives up the test's own reference as well, so an entry left in the menu could no longer
    // count on the notification.
    notification = nullptr;
    EXPECT_FALSE(user.Choose("Mine"));
}

TEST_F(SelectorFrame, TheFrameItselfServesTheSettingAndTheDisplayEntries)
{
    const Feature point = build.Point();
    Field()->SetFeature(point);
    VEKKFLSettings& settings = *VEKKFLSettings::GetKFLSettings();
    // Pairs of the setting before and after the choice: 0 and 1 swap, while 2 stays as it is.
    for (const auto& [before, after] : {std::pair{0, 1}, {1, 0}, {2, 2}}) {
        settings.SetRemoveUnusedCtxFeatsMode(before);
        user.ChooseFromMenu("Field", "Remove Unused Features");
        EXPECT_EQ(settings.GetRemoveUnusedCtxFeatsMode(), after);
    }

    user.ChooseFromMenu("Field", "Hide/Show");
    EXPECT_FALSE(PartBuilder::IsShown(point));
    EXPECT_EQ(Heard().back(), "SelectorActivate");
}

TEST_F(SelectorFrame, GoingToTheProfileAsksForItsEdition)
{
    VEKKFLUISelector* field = Field(Items({"VEKKFLGoToProfileDefMenu"}));
    field->SetFeature(build.Point());
    user.ChooseFromMenu("Field", "Go to Profile Definition");
    // Without a profile the activation is the last thing heard; no edition request follows it.
    EXPECT_EQ(Heard().back(), "SelectorActivate");

    const Feature profile = Edge();
    field->SetFeatureProfile(profile);
    user.ChooseFromMenu("Field", "Go to Profile Definition");
    const VEKGuiCommandStackInfo& info = *Last<VEKGuiCommandStackNotification>().GetInfo();
    EXPECT_EQ(info.GetCreationMode(), VEKGuiCommandStackInfo::Edit);
    EXPECT_TRUE(info.GetFeature() == profile);
    EXPECT_EQ(info.GetStackItem(), "ItemGoToProfileDef");
}

TEST_F(SelectorFrame, ACaptureIsStampedAndAnOlderRecordDrawsWarnings)
{
    VEKRecord& record = *VEKRecord::GetMain();
    record.SetMode(VEKRecord::Capture);
    Field();
    int level = 0;
    record.GetSoftwareRecordLevel("SurfacicRecordLevel", &level);
    EXPECT_EQ(level, 19);

    record.SetMode(VEKRecord::Replay);
    // One below the level stamped during capture: this is old enough for the label warning but not
    // for the menu one.
    record.SetSoftwareRecordLevel("SurfacicRecordLevel", 18);
    internal::CaptureStdout();
    Field();
    EXPECT_THAT(internal::GetCapturedStdout(),
                AllOf(HasSubstr("New 3D labels"), Not(HasSubstr("New contextual menu display"))));
}

TEST_F(SelectorFrame, AMissingItemIsFatalOnlyForADeveloperWhoAsks)
{
    VEKKFLUISelector* field = Field();
    EXPECT_EQ(field->GetReplaceNotification(), nullptr);
    setenv("N9N8_DEBUG_GUI_STACK", "1", 1);
    // The death test runs the call in a child process that inherits the variable; it is unset
    // afterwards so that later tests get a null pointer again.
    EXPECT_DEATH(field->GetReplaceNotification(), "AssertionFailed:pReplaceNotification");
    unsetenv("N9N8_DEBUG_GUI_STACK");
}

TEST_F(SelectorFrame, ASeparatorStretchesBesideItsLabel)
{
    const auto* frame = new VEKGuiDlgSeparatorWithLabel(panel, "Sepa");
    EXPECT_THAT(frame->GetHorizontalTabulations().at(1).widgets,
                ElementsAre(frame->FindWidget("TitleLabel"), frame->FindWidget("Separator")));
    // Only the separator stretches on this tabulation; the label beside it is not attached there.
    EXPECT_THAT(frame->GetVerticalTabulations().at(3),
                FieldsAre(VEKDlgAttachStretch, ElementsAre(frame->FindWidget("Separator"))));
}
