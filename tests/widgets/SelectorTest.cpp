/*
 * Checks the field that holds a single feature: its text line, its edit or create button, its 3D
 * labels and the requests made on them, and the resource catalogs that it and related widgets
 * name. Features are built in a part and, where the button matters, their types are given commands
 * through extensions. A test then sets the feature and reads the text, the icon or the
 * notification that follows. The button helper uses up the notifications of its click, so checks
 * in a row do not disturb each other as long as nothing else is left unheard.
 */
#include "InputWidgetFixture.h"

#include <foundation/VEKDictionary.h>
#include <quorlith/widgets/VEKIKFLFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIModesSelectorList.h>
#include <quorlith/widgets/VEKKFLUIMultiList.h>
#include <quorlith/widgets/VEKKFLUIPanelCoord.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/widgets/VEKKFLUISelectorList.h>
#include <quorlith/widgets/VEKKFLUISelectorListPanel.h>
#include <quorlith/widgets/VEKKFLUISelectorMulti.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <shape/VEKIKFLAxisExplicit.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKKvoBRepServices.h>
#include <widgets/VEKDlgLabel.h>
#include <widgets/VEKDlgPushButton.h>

using namespace testing;

namespace {

// Having this extension is what gives a type commands; neither method needs to start one. The
// tests read the button's choice from the command stack notification instead.
class NoCommands : public VEKExtension<VEKIKFLRunCommand, VEKBaseUnknown>
{
    VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo*, const VEKString&, int, int) override { return nullptr; }
    VEKCommand* RunEditionCommand(const VEKISpecObject_var&, const VEKString&, int, int) override { return nullptr; }
};

// The number is a template parameter because VEKExtend takes a class and no value, so each axis
// number needs a class of its own.
template <int number>
class Axis : public VEKExtension<VEKIKFLAxisExplicit, VEKBaseUnknown>
{
    int GetAxisNumber() const override { return number; }
};

class Selector : public InputWidgetFixture
{
protected:
    VEKKFLUISelector* Field(VEKKFLUISelector::VEKKFLUISelectionViewStyle view = VEKKFLUISelector::NameView)
    {
        return new VEKKFLUISelector(panel, "Field", VEKDlgFrameBorderless, 1, VEKKFLUISelector::NoSelection,
                                    Items({"VEKKFLRemoveMenu"}), view);
    }

    // Unlike Field(), this leaves out the remove entry and lets a test choose the menu items, from
    // which the button may get something to create. With alwaysEdit the button edits whatever
    // feature is there.
    VEKKFLUISelector* FieldWithButton(const VEKGuiContextualMenuData& items = {}, bool alwaysEdit = false)
    {
        return new VEKKFLUISelector(panel, "Field", VEKDlgFrameBorderless, 0, VEKKFLUISelector::NoSelection, items,
                                    VEKKFLUISelector::NameView, true, alwaysEdit);
    }

    /// A feature of that type, whose type has commands.
    Feature Runnable(const char* type = "RunnableThing")
    {
        const Feature feature = build.Make(type);
        VEKExtend<NoCommands>(type);
        return feature;
    }

    /// "edit <feature>", "create <start-up>" or "nothing".
    std::string WhatTheButtonStarts(VEKKFLUISelector& field)
    {
        // A button that cannot be used refuses the click and sends nothing, so there is no
        // notification to read.
        if (!field.GetPushButton()->Click())
            return "nothing";
        // Expects exactly these three, so anything sent before the call must already have been
        // heard. Reading them here leaves the next call with a clean start.
        EXPECT_THAT(Heard(), ElementsAre("ListSelect", "SelectorActivate", "CommandStack"));
        const VEKGuiCommandStackInfo& info = *Last<VEKGuiCommandStackNotification>().GetInfo();
        if (info.GetCreationMode() == VEKGuiCommandStackInfo::Edit)
            return "edit " + info.GetFeature()->GetName().Str();
        // In creation there is no feature yet; the start-up name alone says what is to be made.
        EXPECT_FALSE(info.GetFeature());
        return "create " + info.GetStartUpName().Str();
    }
};

// Marks the feature itself and hands it back, so that it can be wrapped round a creation in one
// expression.
VEKISpecObject_var Contextual(const VEKISpecObject_var& feature)
{
    VEKIVopContextualManager_var(feature)->SetContextualFlag(true);
    return feature;
}

} // namespace

TEST_F(Selector, TheLineShowsTheFeatureOrTheNoSelectionText)
{
    VEKKFLUISelector* field = Field();
    EXPECT_EQ(field->GetLabel()->GetTitle(), "Element:");
    EXPECT_EQ(user.TextOf("Edt"), "No selection");
    field->SetNoSelectionText(VEKKFLUISelector::Centre);
    EXPECT_EQ(user.TextOf("Edt"), "Origin");

    const Feature point = build.Point();
    field->SetSelect();
    field->SetFeature(point);
    // With a feature in place the new text stays out of sight; it shows further down, when the
    // feature is taken away.
    field->SetNoSelectionText(VEKKFLUISelector::DefaultComputed);
    // Setting the feature that is already there changes nothing: the given text is dropped, and
    // the selection made above stays.
    field->SetFeature(point, true, "ignored for the same feature");
    EXPECT_EQ(user.TextOf("Edt"), "Point.1");
    EXPECT_TRUE(field->IsSelected());

    field->SetFeature(Edge(), true, "My edge");
    EXPECT_EQ(user.TextOf("Edt"), "My edge");
    field->SetFeature(build.Make("Profile"));
    EXPECT_EQ(user.TextOf("Edt"), "Complex");
    field->SetFeature(nullptr);
    EXPECT_EQ(user.TextOf("Edt"), "Default (Computed)");
    // None of the calls above notified the panel, which keeps a command from hearing its own
    // changes as user actions.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Selector, ABRepFeatureIsShownAnewEachTime)
{
    VEKKFLUISelector* field = Field();
    const Feature face = PartBuilder::BRep(build.Box(), 2);
    field->SetFeature(face);
    // For an ordinary feature a second call with the same one is ignored. A BRep feature is taken
    // again, so its new text does show.
    field->SetFeature(face, true, "Turned round");
    EXPECT_EQ(user.TextOf("Edt"), "Turned round");
}

TEST_F(Selector, TheCountViewNamesTheKindOfTheFirstFeature)
{
    VEKKFLUISelector* field = Field(VEKKFLUISelector::CountView);
    for (const auto& [feature, text] :
         {std::pair{build.Point(), "1 vertex"}, {Edge(), "1 edge"}, {build.Box(), "1"}, {Face(), "1 face"}}) {
        // Clearing starts the count afresh. Without it the next feature would meet the former
        // one's count, as the edge after this loop does.
        field->SetFeature(nullptr);
        field->SetFeature(feature);
        EXPECT_EQ(user.TextOf("Edt"), text);
    }
    // Set straight over the face, the edge leaves the line empty and the counts as they were for
    // the face: 0, 0, 1.
    field->SetFeature(Edge());
    EXPECT_EQ(user.TextOf("Edt"), "");
    const int* counts = field->GetArrayOfFeatureType();
    EXPECT_THAT((std::array{counts[0], counts[1], counts[2]}), ElementsAre(0, 0, 1));
}

TEST_F(Selector, TheFormerFeatureLeavesTheHighlightOnlyWhenAsked)
{
    VEKKFLUISelector* field = Field();
    const Features points = Points(3);
    // All three are highlighted beforehand, so what is left at the end shows which of them the
    // field took out.
    for (const Feature& point : points)
        editor->GetHSO()->AddElement(PartBuilder::PathOf(point).Get());

    field->SetFeature(points[1]);
    // The flag speaks for the feature being replaced, not for the new one. Point.1 is replaced
    // with false and stays highlighted; Point.2 is replaced with true and goes.
    field->SetFeature(points[2], false);
    field->SetFeature(points[3], true);
    EXPECT_THAT(Highlighted(), ElementsAre("Point.1", "Point.3"));
}

TEST_F(Selector, TheButtonEditsOnlyWhatMayBeEdited)
{
    const Feature kept = Runnable();
    // The keep mode alone makes this one editable, without the contextual flag that other features
    // need.
    VEKIKFLFeatureType_var(kept)->SetKeepMode(VEKIKFLFeatureType::Keep);
    const Feature locked = Contextual(Runnable());
    // The attribute outweighs the flag and the commands, both of which this feature has.
    locked->AddAttribute("NO_MODIFY", VEKAttrInteger);
    const Feature box = build.Box();
    // Two features on the same box differ in their inverse mode: the inverted one may be edited,
    // the plain one may not.
    const Feature inverted = PartBuilder::BRep(box, 2, 2);
    VEKISpecAttrAccess_var(inverted)->SetInteger(VEKShapeAttr::InverseMode, VEKKvoBRepServices::Inverted);

    const Feature localInverse = build.Inverse(Edge());
    VEKExtend<NoCommands>(VEKShapeType::InverseLocal);
    const Feature modelAxis = Contextual(Runnable("ModelAxis"));
    const Feature freeAxis = Contextual(Runnable("FreeAxis"));
    // Both axes are contextual and have commands, so the axis number alone decides: 3 is refused
    // and 4 is accepted.
    VEKExtend<Axis<3>>("ModelAxis");
    VEKExtend<Axis<4>>("FreeAxis");

    // An ordinary feature needs both the contextual flag and a type with commands. The plain
    // Runnable() lacks the first and ThingWithoutCommand the second, so neither can be edited.
    const std::pair<Feature, bool> cases[] = {
        {localInverse, true},
        {modelAxis, false},
        {freeAxis, true},
        {Runnable(), false},
        {Contextual(Runnable()), true},
        {Contextual(build.Make("ThingWithoutCommand")), false},
        {kept, true},
        {locked, false},
        {inverted, true},
        {PartBuilder::BRep(box, 2), false},
    };
    VEKKFLUISelector* field = FieldWithButton();
    // The same features go through a field that always edits, and there even the locked one starts
    // an edition. Both fields share a panel, so each button is reached through its field and not
    // by name.
    VEKKFLUISelector* lenient = FieldWithButton({}, true);
    for (const auto& [feature, editable] : cases) {
        const std::string edition = "edit " + feature->GetName().Str();
        field->SetFeature(feature);
        EXPECT_EQ(WhatTheButtonStarts(*field), editable ? edition : "nothing");
        lenient->SetFeature(feature);
        EXPECT_EQ(WhatTheButtonStarts(*lenient), edition);
    }
    lenient->SetFeature(nullptr);
    // Always editing still needs a feature, and this field has no creation item to fall back on.
    EXPECT_EQ(WhatTheButtonStarts(*lenient), "nothing");
}

TEST_F(Selector, TheButtonShowsTheIconOfTheFeatureItEdits)
{
    const Feature box = build.Box();
    const Feature inverted = PartBuilder::BRep(box, 2, 2);
    VEKISpecAttrAccess_var(inverted)->SetInteger(VEKShapeAttr::InverseMode, VEKKvoBRepServices::Inverted);

    // Always editing, so that the button has something to do for a plain point and face too. The
    // inverted face shows the icon of its inversion, not that of a surface.
    VEKKFLUISelector* field = FieldWithButton({}, true);
    for (const auto& [feature, icon] :
         {std::pair{build.Point(), "I_Point"}, {PartBuilder::BRep(box, 2), "I_Surface"}, {inverted, "I_Inverse"}}) {
        field->SetFeature(feature);
        EXPECT_EQ(field->GetPushButton()->GetIconName(), icon) << feature->GetName().Str();
    }
}

TEST_F(Selector, TheButtonCreatesASketchUntilThereIsOneToEdit)
{
    VEKKFLUISelector* field = FieldWithButton(Items({"VEKKFLSketchBased"}));
    EXPECT_EQ(field->GetPushButton()->GetIconName(), "I_Sketcher");
    EXPECT_EQ(WhatTheButtonStarts(*field), "create KFLSketchStacked");

    // A sketch with commands turns the button from creating to editing, even without the
    // contextual flag.
    const Feature sketch = Runnable(VEKShapeType::Sketch);
    field->SetFeature(sketch);
    EXPECT_EQ(WhatTheButtonStarts(*field), "edit " + sketch->GetName().Str());

    const Feature datum = Runnable(VEKShapeType::Sketch);
    VEKISpecAttrAccess_var(datum)->SetBoolean(VEKShapeAttr::Datum, true);
    field->SetFeature(datum);
    // A datum sketch is still a sketch, so the button does not go back to creating, but it cannot
    // be edited either.
    EXPECT_EQ(field->GetPushButton()->GetSensitivity(), VEKDlgDisable);

    field->SetFeature(Runnable());
    // A feature that is no sketch and may not be edited brings creation back, even though the
    // field is filled.
    EXPECT_EQ(WhatTheButtonStarts(*field), "create KFLSketchStacked");
}

TEST_F(Selector, ACreationItemSetLaterShowsAndArmsTheHiddenButtonAndTwoAreRefused)
{
    VEKKFLUISelector* field = FieldWithButton();
    EXPECT_EQ(field->GetPushButton()->GetVisibility(), VEKDlgHide);
    field->SetContextualMenu(Items({"VEKKFLPlyformBased"}));
    // The menu was changed on a field already built; the button is checked after the feature has
    // been set anew, here to none.
    field->SetFeature(nullptr);
    EXPECT_EQ(field->GetPushButton()->GetVisibility(), VEKDlgShow);
    EXPECT_EQ(WhatTheButtonStarts(*field), "create VEKPlyformFeature");

    // EXPECT_DEATH runs the statement in a child process, so no second field is left in this
    // panel. Two creation items would claim the one icon of the button.
    EXPECT_DEATH(FieldWithButton(Items({"VEKKFLSketchBased", "VEKKFLPlyformBased"})), "One icon maximum");
}

TEST_F(Selector, ALabelFollowsTheFeatureOnceEnabled)
{
    VEKKFLUISelector* field = Field();
    const Features points = Points(2);
    field->SetFeature(points[1]);
    EXPECT_THAT(Labels(), IsEmpty());
    // Giving a text switches labels on, and the feature already in the field gets its label at
    // once.
    field->Set3DLabelText("Start");
    EXPECT_THAT(Labels(), ElementsAre("Start=Point.1"));
    field->SetFeature(points[2]);
    EXPECT_THAT(Labels(), ElementsAre("Start=Point.2"));

    field->HideAll3DLabel();
    EXPECT_THAT(DrawnTexts(), IsEmpty());
    field->ShowAll3DLabel();
    ASSERT_TRUE(PickLabel("Start"));
    // A pick on the label first reports itself and then activates the field, like a click on the
    // line. The context pick below does the same and leaves a menu open, which has to be closed.
    EXPECT_THAT(Heard(), ElementsAre("Activate", "ListSelect", "SelectorActivate"));
    ASSERT_TRUE(PickLabel("Start", true));
    EXPECT_THAT(Heard(), ElementsAre("Context", "ListSelect", "SelectorActivate"));
    user.CloseMenu();

    field->SetFeature(nullptr);
    EXPECT_THAT(Labels(), IsEmpty());
    field->SetFeature(points[1]);
    // The label lives in the view and not in the panel, so ending the panel has to take it away.
    EndPanel();
    EXPECT_THAT(Labels(), IsEmpty());
}

TEST_F(Selector, SeveralLabelsAreNumberedAndRemovalDoesNotRenumber)
{
    VEKKFLUISelector* field = Field();
    const Features points = Points(3);
    field->Set3DLabelText("P");
    field->Set3DLabel(points[1], 1);
    field->Set3DLabel(points[2], 2);
    // Label numbers start at 1. Setting, removing and refreshing 0 or -1 must all be ignored, so
    // just P1 and P2 are drawn afterwards.
    for (const int index : {0, -1}) {
        field->Set3DLabel(points[3], index);
        field->Remove3DLabel(index);
        field->Refresh3DLabel(index);
    }
    EXPECT_THAT(DrawnTexts(), ElementsAre("P1", "P2"));

    VEKRawCollPV labels;
    field->GetListOf3DLabels(labels);
    EXPECT_EQ(labels.Size(), 2);
    EXPECT_EQ(field->Get3DIndicatorRep(1), nullptr);
    VEKUnicodeString text;
    field->Get3DLabelText(text);
    EXPECT_EQ(text, "P");

    field->Remove3DLabel(1);
    // The remaining label keeps its number 2. It is the refresh without an index that redraws it,
    // and as it is now alone the number falls away.
    EXPECT_THAT(Labels(), ElementsAre("P2=Point.2"));
    field->Refresh3DLabel();
    EXPECT_THAT(DrawnTexts(), ElementsAre("P"));
}

TEST_F(Selector, ARequestOnALabelBecomesTheRemoveNotificationUnlessOverridden)
{
    VEKKFLUISelector* field = Field();
    const auto request = VEKMake<VEKKFLUIRepReplaceNotification>();
    // Both start opposite to the default answer, which proves that the call writes them.
    VEKBoolean remove = false;
    VEKBoolean replace = true;
    field->Get3DLabelsDisplayRemoveReplaceOptions(remove, replace);
    EXPECT_TRUE(remove && !replace);
    // By default this field offers removal and not replacement, so even a replace request reaches
    // the command as a removal.
    field->ReceivedRepReplaceNotification(nullptr, request.Get(), nullptr);
    EXPECT_THAT(Heard(), ElementsAre("ListSelect", "SelectorActivate", "SelectorRemove"));

    // With the override on, the two values after it are the answer for remove and replace, and the
    // request is passed on as it came.
    field->Set3DLabelsDisplayRemoveReplaceOverride(true, false, true);
    field->Get3DLabelsDisplayRemoveReplaceOptions(remove, replace);
    EXPECT_TRUE(!remove && replace);
    field->ReceivedRepReplaceNotification(nullptr, request.Get(), nullptr);
    EXPECT_EQ(Heard().back(), "RepReplace");
}

TEST_F(Selector, ARemoveRequestHoldsOnlyRealFeaturesAndHandsOutCopies)
{
    const auto request = VEKMake<VEKKFLUISelectorRemoveNotification>();
    const Features points = Points(2);
    request->AppendSpecToRemove(points[1]);
    // A null feature is dropped and leaves no empty entry in the list.
    request->AppendSpecToRemove(nullptr);
    const Features given = request->GetListOfSpecToRemove();
    // Added after the list was handed out: the earlier list still holds one feature, while a new
    // call gives two.
    request->AppendSpecToRemove(points[2]);
    EXPECT_THAT(NamesOf(given), ElementsAre("Point.1"));
    EXPECT_THAT(NamesOf(request->GetListOfSpecToRemove()), ElementsAre("Point.1", "Point.2"));
}

TEST_F(Selector, EachInputWidgetNamesItsOwnCatalogsAndThenNoMore)
{
    const auto catalogs = [](const VEKDialog& widget) {
        std::vector<std::string> names;
        // A few more than any of them has, so that a walk that would never end shows.
        for (int index = 0; index < 5; ++index) {
            const char* name = widget.GetResourceFilename(index);
            names.push_back(name ? name : "none");
        }
        return names;
    };
    using List = VEKKFLUISelectorList;
    const VEKIKFLFrameDirection_var direction = part->GetFeatContainer()->CreateFeature(VEKIKFLDirection::Type);
    // The index is walked from the widget's own catalog onwards. The multi field and the direction
    // frame name the selector's catalog second; the others have one catalog and then answer null,
    // written here as "none".
    const std::pair<VEKDialog*, std::vector<std::string>> cases[] = {
        {Field(), {"VEKKFLUISelector", "none", "none", "none", "none"}},
        {new VEKKFLUISelectorMulti(panel, "Multi"),
         {"VEKKFLUISelectorMulti", "VEKKFLUISelector", "none", "none", "none"}},
        {direction->CreateFrame(panel, panel, {}),
         {"VEKKFLUIFrameDirection_N8", "VEKKFLUISelector", "none", "none", "none"}},
        {new List(panel, "List", VEKDlgFrameBorderless, List::RemoveOnly, {}),
         {"VEKKFLUISelectorList", "none", "none", "none", "none"}},
        {new VEKKFLUISelectorListPanel(panel, List::RemoveOnly, {}),
         {"VEKKFLUISelectorListPanel", "none", "none", "none", "none"}},
        {new VEKKFLUIModesSelectorList(panel, "Modes"), {"VEKKFLUIModesSelectorList", "none", "none", "none", "none"}},
        {new VEKKFLUIMultiList(panel, "Table", VEKDlgFrameBorderless, {}),
         {"VEKKFLUIMultiList", "none", "none", "none", "none"}},
        {new VEKKFLUIPanelCoord(panel), {"VEKKFLUIPanelCoord", "none", "none", "none", "none"}},
    };
    for (const auto& [widget, names] : cases)
        EXPECT_EQ(catalogs(*widget), names) << widget->IsA();
}
