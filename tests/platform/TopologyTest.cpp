/*
 * Builds points, wires, shells and boxes with VEKBodyBuilder and checks their cell counts,
 * domains, centres, face orientation and tangents, then checks when a raised modeler fault is
 * delivered. Each test makes its own bodies. The shared helpers count cells of dimensions 0 to 3
 * and compare points within 1e-9.
 */
#include <foundation/VEKError.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <topology/VEKBodyBuilder.h>
#include <topology/VEKKVXTopTools.h>
#include <topology/VEKModelerFaults.h>

#include <gtest/gtest.h>

#include <array>

namespace {

std::array<int, 4> CellCounts(const VEKBody& body)
{
    return {body.GetAllCells(0).Size(), body.GetAllCells(1).Size(), body.GetAllCells(2).Size(),
            body.GetAllCells(3).Size()};
}

void ExpectAt(const VEKMathPoint& point, const VEKMathPoint& expected)
{
    EXPECT_LT(point.DistanceTo(expected), 1e-9) << point.x << ' ' << point.y << ' ' << point.z;
}

TEST(Topology, BodiesShareTheirBoundariesAndSoDoTheirDuplicates)
{
    // The faces left and right share the edge from (2,0,0) to (2,2,0), and apart touches neither.
    // A shell of the three thus has 4 + 4 + 3 - 2 = 9 vertices, 11 - 1 = 10 edges and two domains.
    const VEKBodyBuilder::Points left{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const VEKBodyBuilder::Points right{{2, 0, 0}, {6, 0, 0}, {6, 2, 0}, {2, 2, 0}};
    const VEKBodyBuilder::Points apart{{0, 0, 9}, {1, 0, 9}, {0, 1, 9}};
    const struct
    {
        VEKRef<VEKBody> body;
        std::array<int, 4> cells;
        int domains;
        // The centre is weighted by size: in the shell, left has area 4 around x = 1 and right has
        // area 8 around x = 4, so x is (4 + 32) / 12 = 3.
        VEKMathPoint firstCentre;
        bool oneCell;
    } cases[] = {
        {VEKBodyBuilder::Point({1, 2, 3}), {1, 0, 0, 0}, 1, {1, 2, 3}, true},
        {VEKBodyBuilder::Polyline({{0, 0, 0}, {4, 0, 0}}), {2, 1, 0, 0}, 1, {2, 0, 0}, true},
        {VEKBodyBuilder::Polyline({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}), {3, 2, 0, 0}, 1, {2, 0, 0}, false},
        {VEKBodyBuilder::Join({VEKBodyBuilder::Point({1, 2, 3}), VEKBodyBuilder::Point({4, 5, 6})}),
         {2, 0, 0, 0},
         2,
         {1, 2, 3},
         false},
        {VEKBodyBuilder::Shell({left, apart, right}), {9, 10, 3, 0}, 2, {3, 1, 0}, false},
        {VEKBodyBuilder::Box({0, 0, 0}, {2, 4, 6}), {8, 12, 6, 1}, 1, {1, 2, 3}, true},
        {VEKBodyBuilder::Box({0, 0, 0}, {2, 4, 6}, 2), {12, 20, 11, 2}, 1, {1, 2, 3}, false},
    };
    for (const auto& expected : cases)
        for (const VEKRef<VEKBody>& body : {expected.body, expected.body->Duplicate(nullptr)}) {
            EXPECT_EQ(CellCounts(*body), expected.cells);
            EXPECT_EQ(body->GetNbDomains(), expected.domains);
            EXPECT_EQ(body->IsOneCell(), expected.oneCell);
            ExpectAt(body->GetDomain(1)->GetCenterOfGravity(), expected.firstCentre);
        }
}

TEST(Topology, InnerFaceHasOnItsLeftTheVolumeItsNormalPointsTo)
{
    const VEKRef<VEKBody> box = VEKBodyBuilder::Box({0, 0, 0}, {2, 1, 1}, 2);
    int innerFaces = 0;
    for (const VEKCell* cell : box->GetAllCells(2)) {
        innerFaces += cell->GetNbBoundedCells(box.Get()) == 2;
        for (const auto& [volume, side] : cell->GetNeighbours(box.Get())) {
            const VEKMathVector normal = static_cast<const VEKFace*>(cell)->GetNormal();
            // The side carries a sign, so multiplying by it turns the normal towards the volume,
            // whichever side that volume is on.
            EXPECT_GT(static_cast<int>(side) * normal.Dot(volume->GetPosition() - cell->GetPosition()), 0);
        }
    }
    EXPECT_EQ(innerFaces, 1);
}

TEST(Topology, TangentIsTakenAlongTheLengthOfTheWire)
{
    const VEKRef<VEKBody> wire = VEKBodyBuilder::Polyline({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}});
    VEKMathDirection tangent;
    VEKMathPoint point;
    // The wire is 4 long, so ratio 0.75 lies 3 from its start: 1 on the first segment and 2 up the
    // second.
    ASSERT_EQ(VEKPyvUtilitiesBody::GetTangentFromBody(wire.Get(), VEKTangentAtRatio, 0.75, tangent, point), S_OK);
    ExpectAt(point, {1, 2, 0});
    EXPECT_EQ(tangent, VEKMathDirection(0, 1, 0));
}

TEST(Topology, FaultWaitsForACallerThatCatchesItAndComesOnce)
{
    const VEKRef<VEKBody> point = VEKBodyBuilder::Point({});
    const auto list = [&point] { point->GetAllCells(0); };
    VEKModelerFaults::RaiseWhereCaught();
    // Outside VEKFlushErrors the fault stays pending. The first flush meets it and returns false;
    // by the second it is spent.
    EXPECT_NO_THROW(list());
    EXPECT_FALSE(VEKFlushErrors(list));
    EXPECT_TRUE(VEKFlushErrors(list));
}

} // namespace
