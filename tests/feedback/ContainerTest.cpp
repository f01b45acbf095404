/*
 * Checks the container that shows labels and other feedback in the viewer: its numbering,
 * placement, following of features, menus, notifications and cleanup. The tests fill the
 * container, often act on it as a user would, and then compare what is drawn, what it answers or
 * what its owner has heard. Requests made by a label go through the container, which sends them on
 * to the owner under its own name. The last tests cover message texts, looked up through a chain
 * of agents or taken from an error.
 */
#include "FeedbackSession.h"

#include <quorlith/feedback/VEKSurfacicUINLSMessage.h>
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiCommandStackFlagsExpansionNotification.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>

#include <shape/VEKIKFLUIRep.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Adds readers for a label's slot and place. Slots run from 1 to 8 and decide how far below its
// point a label's text is drawn.
class FeedbackContainer : public FeedbackSession
{
protected:
    int SlotOfNewLabel(const VEKMathPoint& point)
    {
        // Zero is no valid slot, so a label that reports nothing cannot match an expected one.
        int slot = 0;
        // Indexes start at 1, so after this call Size() is the index of the new label.
        feedback->AppendPointIndicator(point, "Label", "");
        (*feedback)[feedback->Size()]->GetLocationOfRep(slot);
        return slot;
    }

    VEKMathPoint Location(int index)
    {
        VEKMathPoint point;
        EXPECT_EQ(feedback->GetLocationPoint(index, point), S_OK);
        return point;
    }
};

TEST_F(FeedbackContainer, LabelsOnOnePointTakeTheLeastUsedSlot)
{
    // Eight labels on one point fill the slots in order. The ninth finds them used once each and
    // takes the lowest again.
    for (const int slot : {1, 2, 3, 4, 5, 6, 7, 8, 1})
        EXPECT_EQ(SlotOfNewLabel({}), slot);
    // The distance to the origin is about 0.707. Slot 1 is already used twice there, so getting it
    // again shows that those labels were not counted. Since 0.5 along each axis is less than the
    // 0.7 accepted next, the reach goes by straight distance and not axis by axis.
    EXPECT_EQ(SlotOfNewLabel({0.5, 0.5, 0}), 1) << "just out of reach";
    // At 0.7 the labels at the origin do count: slot 1 is taken twice and the others once, so 2 is
    // the first of the least used.
    EXPECT_EQ(SlotOfNewLabel({-0.7, 0, 0}), 2);

    const Shapes texts = Drawn(VEKDrawnShape::Text);
    // Texts go down by 8 per slot, so the eighth stands 7 * 8 = 56 below the first.
    EXPECT_NEAR(texts[0].points[0].y - texts[1].points[0].y, 8, 1e-4);
    EXPECT_NEAR(texts[0].points[0].y - texts[7].points[0].y, 56, 1e-4);

    // This empties slot 3 while the other slots still hold at least one label, so the next label
    // must go there.
    feedback->Remove(3);
    EXPECT_EQ(SlotOfNewLabel({}), 3);
}

TEST_F(FeedbackContainer, ALabelGivenASlotOutsideTheEightStandsAsTheFirst)
{
    feedback->AppendPointIndicator({}, "First", "");
    feedback->AppendPointIndicator({}, "Second", "");
    // Sets attributes on both labels, so that their texts are placed anew, and returns the height
    // of Second above First. A negative value means that Second is lower.
    const auto restyle = [&] {
        VEKGuiGraphicAttributeSet attributes;
        for (const int index : {1, 2})
            feedback->SetGraphicProperties(index, attributes);
        return Shape("Second").points[0].y - Shape("First").points[0].y;
    };
    ASSERT_LT(restyle(), 0) << "the second slot stands lower";
    // These are the values just beyond either end of 1 to 8. A difference of 0 puts the label
    // level with First, which is in slot 1.
    for (const int slot : {0, 9}) {
        (*feedback)[2]->SetLocationOfRep(slot);
        EXPECT_NEAR(restyle(), 0, 1e-4) << "slot " << slot;
    }
}

TEST_F(FeedbackContainer, IndexesCountFromOneAndOthersReachNothing)
{
    for (const char* text : {"A", "B", "C"})
        feedback->AppendPointIndicator({}, text, "");

    // With three entries, 4 is the first index past the end. Removing at a bad index counts as
    // success, while the other calls here report failure.
    for (const int index : {-1, 0, 4}) {
        EXPECT_EQ((*feedback)[index], nullptr);
        EXPECT_EQ(feedback->Remove(index), S_OK);
        EXPECT_EQ(feedback->Refresh(index), E_FAIL);
        EXPECT_EQ(feedback->SetShowMode(index, VEKFalse), E_FAIL);
        EXPECT_EQ(feedback->SetReferenceSpec(index, part), E_FAIL);
        EXPECT_EQ(feedback->SetReferenceSpecs(index, {}), E_FAIL);
    }
    EXPECT_EQ(VEKError::LastReturn().source, "VEKKFLUIRep");

    // The entries behind a removed one move up: C gets index 2 and is the one renamed to D.
    feedback->Remove(2);
    EXPECT_EQ(feedback->SetFirstText(2, "D"), S_OK);
    // An empty first text is accepted but leaves the old one standing, so A is still drawn.
    EXPECT_EQ(feedback->SetFirstText(1, ""), S_OK);
    EXPECT_THAT(DrawnTexts(), ElementsAre("A", "D"));
    feedback->SetShowMode(1, VEKFalse);
    EXPECT_THAT(DrawnTexts(), ElementsAre("D"));
    feedback->Remove((*feedback)[2]);
    // The form without an index shows the hidden A again. D is gone by then, so it cannot come
    // back.
    feedback->SetShowMode(VEKTrue);
    EXPECT_THAT(DrawnTexts(), ElementsAre("A"));
    feedback->Remove((*feedback)[1]);
    EXPECT_EQ(feedback->Size(), 0);
    EXPECT_THAT(DrawnTexts(), IsEmpty());
}

TEST_F(FeedbackContainer, AnOldIndicatorTakesNoTextsAttributesOrPlaceOfItsOwn)
{
    // This form of Append makes the old kind of indicator, AppendPointIndicator the new one. They
    // stand 1 apart, beyond the reach within which labels share slots.
    feedback->Append(VEKMathPoint(), "Old", "Help");
    feedback->AppendPointIndicator({1, 0, 0}, "New", "");
    const Texts drawn = DrawnTexts();
    VEKGuiGraphicAttributeSet attributes;
    // A value unlike either indicator's place, so that a GetLocationPoint which succeeds without
    // writing can be told from one that answers.
    VEKMathPoint point(7, 7, 7);
    for (const HRESULT result : {feedback->SetFirstText(1, "First"), feedback->SetSecondText(1, "Second"),
                                 feedback->SetGraphicProperties(1, attributes), feedback->GetLocationPoint(1, point)})
        EXPECT_EQ(result, S_OK);
    EXPECT_EQ(point, VEKMathPoint(7, 7, 7));
    EXPECT_EQ(DrawnTexts(), drawn);

    // So a label added at the old indicator's point is placed as if nothing stood there.
    EXPECT_EQ(SlotOfNewLabel({1, 0, 0}), 2);
    EXPECT_EQ(SlotOfNewLabel({}), 1);
}

TEST_F(FeedbackContainer, AFormWithAnIndexChangesThatLabelAlone)
{
    feedback->AppendPointIndicator({}, "A", "Of A");
    feedback->AppendPointIndicator({50, 0, 0}, "B", "Of B");
    // Without an index this opens both labels, so a change that leaked into A's second text would
    // be seen.
    feedback->SetExpandedMode(VEKTrue);

    feedback->SetSecondText(2, "Changed");
    feedback->SetHighlightMode(2, VEKTrue);
    // B was alone at its old point. The move to A's point must choose its slot again, because A
    // already has the first.
    feedback->SetLocationPoint(2, {});
    EXPECT_THAT(DrawnTexts(), ElementsAre("A", "Of A", "B", "Changed"));
    EXPECT_FALSE(Shape("A").highlighted);
    EXPECT_TRUE(Shape("B").highlighted);
    int slot = 0;
    (*feedback)[2]->GetLocationOfRep(slot);
    EXPECT_EQ(slot, 2) << "it has joined the first";
}

TEST_F(FeedbackContainer, RefreshAllReachesEveryEntryThoughOneFails)
{
    struct Entry : VEKKFLUIRep
    {
        using VEKKFLUIRep::VEKKFLUIRep;
        // Counts the call and then fails, since the comma operator yields its right-hand value.
        HRESULT Refresh() override { return ++count, E_FAIL; }
        int count = 0;
    };
    Entry* entries[] = {new Entry(feedback), new Entry(feedback)};
    for (Entry* entry : entries)
        EXPECT_EQ(feedback->Append(entry), S_OK);

    // The first failure must neither stop the loop, so the second entry is still counted once, nor
    // get lost from the overall result.
    EXPECT_EQ(feedback->RefreshAll(), E_FAIL);
    EXPECT_EQ(entries[1]->count, 1);
}

TEST_F(FeedbackContainer, ALabelFollowsItsFeature)
{
    const auto line = build.Line({0, 0, 0}, {10, 0, 0});
    feedback->AppendFeatureIndicator(line, "Guide");
    // The label stands at the middle of the line: halfway from 0 to 10 is 5.
    EXPECT_EQ(Location(1), VEKMathPoint(5, 0, 0));

    // With its end moved to (0, 30, 0) the line has its middle at (0, 15, 0). The feature is
    // updated first, so that the refresh reads the new geometry.
    VEKISpecAttrAccess_var(line)->SetSpecObject("Second", build.Point({0, 30, 0}));
    line->Update();
    EXPECT_EQ(feedback->RefreshAll(), S_OK);
    EXPECT_EQ(Location(1), VEKMathPoint(0, 15, 0));

    const auto other = build.Point({7, 8, 9});
    feedback->SetReferenceSpec(1, other);
    feedback->SetExpandedMode(VEKTrue);
    EXPECT_EQ(Location(1), VEKMathPoint(7, 8, 9));
    VEKISpecObject_var labelled;
    EXPECT_EQ(feedback->GetReferenceSpec(1, labelled), S_OK);
    EXPECT_EQ(labelled, other);
    EXPECT_THAT(DrawnTexts(), ElementsAre("Guide", other->GetName().Str(), other->GetName().Str()));

    // Of several features the first gives the place: the label goes back to the middle of the line
    // and not to the point at (7, 8, 9).
    EXPECT_EQ(feedback->SetReferenceSpecs(1, {line, other}), S_OK);
    EXPECT_EQ(Location(1), VEKMathPoint(0, 15, 0));
    EXPECT_EQ(feedback->SetReferenceSpecs(1, {nullptr}), E_FAIL);
    EXPECT_EQ(feedback->SetReferenceSpecs(1, {part}), E_FAIL) << "it has no geometry to stand on";
    feedback->GetReferenceSpec(1, labelled);
    EXPECT_EQ(labelled, part) << "the label takes the feature before it looks for its place";
    EXPECT_EQ(Location(1), VEKMathPoint(0, 15, 0));
    // An empty list is no error: it removes the label itself, unlike a list holding a null, which
    // fails and keeps it.
    EXPECT_EQ(feedback->SetReferenceSpecs(1, {}), S_OK);
    EXPECT_EQ(feedback->Size(), 0);
}

TEST_F(FeedbackContainer, ALabelMovedByTheCommandStaysUntilItsFeatureChanges)
{
    const auto line = build.Line({0, 0, 0}, {10, 0, 0});
    feedback->AppendFeatureIndicator(line, "Guide");
    // The label leaves the line's middle for a place of the command's choosing. Neither a refresh
    // nor setting the same feature again may undo that while the line is unchanged.
    feedback->SetLocationPoint(1, {3, 3, 3});
    EXPECT_EQ(feedback->RefreshAll(), S_OK);
    EXPECT_EQ(feedback->SetReferenceSpec(1, line), S_OK);
    EXPECT_EQ(Location(1), VEKMathPoint(3, 3, 3)) << "nothing to compute again";

    VEKISpecAttrAccess_var(line)->SetSpecObject("Second", build.Point({0, 30, 0}));
    // The changed geometry outweighs the place set by hand, and the label returns to the line's
    // middle.
    line->Update();
    EXPECT_EQ(feedback->RefreshAll(), S_OK);
    EXPECT_EQ(Location(1), VEKMathPoint(0, 15, 0));
}

TEST_F(FeedbackContainer, ALabelLetGoOfItsFeatureNoLongerFollowsIt)
{
    const auto line = build.Line({0, 0, 0}, {10, 0, 0});
    feedback->AppendFeatureIndicator(line, "Guide");
    feedback->SetReferenceSpec(1, nullptr);
    // Starts out as the line, so a null afterwards shows that GetReferenceSpec really wrote its
    // answer.
    VEKISpecObject_var labelled = line;
    feedback->GetReferenceSpec(1, labelled);
    EXPECT_EQ(labelled, nullptr);

    // Letting go of the feature keeps the label where it is, with its text. The line then changes
    // as in the tests above, but the refresh must not move the label.
    const VEKMathPoint stays = Location(1);
    VEKISpecAttrAccess_var(line)->SetSpecObject("Second", build.Point({0, 30, 0}));
    line->Update();
    EXPECT_EQ(feedback->RefreshAll(), S_OK);
    EXPECT_EQ(Location(1), stays);
    EXPECT_THAT(DrawnTexts(), ElementsAre("Guide"));
}

TEST_F(FeedbackContainer, WhatALabelAsksOfTheCommandComesFromTheContainer)
{
    feedback->AppendFeatureIndicator(build.Point(), "Guide");
    VEKKFLUIRep& label = *(*feedback)[1];
    // Drops whatever the owner heard during setup, so that the loop sees just the request it
    // sends.
    owner->Take();
    const VEKRef<VEKNotification> requests[] = {
        VEKMake<VEKGuiCommandStackDefaultVisuNotification>("ImmediatSwapHideShow"),
        VEKMake<VEKKFLUISelectionChainNotification>(), VEKMake<VEKKFLUINoSelectionNotification>()};
    for (const VEKRef<VEKNotification>& request : requests) {
        SCOPED_TRACE(request->IsA());
        label.SendNotification(&label, request.Get());
        EXPECT_THAT(owner->Take(), ElementsAre(request->IsA()));
        // The request was sent in the label's name, yet the owner must see the container as
        // sender.
        EXPECT_EQ(owner->lastSender, feedback.Get());
    }
}

TEST_F(FeedbackContainer, ABRepLabelIsAWarningUntilItGetsAFeatureWithABody)
{
    const auto face = PartBuilder::BRep(build.Volume({0, 0, 0}, {10, 10, 10}), 2);
    const auto hasWarningColor = [&](const VEKDrawnShape& shape) { return shape.color == Color(VEKColorMap::Warning); };
    ASSERT_EQ(feedback->AppendFeatureIndicator(face, "Support"), S_OK);
    // One call makes two entries: the label at index 1 and the highlight of the face at index 2.
    EXPECT_EQ(feedback->Size(), 2);
    EXPECT_THAT(DrawnIcons(), Contains("I_Surface.bmp"));
    user.Hover(PixelOf("Support"));
    EXPECT_TRUE(hasWarningColor(Drawn(VEKDrawnShape::Polyline).front())) << "the label's outline";
    EXPECT_TRUE(hasWarningColor(Drawn().back())) << "the highlight";
    const VEKGraphicAttributeSet edge = Drawn(VEKDrawnShape::Polyline).back().attributes;
    EXPECT_EQ(edge.GetThickness(), 3);
    EXPECT_EQ(edge.GetLineType(), 2) << "dotted";

    // The point has a body of its own, so the highlight entry goes and the size falls from 2 to 1.
    // Leaving the label and hovering again makes the outline be drawn afresh before the colors are
    // checked.
    feedback->SetReferenceSpec(1, build.Point());
    user.HoverNothing();
    user.Hover(PixelOf("Support"));
    EXPECT_EQ(feedback->Size(), 1);
    EXPECT_TRUE(std::ranges::none_of(Drawn(), hasWarningColor));
}

TEST_F(FeedbackContainer, ASecondEntryThatIsNoBRepHighlightStays)
{
    feedback->AppendFeatureIndicator(PartBuilder::BRep(build.Volume({0, 0, 0}, {10, 10, 10}), 2), "Support");
    // Takes away the face's highlight, so that Other moves into index 2, where the highlight used
    // to be. A container that dropped index 2 unseen on the change of feature would lose Other.
    feedback->Remove(2);
    feedback->AppendPointIndicator({}, "Other", "");

    feedback->SetReferenceSpec(1, build.Point());
    EXPECT_THAT(DrawnTexts(), ElementsAre("Support", "Other"));
}

TEST_F(FeedbackContainer, TheLabelMenuExpandsTheLabelsOfEveryContainer)
{
    // This container has no owner and shares nothing with feedback but the viewer, so its label
    // shows whether the menu's effect goes beyond the container that was picked.
    auto* other = new VEKKFLUIRep(nullptr);
    other->AppendPointIndicator({-50, 0, 0}, "Far", "Far details");
    feedback->AppendPointIndicator({}, "Near", "Near details");

    user.RightPick(PixelOf("Near"));
    EXPECT_THAT(owner->Take(), ElementsAre("VEKKFLUIContextNotification"));
    EXPECT_EQ(feedback->GetContextNotification()->GetContextualMenu(), viewer->GetContextualMenu());
    EXPECT_THAT(user.MenuEntries(), ElementsAre("Hide/Show", "Expand All", "Collapse All"));
    feedback->AppendPointIndicator({50, 0, 0}, "Late", ""); // Replaces the menu data under the open menu.
    user.Choose("Expand All");
    user.HoverNothing();
    // A notification without a mode must leave the labels as they are, so both second texts are
    // still expected below.
    owner->SendNotification(feedback, VEKMake<VEKGuiCommandStackFlagsExpansionNotification>().Get()); // No mode.
    EXPECT_THAT(DrawnTexts(), testing::IsSupersetOf({"Far details", "Near details"}));

    user.RightPick(PixelOf("Near"));
    user.Choose("Collapse All");
    user.RightPick(PixelOf("Near"));
    user.Choose("Hide");
    // Far has lost its details, so collapsing reached the other container too. Hiding touched Near
    // alone, the label that was picked.
    EXPECT_THAT(DrawnTexts(), ElementsAre("Far", "Late"));
    // Made here without an owner, so the test has to end it.
    other->RequestDelayedDestruction();
}

TEST_F(FeedbackContainer, EachRemoveEntryReachesTheCommandWithItsLabelsFeatureAlone)
{
    feedback->AppendFeatureIndicator(build.Point({-40, 0, 0}), "First");
    feedback->AppendFeatureIndicator(build.Point({40, 0, 0}), "Second");
    const VEKGuiContextualMenuData remove(nullptr, "VEKKFLRemoveMenu");
    // A menu set by the command takes the place of the default entries, which is why Hide/Show is
    // missing below.
    feedback->SetContextualMenu(remove);

    user.RightPick(PixelOf("Second"));
    EXPECT_THAT(user.MenuEntries(), Not(Contains("Hide/Show")));
    ASSERT_TRUE(user.Choose("Remove"));
    EXPECT_THAT(owner->Take(), ElementsAre("VEKKFLUIContextNotification", "VEKKFLUIRepRemoveNotification Point.2"));
    // The second pick must name Point.1 alone. A feature left over from the first pick would show
    // up beside it.
    user.RightPick(PixelOf("First"));
    ASSERT_TRUE(user.Choose("Remove"));
    EXPECT_THAT(owner->Take(), ElementsAre("VEKKFLUIContextNotification", "VEKKFLUIRepRemoveNotification Point.1"));

    // Taking the command's menu away leaves the two expansion entries but does not bring back
    // Hide/Show.
    feedback->RemoveContextualMenu(remove);
    user.RightPick(PixelOf("Second"));
    EXPECT_THAT(user.MenuEntries(), ElementsAre("Expand All", "Collapse All"));
}

TEST_F(FeedbackContainer, ARemovalOrReplacementThatALabelAsksForReachesTheCommandFromTheContainer)
{
    const VEKISpecObject_var point = build.Point();
    feedback->AppendFeatureIndicator(point, "Only");
    VEKKFLUIRep* label = (*feedback)[1];
    const auto removal = VEKMake<VEKKFLUIRepRemoveNotification>();
    removal->AppendSpecToRemove(point);
    const auto replacement = VEKMake<VEKKFLUIRepReplaceNotification>();
    replacement->AppendSpecToReplace(point);
    const auto selectorRemoval = VEKMake<VEKKFLUISelectorRemoveNotification>();
    // The pairs hold bare pointers, so the references above must outlive the loop. The text after
    // a notification's name is the feature it carries; the selector's removal carries none.
    const std::pair<VEKNotification*, const char*> cases[] = {
        {selectorRemoval.Get(), "VEKKFLUISelectorRemoveNotification"},
        {removal.Get(), "VEKKFLUIRepRemoveNotification Point.1"},
        {replacement.Get(), "VEKKFLUIRepReplaceNotification Point.1"}};
    for (const auto& [request, heard] : cases) {
        // Cleared for each case, so that the sender seen in the case before cannot pass for this
        // one.
        owner->lastSender = nullptr;
        label->SendNotification(label, request);
        EXPECT_THAT(owner->Take(), ElementsAre(heard));
        EXPECT_EQ(owner->lastSender, feedback.Get()) << heard;
    }
}

TEST_F(FeedbackContainer, ClosingItsEditorEmptiesItForGood)
{
    const auto body = VEKBodyBuilder::Polyline({{0, 0, 0}, {9, 0, 0}});
    feedback->AppendPointIndicator({}, "Label", "");
    feedback->AppendCurve(body.Get(), "Curve", "Help", nullptr, nullptr, VEKKFLUIRep::CurveAndArrows);
    user.Hover(PixelOf("Label"));
    user.HoverNothing();
    // Closing the window of another part must leave both entries in place.
    user.CloseWindow(OpenPartWindow("Other"));
    EXPECT_EQ(feedback->Size(), 2);

    user.CloseWindow();
    // Gives delayed work time to run, so that anything still acting on the closed editor's
    // container would do so before the checks.
    user.Wait(1000);
    // A container made after the editor has closed must refuse entries just as the one that lived
    // through the closing does.
    auto* late = new VEKKFLUIRep(owner.Get());
    EXPECT_EQ(late->GetActivateNotification(), nullptr);
    for (VEKKFLUIRep* closed : {feedback.Get(), late}) {
        // Refused calls must also give back what they created on the way, so the number of live
        // objects has to be the same afterwards.
        const long objects = VEKBaseUnknown::CountLiveObjects();
        EXPECT_EQ(closed->Append(body.Get()), E_FAIL);
        EXPECT_EQ(closed->Append(VEKMathAxis(), "Gap"), E_FAIL);
        EXPECT_EQ(closed->AppendPointIndicator({}, "Label", ""), E_FAIL);
        EXPECT_EQ(closed->AppendDiagnoses({}), E_FAIL);
        EXPECT_EQ(closed->RefreshAll(), E_FAIL);
        EXPECT_EQ(closed->Size(), 0);
        EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objects);
    }
    late->RequestDelayedDestruction();
}

TEST_F(FeedbackContainer, EndingItLeavesNothingBehind)
{
    const auto line = build.Line();
    const auto showAndEnd = [&] {
        auto* container = new VEKKFLUIRep(owner.Get());
        EXPECT_TRUE(VEKIKFLUIRep_var(container));
        container->AppendFeatureIndicator(line, "Guide", nullptr, nullptr, VEKTrue, VEKTrue);
        container->Append(line, "Gap", nullptr, nullptr, PartBuilder::PathOf(part).Get());
        // The result is not needed: drawing makes the container build its graphics, so that ending
        // it has something to release.
        Drawn();
        container->RequestDelayedDestruction();
        // Asking twice must do no more than asking once.
        container->RequestDelayedDestruction();
        EXPECT_THAT(Drawn(), IsEmpty());
        // The count follows the flush, so that objects merely waiting for it are not taken for
        // leftovers.
        VEKTransaction::Flush();
        return VEKBaseUnknown::CountLiveObjects();
    };
    // The first run may leave shared images loaded, so its count is the baseline. A second run
    // that ends higher has left something of its own behind.
    const long withSharedImages = showAndEnd();
    EXPECT_EQ(showAndEnd(), withSharedImages);
}

using FeedbackMessage = FeedbackSession;

TEST_F(FeedbackMessage, TextsComeFromTheNearestAgentAndItsFirstCatalogThatHasThem)
{
    // The values fill places in the diagnostic and the short help. The title must not show them.
    const VEKListValVEKUnicodeString parameters{"2 mm", "the end"};
    VEKSurfacicUINLSMessage message;
    EXPECT_EQ(message.Build(feedback, "Gap", &parameters), S_OK);
    EXPECT_THAT(message.GetTitle().Str(), testing::AllOf(testing::StartsWith("Gap"), Not(testing::HasSubstr("2 mm"))));
    EXPECT_EQ(message.GetRequest(), "Close the gap");
    EXPECT_EQ(message.GetDiagnostic(), "2 mm wide at the end");
    EXPECT_EQ(message.GetShortHelp(), "Gap of 2 mm");

    const auto nearer = VEKMake<FeedbackOwner>("Trim");
    nearer->SetFather(owner.Get());
    message.Build(nearer.Get(), "Gap", nullptr);
    // Without an agent an unknown key fails and leaves the message alone, so the lines below still
    // read the texts found through nearer.
    EXPECT_EQ(message.Build(nullptr, "Unknown", nullptr), E_FAIL);
    EXPECT_EQ(message.GetTitle(), "Trimmed gap");
    // Trim gives a title of its own, but the request is the same as the one found through
    // feedback, so the texts are looked up one by one.
    EXPECT_EQ(message.GetRequest(), "Close the gap");

    // With an agent an unknown key succeeds and gives a general error text. The empty request
    // shows that the one from the call before was cleared.
    EXPECT_EQ(message.Build(feedback, "Unknown", nullptr), S_OK);
    EXPECT_EQ(message.GetTitle(), "Internal error in Sweep");
    EXPECT_EQ(message.GetRequest(), "");
    EXPECT_EQ(message.GetDiagnostic(), "No further details are available.");
}

TEST_F(FeedbackMessage, AnErrorGivesItsRequestAndItsDiagnosticWithTheAdvice)
{
    // The arguments are diagnostic, request and advice. A line break joins the first and last when
    // both are there; with one missing, the other stands alone without a break.
    const std::pair<VEKError, const char*> cases[] = {{VEKError("Twisted", "Sweep it", "Untwist"), "Twisted\nUntwist"},
                                                      {VEKError("Twisted", "Sweep it"), "Twisted"},
                                                      {VEKError("", "Sweep it", "Untwist"), "Untwist"}};
    VEKSurfacicUINLSMessage message;
    for (const auto& [error, diagnostic] : cases) {
        message.BuildFromError(feedback, &error);
        EXPECT_EQ(message.GetRequest(), "Sweep it");
        EXPECT_EQ(message.GetDiagnostic(), diagnostic);
    }
    // With neither agent nor error the call still succeeds. The title then names no agent, and the
    // request of the last case must be gone.
    EXPECT_EQ(message.BuildFromError(nullptr, nullptr), S_OK);
    EXPECT_EQ(message.GetTitle(), "Internal error");
    EXPECT_EQ(message.GetRequest(), "");
}

} // namespace
