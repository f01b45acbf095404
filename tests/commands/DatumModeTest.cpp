/*
 * Checks what remains of a part when a finished feature is turned into datums, features that hold
 * geometry but follow no inputs. A test builds its features, then either launches a command on one
 * and presses OK, or calls ConvertToDatum and FinalizeDatum itself, and compares names, vertices
 * and removals with what it expects. Modify supplies the features whose inputs may be replaced by
 * the result. FaultyDatumMaker and Unplacing disturb single steps of that path, and their static
 * answers can be set or read without the object at hand.
 */
#include "FeatureSession.h"

#include <foundation/VEKError.h>
#include <model/VEKIContainer.h>
#include <shape/VEKIIsolate.h>
#include <shape/VEKIKFLDatum.h>
#include <shape/VEKIKFLNear.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIKvoScopeAccess.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKYekJournaling.h>
#include <shell/VEKCommandHeader.h>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Points = VEKBodyBuilder::Points;

/// Makes an empty curve datum, and then gives the answer that the test has chosen.
class FaultyDatumMaker : public VEKExtension<VEKIKFLDatum, VEKSpecObject>
{
public:
    // The datum goes into the container of the extended feature and stays there even when the
    // answer is a failure, so the caller has a half-made datum to clear away. With S_FALSE the
    // list is left as it came.
    HRESULT CreateDatums(Features& ioDatums, bool) override
    {
        if (answer != S_FALSE)
            ioDatums.Append(Impl().GetFeatContainer()->CreateFeature(VEKShapeType::CurveDatum));
        return answer;
    }
    HRESULT JournalDatums(const Features*) override { return S_OK; }

    static inline HRESULT answer = S_OK;
};

/// Leaves its datums where the base puts them.
class Unplacing : public BareCommand
{
public:
    using BareCommand::BareCommand;
    // Names the base class outright, so that any override in BareCommand is passed over, and keeps
    // the base's result for the test to read after OK.
    HRESULT InsertInCurrentContext(const Feature& datum, const Feature& context, int mode) override
    {
        return answer = VEKSurfacicUIStateCommand::InsertInCurrentContext(datum, context, mode);
    }
    static inline HRESULT answer = S_OK;
};

class DatumMode : public FeatureSession
{
protected:
    static bool IsDatum(const VEKIKvo3DBehavior_var& feature) { return feature && feature->IsADatum() == S_OK; }

    /// A feature that modifies its inputs into that body, made without keep.
    Feature Modify(const Features& inputs, const VEKRef<VEKBody>& result)
    {
        // The mode lives in the shared settings, not in the modifier, so it is in force for the
        // command that the caller launches next.
        Settings().SetKeepMode(VEKKFLSettings::KeepModeNoKeep);
        const Feature modifier = build.Make("TestModifier", result);
        for (const Feature& input : inputs)
            VEKISpecAttrAccess_var(modifier)->SetSpecObject("Inputs", input);
        modifier->SetUpToDate(true);
        return modifier;
    }

    // The two lines differ in y alone, 0 against 5, so the vertices of a follower tell which
    // geometry it reads.
    const Points before{{0, 0, 0}, {1, 0, 0}};
    const Points after{{0, 5, 0}, {1, 5, 0}};
};

// Three datums go in as inputs. Curve.1 is the main one and takes the new vertices, so Modifier.1,
// which uses it, follows. Point.1 has no other user and goes. Point.2 is still used by Modifier.2,
// so it stays but is hidden.
TEST_F(DatumMode, DatumThatIsTheMainInputTakesTheNewGeometryAndKeepsItsUsers)
{
    Preferences()->SetReplaceMode(1);
    const Feature old = build.Datum(VEKBodyBuilder::Polyline(before));
    const Feature follower = build.Modifier({old});
    const Feature unused = build.Datum(Pieces(1));
    const Feature shared = build.Datum(Pieces(1));
    build.Modifier({shared});
    CreateDatum(Modify({old, unused, shared}, VEKBodyBuilder::Polyline(after)));
    user.PressOK();

    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Modifier.1", "Point.2", "Modifier.2"));
    EXPECT_EQ(VerticesOf(follower), after);
    EXPECT_TRUE(PartBuilder::IsShown(old));
    EXPECT_FALSE(PartBuilder::IsShown(shared));
    EXPECT_THAT(VEKYekJournaling::TakeLines(), ElementsAre("Datum Curve.2 from Modifier.3"));
    EXPECT_EQ(VEKIKvoScopeAccess_var(old)->GetScope().names[1], "Modifier.3") << "it names where its geometry began";
}

TEST_F(DatumMode, DatumOfAnotherKindIsSubstitutedInItsPlace)
{
    const Feature infinite = build.Datum(VEKBodyBuilder::InfiniteLine({}));
    const Feature follower = build.Modifier({infinite});
    CreateDatum(Modify({infinite}, VEKBodyBuilder::Polyline(after)));
    user.PressOK();

    EXPECT_THAT(build.Names(), ElementsAre("Curve.3", "Modifier.1"));
    EXPECT_EQ(VerticesOf(follower), after);
}

TEST_F(DatumMode, BothDatumsStayWhenTheGeometryCannotBeTakenOver)
{
    // There is no kind of empty datum for an infinite line.
    const Feature old = build.Datum(VEKBodyBuilder::Polyline(before));
    CreateDatum(Modify({old}, VEKBodyBuilder::InfiniteLine({})));
    user.PressOK();
    EXPECT_THAT(build.Names(), ElementsAre("Curve.1", "Modifier.1"));
    EXPECT_TRUE(IsDatum(build.Find("Modifier.1")));

    // From now on the maker hands over a curve datum without geometry. The old curve has nothing
    // to take from it and must keep y 0, and the source stays as Modifier.2.
    VEKExtend<FaultyDatumMaker>("TestModifier");
    CreateDatum(Modify({old}, VEKBodyBuilder::Polyline(after)));
    user.PressOK();
    EXPECT_EQ(VerticesOf(old), before);
    EXPECT_THAT(build.Names(), Contains("Modifier.2"));
}

TEST_F(DatumMode, OrdinaryMainInputIsReplacedOnlyInAShapeBodyOrByPreference)
{
    // Tool, replace preference, and whether the follower moves. The ordered set replaces even at
    // 0, while the geometrical set needs 1.
    const std::tuple<const char*, int, bool> cases[] = {{VEKShapeType::GeometricalSet, 0, false},
                                                        {VEKShapeType::GeometricalSet, 1, true},
                                                        {VEKShapeType::OrderedSet, 0, true}};
    for (const auto& [tool, preference, isReplaced] : cases) {
        build.Tool(tool);
        Preferences()->SetReplaceMode(preference);
        const Feature input = build.Curve(before);
        const Feature follower = build.Inverse(input);
        CreateDatum(Modify({input}, VEKBodyBuilder::Polyline(after)));
        user.PressOK();
        EXPECT_EQ(VerticesOf(follower), isReplaced ? after : before);
    }
    EXPECT_TRUE(IsDatum(VEKIPrtPart_var(part)->GetCurrentFeature()));
}

TEST_F(DatumMode, CallerIsHandedTheDatumsThatAreLeft)
{
    Launch<BareCommand>(build.Make("Scattered", Pieces(2)), &datumInfo, VEKCommandModeStacked);
    user.PressOK();
    EXPECT_THAT(Selected(), ElementsAre("Point.1", "Point.2"));

    VEKExtend<VEKExtension<VEKIKFLNear>>("TestModifier"); // On the fly, only a near does without keep.
    // Point.1 is a datum by now, made from Scattered above, so it takes the point at 7, 7, 7
    // itself. No new datum is left and the caller is handed nothing.
    Launch<BareCommand>(Modify({build.Find("Point.1")}, VEKBodyBuilder::Point({7, 7, 7})), &datumInfo,
                        VEKCommandModeStacked);
    user.PressOK();
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_EQ(VerticesOf(build.Find("Point.1")), (Points{{7, 7, 7}}));
}

TEST_F(DatumMode, DatumsTakeTheContextualFlagOfWhatTheyReplace)
{
    for (const VEKBoolean flag : {VEKTrue, VEKFalse}) {
        SCOPED_TRACE(flag ? "contextual" : "not contextual");
        // Names pile up from one pass to the next, so the datums of this pass are found as the
        // names that were not there before it.
        const auto before = build.Names();
        const Feature scattered = build.Make("Scattered", Pieces(2));
        VEKIVopContextualManager_var(scattered)->SetContextualFlag(flag);
        CreateDatum(scattered);
        user.PressOK();
        std::vector<std::string> made;
        for (const auto& name : build.Names())
            if (std::ranges::find(before, name) == before.end())
                made.emplace_back(name);
        ASSERT_EQ(made.size(), 2U);
        for (const std::string& name : made) {
            // Starts at the opposite value, so that a call that answers S_OK but leaves the flag
            // alone is caught.
            VEKBoolean datumFlag = !flag;
            EXPECT_EQ(VEKIVopContextualManager_var(build.Find(name))->GetContextualFlag(datumFlag), S_OK);
            EXPECT_EQ(datumFlag, flag) << name;
        }
    }
}

TEST_F(DatumMode, PlacingTheDatumsIsLeftToTheConcreteCommand)
{
    Launch<Unplacing>(build.Make("Scattered", Pieces(2)), &datumInfo);
    user.PressOK();
    EXPECT_EQ(Unplacing::answer, E_FAIL);
    EXPECT_THAT(build.Names(), IsEmpty());
}

TEST_F(DatumMode, MultiSelectionGoesWithItsMembers)
{
    const Feature first = build.Curve(before);
    const Feature selection = build.MultiSelection({first, build.Curve(after)});
    CreateDatum(selection);
    user.PressOK();
    EXPECT_THAT(build.Names(), ElementsAre("Curve.3", "Curve.4"));
    EXPECT_TRUE(first->IsRemoved() && selection->IsRemoved());
    EXPECT_TRUE(IsDatum(build.Find("Curve.4")));
}

TEST_F(DatumMode, MultiSelectionWhoseMembersWereConvertedOneByOneGoesToo)
{
    const Feature first = build.Curve(before);
    const Feature second = build.Curve(after);
    Feature feature = build.MultiSelection({first, second});
    // FinalizeDatum takes its argument by reference and may put a datum in it, so the selection is
    // kept in a second handle for the check on removal.
    const Feature selection = feature;
    const VEKWeak command = Create(selection);
    for (const Feature& member : {first, second})
        ASSERT_EQ(command->ConvertToDatum(member), S_OK);
    command->FinalizeDatum(feature);
    EXPECT_TRUE(selection->IsRemoved());
    EXPECT_THAT(build.Names(), ElementsAre("Curve.3", "Curve.4"));
}

TEST_F(DatumMode, RepeatingCommandKeepsItsFeatureUntilItResumes)
{
    const Feature curve = build.Curve(before);
    const VEKWeak command = CreateDatum(curve);
    command->SetRepetitionMode(true);
    EXPECT_EQ(command->RemoveOriginalFeatAfterRepetition(), S_OK);
    command->OkAction(nullptr);
    command->UpdateOKAction(nullptr);

    const VEKCommandHeader& datumMode = *VEKCommandHeader::GetHeaderFromList("VEKTorvaneDatumMode");
    // The stacked command runs on top of the repeating one. Meanwhile the original must survive
    // and the datum mode stays unavailable; both change when OK ends it and the repeating command
    // resumes.
    Launch<BareCommand>(nullptr, &info, VEKCommandModeStacked);
    EXPECT_FALSE(curve->IsRemoved() || datumMode.IsAvailable());
    user.PressOK();
    EXPECT_TRUE(curve->IsRemoved() && datumMode.IsAvailable());
    EXPECT_THAT(build.Names(), ElementsAre("Curve.1"));
    EXPECT_TRUE(IsDatum(build.Find("Curve.1")));
}

/// A host whose workbench offers no datum mode.
class WithoutDatumMode : public Session
{
protected:
    // Quits in the body, while info still exists, because members are destroyed after it and the
    // commands were launched with the address of info.
    ~WithoutDatumMode() override { Quit(); }

    Info info;
};

TEST_F(WithoutDatumMode, ARepeatingCommandResumesAfterAStackedOne)
{
    ASSERT_EQ(VEKCommandHeader::GetHeaderFromList("VEKTorvaneDatumMode", VEKCommandHeader::AllWorkbenches), nullptr);
    const VEKWeak command = Launch<BareCommand>(build.Point(), &info);
    command->SetRepetitionMode(true);
    Launch<BareCommand>(nullptr, &info, VEKCommandModeStacked);
    user.PressOK();
    EXPECT_EQ(ActiveCommand(), command.Get());
}

TEST_F(DatumMode, IsolatedFeatureKeepsItsResultAndNoLongerFollowsItsInputs)
{
    const Feature start = build.Point(before.front());
    const Feature line = build.Line(start, build.Point(before.back()));
    EXPECT_EQ(VEKIIsolate_var(line)->Isolate(), S_OK);
    VEKSpecObject::Of(start)->Remove();
    EXPECT_TRUE(IsDatum(line) && line->IsUpToDate());
    EXPECT_EQ(VerticesOf(line), before);
}

TEST_F(DatumMode, RefusedConversionLeavesTheListsAsTheyWere)
{
    VEKExtend<FaultyDatumMaker>("Stubborn");
    FaultyDatumMaker::answer = E_FAIL;
    const Feature stubborn = build.Make("Stubborn", Pieces(1));
    const VEKWeak command = Create(stubborn);
    Features* datums = nullptr;

    // Counts the curve datums in the container of the stubborn feature. FaultyDatumMaker puts one
    // there before it refuses, so 0 shows that the conversion cleared it away.
    const auto datumsInThePart = [&] {
        Features members;
        return VEKIContainer_var(stubborn->GetFeatContainer())->ListMembers(VEKShapeType::CurveDatum, members);
    };

    for (const Feature& feature : {stubborn, build.Box()})
        EXPECT_EQ(command->ConvertToDatum(feature), S_FALSE);
    command->GetListDatumSpecs(datums);
    EXPECT_EQ(datums, nullptr);
    // The datum made before the refusal is gone from the part too.
    EXPECT_EQ(datumsInThePart(), 0);

    // One success between refusals: the list grows to 1, and the second refusal neither adds to it
    // nor empties it. The point's datum is not a curve datum, so the count below stays 0.
    EXPECT_EQ(command->ConvertToDatum(build.Point()), S_OK);
    EXPECT_EQ(command->ConvertToDatum(stubborn), S_FALSE);
    command->GetListDatumSpecs(datums);
    EXPECT_EQ(datums->Size(), 1);
    EXPECT_EQ(datumsInThePart(), 0);
}

TEST_F(DatumMode, FeatureThatCannotBeConvertedKeepsThePickedElementsItUses)
{
    VEKExtend<FaultyDatumMaker>("KFLLine");
    FaultyDatumMaker::answer = E_FAIL;
    const Feature curve = build.Curve(after);
    user.Start("VEKTorvaneDatumMode");
    user.Start("VEKTorvaneLine");
    // Picks two vertices of the curve, so that the inputs of the line are elements of another
    // feature. The failed conversion must leave them as they are, and the part up to date.
    for (const int vertex : {1, 2})
        user.Pick(PartBuilder::PathOf(curve, PartBuilder::Access(curve, 0, vertex)));
    user.PressOK();
    EXPECT_THAT(InputOf(build.Find("Line.1"), "FirstPoint"), HasSubstr("Vertex"));
    EXPECT_TRUE(part->IsUpToDate());
}

TEST_F(DatumMode, FinalizingWithoutDatumsOrSourcesIsLoggedAndSurvived)
{
    VEKExtend<FaultyDatumMaker>("Barren");
    FaultyDatumMaker::answer = S_FALSE;
    Feature feature = build.Make("Barren", Pieces(1));
    const VEKWeak command = Create(feature);
    command->ConvertToDatum(feature);
    EXPECT_EQ(command->FinalizeDatum(feature), S_OK);
    // A second call must succeed too. The log then holds three entries in all, with the same text.
    EXPECT_EQ(command->FinalizeDatum(feature), S_OK);
    EXPECT_THAT(VEKGetAbendLog(),
                testing::AllOf(testing::SizeIs(3), testing::Each("Erreur dans la gestion du mode datum")));
}

TEST_F(DatumMode, FinalizingSucceedsAndLeavesTheCallerWithTheFirstDatum)
{
    const Feature curve = build.Curve(before);
    Feature feature = curve;
    const VEKWeak command = Create(curve);
    EXPECT_EQ(command->FinalizeDatum(feature), S_OK) << "nothing was converted";
    EXPECT_EQ(feature, curve);

    ASSERT_EQ(command->ConvertToDatum(curve), S_OK);
    EXPECT_EQ(command->FinalizeDatum(feature), S_OK);
    Features* datums = nullptr;
    command->GetListDatumSpecs(datums);
    // Lists count from 1, so this is the first datum, and the caller's handle has moved to it from
    // the removed curve.
    EXPECT_EQ(feature, (*datums)[1]);
    EXPECT_TRUE(IsDatum(feature));
    EXPECT_TRUE(curve->IsRemoved());
}

} // namespace
