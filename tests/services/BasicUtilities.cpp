/*
 * Checks the static helpers of VEKGuiBasicUtilitiesServices against features built in a session:
 * the current part and working path, label positions, the point of a pick and the decoding of a
 * multiple selection. The first tests use the plain Session fixture. Decoding adds an agent and
 * keeps the decoder's arguments as members, so what one call leaves in isDefault bears on the next
 * call of the same test. Decode fills the agent anew and passes on to DecodeAgain, which decodes
 * whatever the agent holds.
 */
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>

#include <model/VEKIDescendants.h>
#include <quorlith/agents/VEKKFLUIFeatureAgent.h>
#include <quorlith/agents/VEKKFLUIPickAgent.h>
#include <shape/VEKICharacteristicGeomElem.h>
#include <shape/VEKIKFLFactory.h>
#include <shape/VEKIKvoIntersectionEdge.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKPartDocument.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <support/Session.h>
#include <topology/VEKBody.h>
#include <topology/VEKGeoFactory.h>
#include <topology/VEKModelerFaults.h>

using testing::ElementsAre;
using testing::IsEmpty;
using Feature = VEKISpecObject_var;
using Utilities = VEKGuiBasicUtilitiesServices;

namespace {

using BasicUtilities = Session;

TEST_F(BasicUtilities, TheCurrentPartIsTheEditorsElseTheWorkingPaths)
{
    const VEKRef<VEKPartDocument> other = VEKMake<VEKPartDocument>();
    // Only the working path leads to the other part, so the checks that follow show that the
    // editor's part comes first.
    Utilities::SetWorkingPath(PartBuilder::PathOf(other->GetPart()).Get());
    EXPECT_EQ(Utilities::GetCurrentPart(), part);
    EXPECT_EQ(Utilities::GetCurrentKFLFactory(), part->GetFeatContainer());
    EXPECT_EQ(Utilities::GetCurrentKFLMultiSelFactory(), part->GetFeatContainer());
    EXPECT_EQ(Utilities::GetCurrentKFLPrivateFactory(), part->GetFeatContainer());

    // A path that holds only the document leads to no part, so the working path is used instead.
    const VEKPathElement documentAlone(editor->GetDocument());
    editor->SetUIActiveObject(&documentAlone);
    EXPECT_EQ(Utilities::GetCurrentPart(), other->GetPart());

    user.CloseWindow();
    EXPECT_FALSE(Utilities::GetCurrentContainer());
    EXPECT_FALSE(Utilities::GetCurrentKFLMultiSelFactory());
    EXPECT_FALSE(Utilities::GetCurrentKFLPrivateFactory());
    EXPECT_FALSE(Utilities::GetWorkingPathFrmEditor());
    Utilities::SetWorkingPath(nullptr);
}

TEST_F(BasicUtilities, AFeatureManagedAsAGroupInputIsMarkedSo)
{
    const Feature point = build.Point();
    Utilities::ManageAsGroupInput(point);
    EXPECT_TRUE(VEKISpecAttrAccess_var(point)->GetBoolean(VEKShapeAttr::GroupInput));
    Utilities::ManageAsGroupInput(nullptr);
}

TEST_F(BasicUtilities, TheWorkingPathSurvivesBeingSetToItselfAndEndsWhenCleared)
{
    Utilities::SetWorkingPath(Utilities::GetWorkingPathFrmEditor().Get());
    const VEKWeak<VEKPathElement> path = Utilities::GetWorkingPath();
    // Here the stored path is also the argument. Releasing the old one before taking the new would
    // destroy it, and the weak pointer would read null.
    Utilities::SetWorkingPath(path);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, VEKPathElement(part.Get()));

    Utilities::SetWorkingPath(nullptr);
    EXPECT_FALSE(path);
}

class KnowsItsTop : public VEKExtension<VEKICharacteristicGeomElem>
{
public:
    // Lies outside the box of side 9 that the Dome is built with, so a label there can only come
    // from this extension.
    VEKMathPoint GetCharacteristicPoint() const override { return {5, 5, 99}; }
    VEKMathDirection GetCharacteristicDirection() const override { return {0, 0, -1}; }
};

class StartsFromItsFather : public VEKExtension<VEKIKvoIntersectionEdge, VEKSpecObject>
{
public:
    // The seam is appended to the point at (7,7,7), which is thus its father and the label
    // position expected below.
    Feature GetIntersectionEdgeInit() const override { return Impl().GetFather(); }
};

VEK_EXTEND(KnowsItsTop, "Dome");
VEK_EXTEND(StartsFromItsFather, "Seam");

TEST_F(BasicUtilities, LabelPositionOnEachKindOfFeature)
{
    // Recognisable starting values: where a case expects them again, the call must have left that
    // output alone.
    const VEKMathPoint presetPoint(-1, -1, -1);
    const VEKMathDirection preset(1, 0, 0);
    const Feature square = build.Surface({{0, 0, 2}, {4, 0, 2}, {4, 4, 2}, {0, 4, 2}});
    const Feature seam = build.Make("Seam");
    VEKIDescendants_var(build.Point({7, 7, 7}))->Append(seam);

    const struct
    {
        const char* name;
        Feature feature;
        // A failure does not always leave the point alone: the cloud with points gives E_FAIL and
        // still yields (3,0,0).
        HRESULT result;
        // A curve is labelled at the middle of its length: the one below is 2 + 6 = 8 long, and 4
        // along it lies (0,2,2).
        VEKMathPoint point;
        VEKMathDirection direction;
    } cases[] = {
        {"none", nullptr, E_FAIL, presetPoint, preset},
        {"no body", build.Make("Blank"), E_FAIL, presetPoint, preset},
        {"point", build.Point({1, 2, 3}), S_OK, {1, 2, 3}, preset},
        {"curve", build.Curve({{0, 0, 0}, {0, 2, 0}, {0, 2, 6}}), S_OK, {0, 2, 2}, preset},
        {"surface", square, S_OK, {2, 2, 2}, {0, 0, 1}},
        {"edge", PartBuilder::BRep(square, 1), S_OK, {2, 0, 2}, preset},
        {"plane", build.Plane({{0, 5, 0}, {0, 1, 0}}), S_OK, {0, 5, 0}, {0, 1, 0}},
        {"axis system", build.AxisSystem({{1, 1, 1}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}}), S_OK, {1, 1, 1}, {0, 1, 0}},
        {"characteristic", build.Make("Dome", VEKBodyBuilder::Box({0, 0, 0}, {9, 9, 9})), S_OK, {5, 5, 99}, {0, 0, -1}},
        {"intersection edge", seam, S_OK, {7, 7, 7}, preset},
        {"cloud", build.Cloud({{{{1, 0, 0}}}, {{{2, 0, 0}, {3, 0, 0}}}, {{{4, 0, 0}}, 0}}), E_FAIL, {3, 0, 0}, preset},
        {"cloud cell without points", build.Cloud({{}}), E_FAIL, presetPoint, preset},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        VEKMathPoint point = presetPoint;
        VEKMathDirection direction = preset;
        EXPECT_EQ(Utilities::ComputeLabelPosition(expected.feature, point, direction), expected.result);
        EXPECT_NEAR(point.SquareDistanceTo(expected.point), 0, 1e-12);
        // For unit vectors only equal directions give 1; a flipped one gives -1.
        EXPECT_NEAR(direction.Dot(expected.direction), 1, 1e-12);
    }
}

TEST_F(BasicUtilities, LabelOnAVolumeLiesOnItsSkinAndLeavesNoBodyBehind)
{
    const Feature slab = build.Volume({0, 0, 0}, {10, 10, 2});
    VEKMathPoint point;
    VEKMathDirection direction;
    ASSERT_EQ(Utilities::ComputeLabelPosition(slab, point, direction), S_OK);
    // The slab's centre is (5,5,1), so a distance of 1 along the direction means its top or bottom
    // face; a side face would give 5.
    EXPECT_NEAR((point - VEKMathPoint(5, 5, 1)).Dot(direction), 1, 1e-9);

    // The fault interrupts the work midway. The error must reach the caller, and the factory must
    // still end up without bodies.
    VEKModelerFaults::Raise(VEKModelerCall::CellListing);
    EXPECT_THROW(Utilities::ComputeLabelPosition(slab, point, direction), VEKError);
    EXPECT_EQ(VEKPyvUtilitiesBody::GetGeoFactory(slab)->GetNbBodies(), 0);
}

TEST_F(BasicUtilities, ThePointOfAPickIsTheCentreOfThePickedPiece)
{
    const Feature pieces =
        build.Make("Pieces", VEKBodyBuilder::Join({VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}}),
                                                   VEKBodyBuilder::Polyline({{0, 20, 0}, {40, 20, 0}})}));
    VEKBody* const body = VEKPyvUtilitiesBody::GetFirstBody(pieces);
    VEKKFLUIPickAgent agent;
    VEKPickPathList picks;
    VEKPickPath fallBack;
    VEKMathPoint point;
    EXPECT_EQ(Utilities::GetVEKMathPointFromPickPath(agent, picks, pieces, fallBack, body, point), E_FAIL);

    // The fallback is taken on the first wire and the list on the second. The list wins, and the
    // answer is that wire's centre (20,20,0), not the hovered point (5,20,0).
    user.Hover(VEKMathPointf(5, 0, 0));
    agent.GetCurrentPickPath(fallBack);
    user.Hover(VEKMathPointf(5, 20, 0));
    agent.GetPickPaths(picks);
    ASSERT_EQ(Utilities::GetVEKMathPointFromPickPath(agent, picks, pieces, fallBack, body, point), S_OK);
    EXPECT_NEAR(point.SquareDistanceTo({20, 20, 0}), 0, 1e-12);

    // With the list empty the fallback decides, giving the centre of the first wire.
    picks.RemoveAll();
    ASSERT_EQ(Utilities::GetVEKMathPointFromPickPath(agent, picks, pieces, fallBack, body, point), S_OK);
    EXPECT_NEAR(point.SquareDistanceTo({10, 0, 0}), 0, 1e-12);
    EXPECT_EQ(Utilities::GetVEKMathPointFromPickPath(agent, picks, pieces, fallBack, nullptr, point), E_FAIL);
}

TEST_F(BasicUtilities, APickOnAnEdgeThatTwoPiecesShareNamesNoPiece)
{
    const VEKRef<VEKBody> wire = VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
    // Cell lists count from 1, so this is the edge from (0,0,0) to (20,0,0). FromCell makes a
    // second piece of it: two pieces hold that edge, while the other edge belongs to the wire
    // alone.
    VEKCell& shared = *wire->GetAllCells(1)[1];
    const Feature pieces = build.Make("Pieces", VEKBodyBuilder::Join({wire, VEKBodyBuilder::FromCell(shared)}));
    VEKBody* const body = VEKPyvUtilitiesBody::GetFirstBody(pieces);
    VEKKFLUIPickAgent agent;
    VEKPickPathList picks;
    VEKPickPath fallBack;
    VEKMathPoint point(1, 2, 3);
    user.Hover(VEKMathPointf(20, 10, 0));
    agent.GetPickPaths(picks);
    ASSERT_EQ(Utilities::GetVEKMathPointFromPickPath(agent, picks, pieces, fallBack, body, point), S_OK)
        << "the edge of one piece";
    // The wire's two edges, each 20 long and centred on (10,0,0) and (20,10,0), average to
    // (15,5,0).
    EXPECT_NEAR(point.SquareDistanceTo({15, 5, 0}), 0, 1e-12);

    point = {1, 2, 3};
    user.Hover(VEKMathPointf(10, 0, 0));
    agent.GetPickPaths(picks);
    EXPECT_EQ(Utilities::GetVEKMathPointFromPickPath(agent, picks, pieces, fallBack, body, point), E_FAIL);
    EXPECT_EQ(point, VEKMathPoint(1, 2, 3));
}

TEST_F(BasicUtilities, LocalInversesAndSketchDatumsAreRecognised)
{
    const Feature line = build.Line();
    Feature element;
    EXPECT_EQ(Utilities::IsLocalInverse(line, element), 0);
    EXPECT_EQ(Utilities::IsLocalInverse(build.Inverse(line), element), 1);
    EXPECT_EQ(element, line);

    const Feature sketch = build.Make(VEKShapeType::Sketch);
    // Starts true so that a false afterwards proves the call wrote it, even when it fails on
    // something other than a sketch.
    VEKBoolean isDatum = VEKTrue;
    EXPECT_EQ(Utilities::IsSketchObjectADatum(build.Datum(VEKBodyBuilder::Point({})), isDatum), E_FAIL);
    EXPECT_FALSE(isDatum);
    isDatum = VEKTrue;
    EXPECT_EQ(Utilities::IsSketchObjectADatum(sketch, isDatum), S_OK);
    EXPECT_FALSE(isDatum);
    VEKISpecAttrAccess_var(sketch)->SetBoolean(VEKShapeAttr::Datum, true);
    EXPECT_EQ(Utilities::IsSketchObjectADatum(sketch, isDatum), S_OK);
    EXPECT_TRUE(isDatum);
}

class Decoding : public Session
{
protected:
    // Clears the agent first, so only the given features are decoded. The outputs, isDefault among
    // them, are not reset here.
    HRESULT Decode(const VEKListValVEKISpecObject_var& selection, const Feature& reference = nullptr)
    {
        agent->InitializeAcquisition();
        for (const Feature& feature : selection)
            agent->TryValue(PartBuilder::PathOf(feature).Get());
        return DecodeAgain(reference);
    }

    // Decodes what the agent already holds, which lets a test change the model between two calls.
    // The default face and box are passed in as the defaults, and isDefault is both read and
    // written.
    HRESULT DecodeAgain(const Feature& reference = nullptr)
    {
        return Utilities::VEKKFLDecodeBrepPourMultiSel(agent.Get(), agent.Get(), features, supports, defaultFace, box,
                                                       isDefault, kinds, reference);
    }

    VEKRef<VEKKFLUIFeatureAgent> agent = VEKMake<VEKKFLUIFeatureAgent>("Agent", nullptr, VEKAgentTakesMany);
    // The next two members are built from box, so it must stay declared before them.
    Feature box = build.Box();
    Feature body = box->GetFather();
    Feature defaultFace = PartBuilder::BRep(box, 2, 6);
    VEKListValVEKISpecObject_var features;
    VEKListValVEKISpecObject_var supports;
    VEKBoolean isDefault = VEKTrue;
    VEKRawCollint kinds;
};

TEST_F(Decoding, ASubElementHidesTheFeaturesAboveIt)
{
    const Feature face = PartBuilder::BRep(box, 2);
    const Feature volume = build.Volume({0, 0, 0}, {1, 1, 1});
    const Feature grid = build.Make("KFLGridPoint");

    // The point is left out, while the volume and the grid point remain. Entries of supports match
    // features by position and are empty where a whole feature was taken.
    ASSERT_EQ(Decode({face, build.Point(), volume, grid}), S_OK);
    EXPECT_THAT(features, ElementsAre(face, volume, grid));
    EXPECT_THAT(supports, ElementsAre(box, Feature(), Feature()));
    EXPECT_FALSE(isDefault);
    EXPECT_THAT(kinds, IsEmpty());

    // Only a volume of its own leaves the result above it to be decoded too; a vertex does not.
    const Feature lump = PartBuilder::BRep(volume, 3);
    ASSERT_EQ(Decode({lump}), S_OK);
    EXPECT_THAT(features, ElementsAre(lump, volume));
    EXPECT_THAT(supports, ElementsAre(volume, Feature()));
    const Feature corner = PartBuilder::BRep(volume, 0);
    ASSERT_EQ(Decode({corner}), S_OK);
    EXPECT_THAT(features, ElementsAre(corner));
}

TEST_F(Decoding, AnEmptySelectionGivesTheDefaults)
{
    for (const VEKBehavior behavior : {VEKAgentTakesMany, VEKBehavior(0)}) {
        agent->SetBehavior(behavior);
        ASSERT_EQ(Decode({}), S_OK);
        EXPECT_THAT(features, ElementsAre(defaultFace));
        EXPECT_THAT(supports, ElementsAre(box));
        EXPECT_TRUE(isDefault);
    }
}

TEST_F(Decoding, ABodyIsTakenOnlyAloneAndFromOutside)
{
    Decode({body});
    EXPECT_THAT(features, ElementsAre(defaultFace)) << "while the default stands";

    // While isDefault is true, a body selected alone is passed over; clearing it makes the body
    // acceptable.
    isDefault = VEKFalse;
    Decode({body});
    EXPECT_THAT(features, ElementsAre(body));
    Decode({box});
    EXPECT_THAT(features, ElementsAre(box));
    // The body is the father of box, so with box as the reference it is not outside and the
    // default returns.
    Decode({body}, box);
    EXPECT_THAT(features, ElementsAre(defaultFace));
    Decode({build.Tool(VEKShapeType::MechanicalTool)});
    EXPECT_THAT(features, ElementsAre(defaultFace)) << "an empty body";
}

TEST_F(Decoding, ASubElementWithoutABodyHidesNothingAndOneWithoutASupportFails)
{
    const Feature volume = build.Volume({0, 0, 0}, {1, 1, 1});
    const Feature face = PartBuilder::BRep(volume, 2);
    // Without a result the face has no body, so it no longer hides the box selected with it.
    VEKISpecAttrAccess_var(face)->Unset(VEKShapeAttr::Result);
    ASSERT_EQ(Decode({box, face}), S_OK);
    EXPECT_THAT(features, ElementsAre(box, face, volume));

    // Removes the face's support while the agent still holds the face. Decoding fails there, yet
    // features keeps the box decoded before it, so a caller must look at the result first.
    VEKPyvUtilitiesServices::Remove(volume);
    EXPECT_EQ(DecodeAgain(), E_FAIL);
    EXPECT_THAT(features, ElementsAre(box));
}

TEST_F(Decoding, APathThatBeginsWithTheFeatureDecodesIt)
{
    const Feature volume = build.Volume({0, 0, 0}, {1, 1, 1});
    agent->InitializeAcquisition();
    // The path starts at the volume itself, with nothing above it.
    agent->TryValue(VEKMake<VEKPathElement>(volume.Get()).Get());
    ASSERT_EQ(DecodeAgain(), S_OK);
    EXPECT_THAT(features, ElementsAre(volume));
    EXPECT_FALSE(isDefault);
}

} // namespace
