/*
 * Drives a feature agent in a live session and checks what it accepts, what value it makes of a
 * pick, what it highlights and what its menu offers. Paths reach the agent in two ways: Try hands
 * one straight to it, while a launched WaitingCommand lets the simulated user's hovers and picks
 * arrive through the viewer. The group and menu fixtures build on the first one and share its
 * agent and helpers. Acquisitions and modes are set on the agent before the picks that they rule,
 * and stay in force for the rest of the test.
 */
#include "AgentFixture.h"

#include <model/VEKIDescendants.h>
#include <model/VEKSpecObject.h>
#include <quorlith/agents/VEKKFLUIFeatureAgent.h>
#include <quorlith/commands/VEKSurfacicUIDisplayer.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPSO.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKPartDocument.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <topology/VEKBody.h>
#include <topology/VEKModelerFaults.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgPushItem.h>

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Agent = VEKKFLUIFeatureAgent;
using Feature = VEKISpecObject_var;

namespace {

// The fixture is made anew for each test, so acquisitions and modes set in one test do not reach
// the next.
class FeatureAgent : public Session
{
protected:
    /// The leaf of the value that a path gives; empty when it is refused.
    VEKBaseUnknown_var Try(const VEKRef<VEKPathElement>& path) const
    {
        // The value is read only after the agent has accepted the path, so one left from an
        // earlier try is not taken for the result of a refused one.
        return agent->TryValue(path.Get()) ? agent->GetElementValue() : nullptr;
    }
    VEKBaseUnknown_var Try(const Feature& feature) const { return Try(PartBuilder::PathOf(feature)); }
    VEKBaseUnknown_var TryCell(const Feature& support, int dimension, int rank = 1) const
    {
        // The dimension is that of the cell: 0 for a vertex, 1 for an edge, 2 for a face, 3 for a
        // volume. Ranks count from 1.
        return Try(PartBuilder::PathOf(support, PartBuilder::Access(support, dimension, rank)));
    }

    int CountFeatures() const
    {
        VEKListValVEKISpecObject_var all;
        // Only the returned count matters. It shows whether a pick has created or removed features
        // in the part.
        return part->GetFeatContainer()->ListMembers({}, all);
    }

    // Lies in the plane z = 0, so (10, 0, 0) is the middle of an edge and (10, 10, 0) the middle
    // of the face. Tests that pick by position rely on this.
    Feature Square() const { return build.Surface({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}); }

    // A caller that wants the support too passes oSupport; otherwise the local variable takes it
    // and is dropped.
    unsigned long Featurization(VEKBaseUnknown_var* oSupport = nullptr) const
    {
        unsigned long behavior = 0;
        unsigned long mode = 0;
        VEKBaseUnknown_var support;
        agent->GetAgentBehavior(behavior, oSupport ? *oSupport : support, mode);
        return behavior;
    }

    VEKRef<Agent> agent = VEKMake<Agent>("Input");
};

TEST_F(FeatureAgent, EachAcquisitionTakesItsOwnKindsOnly)
{
    const Feature square = Square();
    const Feature box = build.Box();
    // A braced list is evaluated from left to right, and this order is also the one in which the
    // names below are expected.
    const VEKListValVEKISpecObject_var features{
        build.Point(),      build.Line(),   build.Curve({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), build.Plane(), square, box,
        build.AxisSystem(), build.Cloud({})};
    // A feature counts only if the value is that feature itself. One that is accepted but answered
    // by another object, as the box is at the end of this test, is left out.
    const auto accepted = [&] {
        std::vector<std::string> names;
        for (const Feature& feature : features)
            if (Try(feature) == feature)
                names.push_back(feature->GetName().Str());
        return names;
    };

    // All cases run on the same agent, so each call also has to displace the kind that the case
    // before it set. Otherwise the names would pile up.
    const struct
    {
        void (Agent::*set)(VEKBehavior);
        std::vector<std::string> names;
    } cases[] = {
        {&Agent::SetOrderedPointAcq, {"Point.1"}},
        {&Agent::SetOrderedLineAcq, {"Line.1"}},
        {&Agent::SetOrderedCurveAcq, {"Line.1", "Curve.1"}},
        {&Agent::SetOrderedPlaneAcq, {"Plane.1"}},
        {&Agent::SetOrderedSurfAcq, {"Plane.1", "Surface.1"}},
        {&Agent::SetOrderedVolumeAcq, {"Box.1"}},
        {&Agent::SetOrderedAxisSystemAcq, {"Axis System.1"}},
        {&Agent::SetOrderedCloudAcq, {"Cloud.1"}},
    };
    for (const auto& [set, names] : cases) {
        (*agent.*set)(0);
        EXPECT_EQ(accepted(), names);
    }

    // Set starts a new list of kinds and Add extends it. The cloud is still named last, as the
    // names follow the list of features and not the order of the acquisitions.
    agent->SetOrderedCloudAcq(0);
    agent->AddOrderedVolumeAcq();
    agent->AddOrderedAxisSystemAcq();
    EXPECT_THAT(accepted(), ElementsAre("Box.1", "Axis System.1", "Cloud.1"));

    agent->SetOrderedCloudAcq(0);
    agent->AddOrderedPointAcq();
    agent->AddOrderedMechanicalToolAcq();
    EXPECT_THAT(accepted(), ElementsAre("Point.1", "Cloud.1"));
    // The mechanical tool acquisition does take the box, but gives its father as the value. That
    // is why the box is missing from the names above.
    EXPECT_EQ(Try(box), box->GetFather());
}

TEST_F(FeatureAgent, AClickFeaturizesTheCellButHoveringCreatesNothing)
{
    const Feature square = Square();
    const int before = CountFeatures();
    agent->SetOrderedLineAcq(Agent::UsualBehavior);
    Launch<WaitingCommand>(agent.Get());

    user.Hover(VEKMathPointf(10, 0, 0));
    EXPECT_EQ(editor->GetPSO()->GetSize(), 1);
    // The middle of the face is no line, so this pick is refused. The count is compared before the
    // accepted pick, which gives a feature for the edge.
    user.Pick(VEKMathPointf(10, 10, 0));
    EXPECT_FALSE(agent->GetValue());
    EXPECT_EQ(CountFeatures(), before);

    user.Pick(VEKMathPointf(10, 0, 0));
    const VEKIKvoBRep_var edge = agent->GetElementValue();
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->GetSupport(), square);
}

TEST_F(FeatureAgent, MovingOverWhatIsAlreadyUnderThePointerPreselectsItAgain)
{
    Square();
    agent->SetOrderedLineAcq(Agent::UsualBehavior);
    Launch<WaitingCommand>(agent.Get());
    user.Hover(VEKMathPointf(10, 0, 0));
    ASSERT_EQ(editor->GetPSO()->GetSize(), 1);
    // This empties the preselection while the pointer stays where it is. The next hover at the
    // same point must not be skipped as if nothing had changed.
    agent->InitializeAcquisition();
    ASSERT_EQ(editor->GetPSO()->GetSize(), 0);

    user.Hover(VEKMathPointf(10, 0, 0));
    EXPECT_EQ(editor->GetPSO()->GetSize(), 1);
}

TEST_F(FeatureAgent, ImportedFeaturesGoUnlessUsedAndTheirEmptyFatherWithThem)
{
    const Feature square = Square();
    const Feature point = build.Point({0, 0, 9});
    const int before = CountFeatures();
    agent->SetOrderedPointAcq(0);
    // Each of the two vertices becomes a feature of its own. The line below then uses the first,
    // while nothing uses the second.
    const Feature used = TryCell(square, 0, 1);
    const Feature unused = TryCell(square, 0, 2);
    // An existing point is taken as it is and not imported, so neither removal may delete it.
    Try(point);
    build.Line(point, used);

    agent->RemoveImportedObjects(VEKTrue);
    EXPECT_TRUE(unused->IsRemoved());
    EXPECT_FALSE(used->IsRemoved());

    // With VEKFalse even the vertex that the line uses goes. One feature more than at the start is
    // left, the line, so nothing that was created to hold the vertices can remain either.
    agent->RemoveImportedObjects(VEKFalse);
    EXPECT_TRUE(used->IsRemoved());
    EXPECT_EQ(CountFeatures(), before + 1);
}

TEST_F(FeatureAgent, AnUnusedBRepFeatureIsNoUserButOneBeingExaminedIs)
{
    const Feature square = Square();
    agent->SetOrderedPointAcq(0);
    const auto pointTo = [](const Feature& owner, const Feature& target) {
        owner->AddAttribute("Link", VEKAttrSpecObject);
        VEKISpecAttrAccess_var(owner)->SetSpecObject("Link", target);
    };
    const Feature underUnused = TryCell(square, 0, 1);
    // The owner of this link is itself a BRep feature that nothing uses, so its link does not keep
    // the vertex alive.
    pointTo(PartBuilder::BRep(square, 1, 1), underUnused);
    const Feature inCycle = TryCell(square, 0, 2);
    const Feature partner = PartBuilder::BRep(square, 1, 2);
    // The two point to each other. Looking for users of the first leads to its partner and from
    // there back to the first, which is still being examined and counts as a user. The search ends
    // there and the vertex stays.
    pointTo(partner, inCycle);
    pointTo(inCycle, partner);

    agent->RemoveImportedObjects(VEKTrue);
    EXPECT_TRUE(underUnused->IsRemoved());
    EXPECT_FALSE(inCycle->IsRemoved());
}

TEST_F(FeatureAgent, ImplicitElementsStayByModeAndModifier)
{
    const Feature square = Square();
    const auto axis = VEKMake<VEKICharacteristicAxis>();
    Launch<WaitingCommand>(agent.Get());

    // With ImplicitWithModifier only modifier 1 keeps the axis; 0 and 2 do not. ImplicitNever
    // drops it even with modifier 1, and ImplicitAlways keeps it without any. A dropped axis does
    // not refuse the pick: the path is cut back and the square becomes the value.
    const struct
    {
        Agent::VEKImplicitSelection mode;
        int modifier;
        bool kept;
    } cases[] = {{Agent::ImplicitWithModifier, 0, false},
                 {Agent::ImplicitWithModifier, 1, true},
                 {Agent::ImplicitWithModifier, 2, false},
                 {Agent::ImplicitNever, 1, false},
                 {Agent::ImplicitAlways, 0, true}};
    for (const auto& [mode, modifier, kept] : cases) {
        agent->SetImplicitSelectionMode(mode);
        user.Pick(*PartBuilder::PathOf(square, axis), modifier);
        EXPECT_EQ(agent->GetElementValue(), kept ? axis.Get() : square.GetImpl()) << mode << " " << modifier;
    }
}

TEST_F(FeatureAgent, InfiniteElementsAreRefusedByMode)
{
    const Feature line = build.Make("Endless", VEKBodyBuilder::InfiniteLine({}));
    const Feature plane = build.Plane();
    const Feature square = Square();
    // Mode 1 refuses the infinite line, mode 2 the plane, mode 3 both and mode 0 neither. The
    // square is bounded, so it passes in each mode.
    for (const int mode : {0, 1, 2, 3}) {
        agent->SetInfiniteSelectionMode(static_cast<Agent::VEKInfiniteSelection>(mode));
        EXPECT_EQ(!Try(line), mode == 1 || mode == 3) << mode;
        EXPECT_EQ(!Try(plane), mode >= 2) << mode;
        EXPECT_TRUE(Try(square));
    }
}

TEST_F(FeatureAgent, AModelerErrorOnlyRefusesThePick)
{
    const Feature line = build.Line();
    agent->SetInfiniteSelectionMode(Agent::RefuseInfinite);
    Launch<WaitingCommand>(agent.Get());
    // The fault strikes the next request for a feature's body, which the hover has to make. If it
    // were still pending afterwards, the hover would never have met it and the test would prove
    // nothing.
    VEKModelerFaults::Raise(VEKModelerCall::BodyOfFeature);
    viewer->SelectPath(PartBuilder::PathOf(line).Get(), VEKViewer::Action::Hover);
    EXPECT_FALSE(VEKModelerFaults::IsPending());
    // The same line is taken now, so the error has left no lasting refusal behind.
    user.Pick(line);
    EXPECT_EQ(line, agent->GetElementValue());
}

TEST_F(FeatureAgent, FeaturizationSwitchesOnEnteringAndLeavingAFunctionalBody)
{
    const Feature point = build.Point();
    // The new type has Solid as its parent and gets a box as its body. What sets it apart from the
    // ordinary box at the end is its type, not its shape.
    VEKStartUp::Declare({.type = "FunctionalSolid", .parent = VEKShapeType::Solid});
    const Feature functional = build.Make("FunctionalSolid", VEKBodyBuilder::Box({0, 0, 0}, {1, 1, 1}));
    agent->PutBehaviors(VEKAgentTakesMany);
    const unsigned long usual = Featurization();

    // The functional mode is still off, so even a functional body changes nothing.
    Try(functional);
    EXPECT_EQ(Featurization(), usual);
    agent->SetFunctionalMode(1);
    Try(point);
    EXPECT_EQ(agent->GetBehavior(), VEKAgentTakesMany) << "outside a context that it never entered";
    // The first pick enters the functional context, the second stays in it. The switch must happen
    // once only, or the second pick would take the functional settings for the usual ones and
    // leaving could not bring those back.
    Try(functional);
    Try(functional);
    EXPECT_EQ(Featurization(), KvoInitialFeatureSupport | KvoPermanentBody | KvoMonoFond | KvoFunctionalFeaturization)
        << "a second pick in the same context";
    EXPECT_EQ(agent->GetBehavior(), VEKAgentTakesMany);
    Try(point);
    EXPECT_EQ(Featurization(), usual);
    EXPECT_EQ(agent->GetBehavior(), 0x800840u);
    Try(point);
    EXPECT_EQ(Featurization(), usual) << "a second pick outside stays outside";

    // The functional mode is still on here, but an ordinary solid does not open the context.
    Try(build.Box());
    EXPECT_EQ(Featurization(), usual) << "a body whose result is an ordinary solid";
}

TEST_F(FeatureAgent, SwitchesChooseTheSupportAndTheFeaturization)
{
    const Feature first = build.Box();
    build.Box();
    setenv("VEK_QON_BREP_SUPPORT_LINK_RESULTIN", "1", 1);
    setenv("UZM_BRANCH", "1", 1);
    setenv("UZM_C1BRANCH", "1", 1);
    agent->PutBehaviors(0);

    // Filled by the agent. It has to be the first of the two boxes, not the one built last.
    VEKBaseUnknown_var support;
    EXPECT_EQ(Featurization(&support),
              KvoPermanentBody | KvoRelimitedFeaturization | KvoSelectingFeatureSupport | KvoFeaturizeIntersection);
    EXPECT_EQ(support, first);
}

TEST_F(FeatureAgent, OutsideAPartTheAgentWorksInTheWorkingPath)
{
    const auto other = VEKMake<VEKPartDocument>();
    const Feature foreign = PartBuilder(other->GetPart()).Point();
    // While the part is the active object, the agent refuses the foreign point although the
    // working path leads to that point's part.
    VEKGuiBasicUtilitiesServices::SetWorkingPath(PartBuilder::PathOf(other->GetPart()).Get());
    agent = VEKMake<Agent>("InPart");
    EXPECT_FALSE(Try(foreign));

    const VEKPathElement documentAlone(editor->GetDocument());
    // With the document alone active there is no active part, and the working path decides: the
    // foreign point is taken and one of the session's own part is refused. The agent is made after
    // the change, so that it finds the new context from the start.
    editor->SetUIActiveObject(&documentAlone);
    agent = VEKMake<Agent>("Outside");
    EXPECT_TRUE(Try(foreign));
    EXPECT_FALSE(Try(build.Point()));
    // The working path is set through a static function and not on the session, so it is taken
    // back here. The checks above do not end the test when they fail, so this line is reached.
    VEKGuiBasicUtilitiesServices::SetWorkingPath(nullptr);
}

TEST_F(FeatureAgent, AnInputShownInTheInteractiveSetIsPickedAsItself)
{
    setenv("WBQ_INPUTSDISPLAY", "1", 1);
    const Feature point = build.Point();
    PartBuilder::Hide(point);
    ASSERT_EQ(VEKSurfacicUIDisplayer::AddToISO(point), S_OK);
    agent->SetOrderedPointAcq(0);
    Launch<WaitingCommand>(agent.Get());

    user.Pick(VEKMathPointf(0, 0, 0));
    ASSERT_TRUE(agent->GetValue());
    // The whole paths are compared, not just their leaves: a pick in the interactive set must give
    // the same path as the hidden point has in the part.
    EXPECT_EQ(*agent->GetValue(), *PartBuilder::PathOf(point));
}

TEST_F(FeatureAgent, TheTraceTellsWhyAPickWasRefusedOrCut)
{
    setenv("KFLFEAT_ACQ", "1", 1);
    agent->SetInfiniteSelectionMode(Agent::RefuseInfiniteSurfaces);
    // The capture covers one pick and ends when its text is fetched. The messages are matched word
    // for word, so a change to their wording shows up here.
    testing::internal::CaptureStderr();
    Try(build.Plane());
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        AllOf(HasSubstr("entree PrecheckPath : VEKSpecObject / VEKSpecObject / VEKKvo3DGeometricalElement /  \n"),
              HasSubstr("Il y a une surface infinie"), HasSubstr("sortie PrecheckPath : \n")));

    // The refusal of infinite surfaces is still in force, but the square is bounded and not
    // touched by it.
    agent->SetImplicitSelectionMode(Agent::ImplicitNever);
    testing::internal::CaptureStderr();
    Try(PartBuilder::PathOf(Square(), VEKMake<VEKICharacteristicAxis>()));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Il y a un axis implicite, on l'enleve du path"));
}

class GroupAgent : public FeatureAgent
{
protected:
    GroupAgent()
    {
        agent->SetOrderedPointAcq(VEKAgentTakesMany);
        agent->AddOrderedChildrenBodyAcq();
    }

    std::vector<VEKBaseUnknown_var> Values() const { return LeavesOf(agent->GetListOfValues()); }

    // What is built after a tool goes into it, so the set has to be declared before its members:
    // fields are initialized in the order of their declaration.
    Feature set = build.Tool();
    Feature first = build.Point();
    Feature second = build.Point({5, 0, 0});
    Feature line = build.Line(first, second);
};

TEST_F(GroupAgent, GroupsAreAcceptedOnlyByAnAgentThatTakesMany)
{
    EXPECT_EQ(Try(set), set);
    // This drops both the flag for many values and the children acquisition. The latter is added
    // again, so that the refusal can only come from the missing flag.
    agent->SetOrderedPointAcq(0);
    agent->AddOrderedChildrenBodyAcq();
    EXPECT_FALSE(Try(set));
}

TEST_F(GroupAgent, AClickOnAnElementOfTheWrongTypeDoesNotSelectItsSet)
{
    // The line belongs to the set, but the agent does not climb from the refused line to its
    // father.
    EXPECT_FALSE(Try(line));
    EXPECT_EQ(Try(first), first);
}

TEST_F(GroupAgent, ASetGivesWayToItsMembersWhichStayHighlightedUntilAPickIsRefused)
{
    Launch<WaitingCommand>(agent.Get());
    user.Pick(second);
    editor->GetHSO()->AddElement(PartBuilder::PathOf(set).Get()); // Lit beforehand, as from the tree.
    user.Pick(set);
    // The second point was picked before, so the expansion adds only the first. The set loses its
    // own highlight, and of its members only the newly added one is lit.
    EXPECT_THAT(Values(), ElementsAre(second, first));
    EXPECT_THAT(LeavesOf(editor->GetHSO()), ElementsAre(first));

    user.Pick(line);
    EXPECT_THAT(LeavesOf(editor->GetHSO()), IsEmpty());

    // After a new start the agent takes none of the earlier expansion's members off, though another field shows one.
    agent->InitializeAcquisition();
    editor->GetHSO()->AddElement(PartBuilder::PathOf(first).Get());
    user.Pick(line);
    EXPECT_THAT(LeavesOf(editor->GetHSO()), ElementsAre(first));
}

TEST_F(GroupAgent, ASetInsideAnEarlierOneIsExpandedOnce)
{
    const Feature inner = build.Tool();
    const Feature third = build.Point();
    VEKIDescendants_var(set)->Append(inner);
    const Feature later = build.Tool();
    const Feature fourth = build.Point();
    for (const Feature& picked : {set, inner, later})
        Try(picked);

    // Starts at a value other than the expected one, so a call that leaves it untouched would be
    // noticed.
    int position = 0;
    // The qualified name calls the base class's version, so the picked paths come as they are and
    // not expanded into members.
    VEKSO* values = agent->VEKPathElementAgent::GetListOfValues();
    agent->ValidateMultiSelection(VEKQuery<VEKPathElement>((*values)[0]), values, position);
    EXPECT_EQ(position, -1);

    agent->InitializeAcquisition();
    for (const Feature& picked : {set, inner, later})
        Try(picked);
    // The third point can be reached through the set and through the inner tool, yet is listed
    // once. The line is a member too, but no point.
    EXPECT_THAT(Values(), ElementsAre(first, second, third, fourth));
}

TEST_F(GroupAgent, VisibleComponentsAndSketchOutputsComeAlongInReverse)
{
    const Feature hidden = build.Point();
    PartBuilder::Hide(hidden);
    // The components now hang under the line, which is no point itself. They come last to first
    // without the hidden one: second, then first.
    for (const Feature& component : {first, hidden, second})
        VEKIDescendants_var(line)->Append(component);
    const VEKIDescendants_var sketch = build.Make(VEKShapeType::Sketch);
    const Feature output = build.Make(VEKShapeType::SketchOutput, VEKBodyBuilder::Point({}));
    sketch->Append(output);
    // Belongs to the sketch but is no output of it, so it must not appear among the values.
    sketch->Append(build.Point());

    Try(set);
    EXPECT_THAT(Values(), ElementsAre(second, first, output));
}

TEST_F(GroupAgent, AMultiSelectionIsPickedWholeAndGivesItsCountedMembers)
{
    const Feature selection = build.MultiSelection({line, first, second});
    // Only the first two of the three elements count, the line and the first point. The line is of
    // the wrong type and the second point lies beyond the count, which leaves the first point.
    VEKISpecAttrAccess_var(selection)->SetInteger(VEKShapeAttr::ElementCount, 2);

    EXPECT_EQ(first, VEKAdopt(agent->PrecheckPath(PartBuilder::PathOf(selection).Get()))->GetLeaf());
    EXPECT_EQ(Try(selection), selection);
    EXPECT_THAT(Values(), ElementsAre(first));
}

// Answers each request with no command, so choosing a menu item starts nothing and the waiting
// command stays the one to be told.
class StartsNothing : public VEKExtension<VEKIKFLRunCommand>
{
public:
    VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo*, const VEKString&, int, int) override { return nullptr; }
    VEKCommand* RunEditionCommand(const Feature&, const VEKString&, int, int) override { return nullptr; }
};

class AgentMenu : public FeatureAgent
{
protected:
    AgentMenu()
    {
        for (const char* type : {"KFLMidpoint", "KFLRefXAxis", "KFLExtrude", "KFLRefXYPlane"}) {
            VEKStartUp::Declare({.type = type, .parent = VEKShapeType::Geom, .catalog = VEKShapeCatalog});
            VEKExtend<StartsNothing>(type);
        }
    }

    /// Of the items declared above; the sample may offer others.
    std::vector<std::string> Offered()
    {
        user.RightPick(nullptr);
        std::vector<std::string> entries = user.MenuEntries();
        user.CloseMenu();
        const std::set<std::string> known{"Create Midpoint", "Create X Axis", "Create Extrude", "Create XY Plane"};
        // Entries that the sample itself contributes are dropped, so the tests can compare exact
        // lists.
        std::erase_if(entries, [&](const std::string& entry) { return !known.contains(entry); });
        return entries;
    }
};

TEST_F(AgentMenu, AcquisitionsOnlyEverAddToTheMenu)
{
    Launch<WaitingCommand>(agent.Get());
    agent->AddOrderedLineAcq();
    // Replaces the kinds that are accepted, but keeps the menu entries that the line acquisition
    // brought. Asking for points again below doubles none of them.
    agent->SetOrderedPointAcq(0);
    agent->AddOrderedPointAcq();
    EXPECT_THAT(Offered(), UnorderedElementsAre("Create Midpoint", "Create X Axis"));

    agent->RemoveContextualMenu(VEKGuiContextualMenuData("VEKKFLWireframeCategory", "VEKKFLMidpointMenu"));
    EXPECT_THAT(Offered(), ElementsAre("Create X Axis"));

    // An empty menu is the way to start over: only the entries for surfaces appear afterwards.
    agent->SetNewContextualMenu({});
    agent->AddOrderedSurfAcq();
    EXPECT_THAT(Offered(), UnorderedElementsAre("Create Extrude", "Create XY Plane"));
}

TEST_F(AgentMenu, AChosenItemReachesTheCommandFromTheAgent)
{
    agent->SetOrderedPointAcq(0);
    const VEKWeak<WaitingCommand> command = Launch<WaitingCommand>(agent.Get());
    user.RightPick(build.Line());
    ASSERT_TRUE(user.Choose("Create Midpoint"));
    EXPECT_THAT(command->fromAgent, ElementsAre("VEKGuiCommandStackNotification"));
}

TEST_F(AgentMenu, WithoutContextualCreationNothingIsOffered)
{
    // The option comes last in the constructor, so those before it have to be spelled out.
    agent = VEKMake<Agent>("Quiet", nullptr, 0, 0, nullptr, Agent::ImplicitWithModifier, Agent::AnyConnexity, 0,
                           Agent::WithoutContextualCreation);
    agent->SetOrderedPointAcq(0);
    Launch<WaitingCommand>(agent.Get());
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(AgentMenu, OneSeparatorPartsItsItemsFromOthers)
{
    user.RightPick(nullptr);
    VEKDlgContextualMenu* menu = viewer->GetContextualMenu();
    agent->BuildCommandStackContextualMenu(menu);
    EXPECT_EQ(menu->GetChildCount(), 0);

    new VEKDlgPushItem(menu, "Other");
    agent->BuildCommandStackContextualMenu(menu);
    agent->BuildCommandStackContextualMenu(menu);
    // The item and one separator. The second call finds the separator in place and adds none, and
    // an empty menu got none at all.
    EXPECT_EQ(menu->GetChildCount(), 2);
}

} // namespace
