/*
 * Checks an agent that turns a picked face into the volume it bounds, and one that lists what lies
 * under the pointer and reduces it to cells. The first is asked directly through its path check or
 * driven by the simulated user, the second reads the state of the viewer, so the pointer has to be
 * placed before it is called. The second also tells its outcomes apart by the line noted with the
 * last return, which is therefore read right after each call.
 */
#include "AgentFixture.h"

#include <foundation/VEKError.h>
#include <quorlith/agents/VEKKFLUIPickAgent.h>
#include <quorlith/agents/VEKVolumeFeatureAgent.h>
#include <scene/VEK3DBagRep.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPSO.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <topology/VEKBody.h>

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::Truly;
using Feature = VEKISpecObject_var;

namespace {

template <class Cell>
bool Is(const VEKBaseUnknown_var& object)
{
    return VEKQuery<Cell>(object.Get()) != nullptr;
}

class VolumeAgent : public Session
{
protected:
    VolumeAgent() { agent->SetBehavior(VEKAgentPrevalues | VEKAgentHighlights); }

    // Finds a face by its centre, given the x at which it lies. The faces across x are at 0, 10
    // and 20, and the one at 10 is shared by both cubes. Null if there is none.
    VEKRef<VEKPathElement> FaceAt(double x) const
    {
        for (VEKCell* face : VEKPyvUtilitiesBody::GetFirstBody(twoCubes)->GetAllCells(2))
            if (face->GetPosition().SquareDistanceTo({x, 5, 5}) < 1e-9)
                return PartBuilder::PathOf(twoCubes, VEKBRepDecode(face, twoCubes));
        return nullptr;
    }

    /// The leaf that the check leaves; empty when it refuses.
    VEKBaseUnknown_var Check(const VEKRef<VEKPathElement>& path) const
    {
        // The path check hands over a reference of its own, which is adopted here so that it is
        // released.
        const VEKRef<VEKPathElement> checked = VEKAdopt(agent->PrecheckPath(path.Get()));
        return checked ? checked->GetLeaf() : nullptr;
    }

    VEKRef<VEKVolumeFeatureAgent> agent = VEKMake<VEKVolumeFeatureAgent>("Volume");
    Feature twoCubes = build.Volume({0, 0, 0}, {20, 10, 10}, 2);
    // Rank 1 is the cube from x = 0 to 10, rank 2 the one from 10 to 20. Both need the volume, so
    // they are declared after it.
    VEKIBRepAccess_var lowCube = PartBuilder::Access(twoCubes, 3, 1);
    VEKIBRepAccess_var highCube = PartBuilder::Access(twoCubes, 3, 2);
};

TEST_F(VolumeAgent, AFaceDesignatesItsVolumeOrTheOneBehindIt)
{
    EXPECT_EQ(Check(FaceAt(0)), lowCube);
    EXPECT_EQ(Check(FaceAt(20)), highCube);
    EXPECT_FALSE(Check(FaceAt(10))) << "seen edge-on";

    // The sight now has a part along +x, so the cube behind the shared face is the one with the
    // higher x. The opposite sign below gives the other. The outer faces bound one cube only and
    // need no direction.
    viewer->GetMain3DViewpoint().SetDirections({1, 0, -1}, {0, 1, 0});
    EXPECT_EQ(Check(FaceAt(10)), highCube);
    viewer->GetMain3DViewpoint().SetDirections({-1, 0, -1}, {0, 1, 0});
    EXPECT_EQ(Check(FaceAt(10)), lowCube);

    // Without a viewer there is no direction to choose by, and the shared face stays the leaf.
    VEKViewer::SetCurrentViewer(nullptr);
    const VEKRef<VEKPathElement> inner = FaceAt(10);
    EXPECT_EQ(Check(inner), inner->GetLeaf());
}

TEST_F(VolumeAgent, OnlyFacesAreTakenAndOneWithoutABodyStaysAsItIs)
{
    EXPECT_FALSE(Check(PartBuilder::PathOf(twoCubes, PartBuilder::Access(twoCubes, 1))));

    // Made while the cubes are still the result. The next line replaces them by a lone point, in
    // which the face can no longer be found.
    const Feature face = PartBuilder::BRep(twoCubes, 2);
    VEKISpecAttrAccess_var(twoCubes)->SetObject(VEKShapeAttr::Result, VEKBodyBuilder::Point({}));
    EXPECT_EQ(Check(PartBuilder::PathOf(face)), face);
}

TEST_F(VolumeAgent, HoveringShowsTheEdgesAndClickingTheFaces)
{
    Launch<WaitingCommand>(agent.Get());
    user.Hover(VEKMathPointf(5, 5, 10));
    // A cube has 12 edges and 6 faces. The hover is on top of the low cube, the pick on top of the
    // high one.
    EXPECT_THAT(LeavesOf(editor->GetPSO()), AllOf(SizeIs(12), Each(Truly(Is<VEKEdge>))));

    user.Pick(VEKMathPointf(15, 5, 10));
    EXPECT_EQ(highCube, agent->GetElementValue());
    EXPECT_THAT(LeavesOf(editor->GetHSO()), AllOf(SizeIs(6), Each(Truly(Is<VEKFace>))));
}

TEST_F(VolumeAgent, AFaceThatBoundsNoVolumeIsHighlightedItself)
{
    // Lies at negative x, clear of the two cubes, so that the pick can meet nothing else.
    const Feature sheet = build.Surface({{-30, 0, 0}, {-10, 0, 0}, {-10, 20, 0}, {-30, 20, 0}});
    Launch<WaitingCommand>(agent.Get());
    user.Pick(VEKMathPointf(-20, 10, 0));
    EXPECT_THAT(LeavesOf(editor->GetHSO()), ElementsAre(PartBuilder::Access(sheet, 2)));
}

using PickAgent = Session;

TEST_F(PickAgent, KeepsOnePickOnTheFeatureAndListsEachCellOnce)
{
    const Feature below = build.Curve({{0, 0, 0}, {20, 0, 0}});
    // Crosses the first curve at (10, 0) but 5 higher, so a single hover meets both.
    build.Curve({{10, -10, 5}, {10, 10, 5}});
    user.Hover(VEKMathPointf(10, 0, 0));

    VEKKFLUIPickAgent agent;
    VEKPickPathList picks;
    ASSERT_EQ(agent.GetPickPaths(picks), S_OK);
    EXPECT_EQ(VEKError::LastReturn().line, 81) << "callers tell the outcomes apart by it";
    ASSERT_EQ(picks.Size(), 2);
    // Gives each pick twice and adds an empty one, which must neither fail nor add a cell: two
    // cells remain from five entries.
    picks.Append(picks);
    picks.Append(VEKRef<VEKPickPath>());

    VEKListPtrVEKCell cells;
    ASSERT_EQ(agent.GetPickSubElements(picks, cells), S_OK);
    EXPECT_EQ(VEKError::LastReturn().line, 286);
    EXPECT_EQ(cells.Size(), 2);

    VEKPickPathList sorted;
    // Emptied so that the comparison below sees the cells of the sorted list alone.
    cells.RemoveAll();
    ASSERT_EQ(agent.SortPickPaths(picks, below, sorted), S_OK);
    EXPECT_EQ(VEKError::LastReturn().line, 141);
    EXPECT_EQ(sorted.Size(), 1);
    agent.GetPickSubElements(sorted, cells);
    EXPECT_EQ(cells, PartBuilder::Access(below, 1)->GetCells());
    EXPECT_EQ(agent.SortPickPaths(picks, nullptr, sorted), E_FAIL);
    EXPECT_EQ(VEKError::LastReturn().line, 88);
}

TEST_F(PickAgent, ADrawingWithoutACellTableGivesTheCellOfABodyThatHasOnlyOne)
{
    const auto point = VEKBodyBuilder::Point({1, 2, 3});
    const auto twoEdges = VEKBodyBuilder::Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    // A point body has one cell, which can be meant without being named. The polyline has two
    // edges, so the choice is open and the list stays empty, though the call still succeeds.
    for (const VEKRef<VEKBody>& body : {point, twoEdges}) {
        const auto drawing = VEKMake<VEK3DBagRep>();
        drawing->SetNewId(VEKModelIdentificator(body.Get()));
        VEKRep* const reps[] = {drawing.Get()};
        VEKPickPathList picks{VEKMake<VEKPickPath>(reps, -1, VEKMathPointf())};
        VEKListPtrVEKCell cells;
        ASSERT_EQ(VEKKFLUIPickAgent().GetPickSubElements(picks, cells), S_OK);
        EXPECT_EQ(cells, body == point ? point->GetAllCells(0) : VEKListPtrVEKCell());
    }
}

TEST_F(PickAgent, FailsOnceItsViewerIsGone)
{
    // Made while the window is open, so it has known a viewer that is then taken from it.
    VEKKFLUIPickAgent agent;
    user.CloseWindow();
    VEKPickPathList picks;
    VEKPickPath pick;
    EXPECT_EQ(agent.GetPickPaths(picks), E_FAIL);
    EXPECT_EQ(VEKError::LastReturn().line, 70);
    EXPECT_EQ(agent.GetCurrentPickPath(pick), E_FAIL);
    EXPECT_EQ(VEKError::LastReturn().line, 351);
}

} // namespace
