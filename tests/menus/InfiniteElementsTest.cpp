/*
 * Exercises two groups of static services in a live session: one gives planes and axis systems a
 * bounding box or takes it away, the other finds the feature and command with which an output is
 * edited. The box tests read the outcome from the features, from the drawn faces or by picking, so
 * they cover both the stored box and its use. The edit test builds up its setup in steps, and each
 * assertion relies on the extensions registered before it.
 */
#include <foundation/VEKDictionary.h>
#include <foundation/VEKEventSubscriber.h>
#include <model/VEKIEdit.h>
#include <model/VEKIModelEvents.h>
#include <quorlith/feedback/VEKKFLBoundingBoxAxisSystemForResizedVisu.h>
#include <quorlith/menus/VEKKFLInfiniteElementServices.h>
#include <quorlith/menus/VEKKFLUIEditMultiOutputServices.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>
#include <support/Drawing.h>
#include <support/Session.h>
#include <topology/VEKModelerFaults.h>

namespace {

using Services = VEKKFLInfiniteElementServices;

template <class Box = VEKBoundingBoxForResizedVisu>
Box* BoxOf(const VEKIVopResizableVisu_var& feature)
{
    VEKBoundingBoxForResizedVisu* box = nullptr;
    feature->GetBoundingBox(box);
    // A feature without a box leaves the pointer null, and the query then gives null, which the
    // tests use as the sign that no box exists.
    return VEKQuery<Box>(box);
}

double LengthOf(const VEKISpecObject_var& axisSystem)
{
    double length = 0;
    // Dereferences the box unchecked, so call this only while the feature has one.
    BoxOf<VEKKFLBoundingBoxAxisSystemForResizedVisu>(axisSystem)->GetLengthX(length);
    return length;
}

using InfiniteElements = Session;

TEST_F(InfiniteElements, GetABoxOfTheSettingsSizeKeepItAndLoseIt)
{
    const auto plane = build.Plane();
    const auto axisSystem = build.AxisSystem();
    int redrawn = 0;
    plane->GetCallbackManager().AddCallback(part.Get(), VEKIModelEvents::Event, [&](const VEKEvent&) { ++redrawn; });

    EXPECT_EQ(Services::ZoomAllInfiniteElement(1), S_OK);
    EXPECT_EQ(LengthOf(axisSystem), 10);
    EXPECT_NEAR(BoxOf<VEKBoundingBoxPlaneForResizedVisu>(plane)->GetSecondLength(), 10.607, 1e-3);
    EXPECT_EQ(redrawn, 1);

    using Settings = VEKIVopPartInfrastructureSettingAtt;
    VEKInstantiateComponent<Settings>(Settings::Controller)->SetAxisSystemSize(25);
    const auto later = build.AxisSystem();
    Services::ZoomAllInfiniteElement(1);
    // The setting counts when a box is made: a second zoom leaves the existing box at 10, and only
    // the axis system built after the change gets 25.
    EXPECT_EQ(LengthOf(axisSystem), 10);
    EXPECT_EQ(LengthOf(later), 25);

    Services::ZoomAllInfiniteElement(0);
    EXPECT_FALSE(BoxOf(plane) || BoxOf(axisSystem));
    // With the infrastructure absent, the stored 25 is no longer used and the new box falls back
    // to 10.
    VEKSetPartInfrastructurePresent(false);
    Services::UpdateBoundingBox(later);
    EXPECT_EQ(LengthOf(later), 10);

    user.CloseWindow();
    EXPECT_EQ(Services::ZoomAllInfiniteElement(1), E_FAIL);
}

TEST_F(InfiniteElements, AreDrawnAndPickedAtTheSizeOfTheirBoxes)
{
    using Settings = VEKIVopPartInfrastructureSettingAtt;
    VEKInstantiateComponent<Settings>(Settings::Controller)->SetAxisSystemSize(40);
    const auto axisSystem = build.AxisSystem();
    build.Plane(VEKMathPlane({0, 0, -50}, {0, 0, 1}));
    // Looks at the drawing afresh on each call, so the same lambda serves before and after the
    // boxes are removed.
    const auto planeSide = [&] {
        const std::vector<VEKMathPointf> corners = ShapesIn(*viewer, VEKDrawnShape::Face).back().points;
        return corners[0].DistanceTo(corners[1]);
    };
    const auto picksXAxisAt = [&](float x) {
        const VEKPickPathList hits = viewer->Pick(viewer->ToPixel({x, 0, 0}), 1);
        // The list counts from 1, and the empty check must come first because it guards that
        // access.
        return !hits.IsEmpty() && PartBuilder::Access(axisSystem, 1) == viewer->BuildPath(*hits[1])->GetLeaf();
    };

    Services::ZoomAllInfiniteElement(1);
    EXPECT_NEAR(planeSide(), 63.64, 1e-2);
    // 35 lies within the X axis of length 40, but beyond the axis that is drawn once the box is
    // gone.
    EXPECT_TRUE(picksXAxisAt(35));
    Services::ZoomAllInfiniteElement(0);
    EXPECT_NEAR(planeSide(), 40, 1e-2);
    EXPECT_FALSE(picksXAxisAt(35));
}

TEST_F(InfiniteElements, APlaneThatCannotBeReadGetsNoBox)
{
    VEKMathPlane unread;
    // The third corner is raised to z = 5 while the others lie at z = 0, so no single plane fits
    // the surface.
    EXPECT_EQ(Services::GetMathPlaneFromSpec(build.Surface({{0, 0, 0}, {9, 0, 0}, {9, 9, 5}, {0, 9, 0}}), unread),
              E_FAIL);
    EXPECT_EQ(Services::GetMathPlaneFromSpec(nullptr, unread), E_FAIL);

    const auto plane = build.Plane();
    // Switched on only after the plane is built, so that the update is what meets the fault.
    VEKModelerFaults::RaiseWhereCaught();
    Services::UpdateBoundingBox(plane);
    EXPECT_FALSE(BoxOf(plane));
}

class MultiOutputEdit : public Session
{
protected:
    struct Edit : VEKExtension<VEKIEdit>
    {
        // The command is a member of the extension, so the caller must not delete it.
        VEKCommand* Activate(VEKPathElement*) override { return &command; }
        VEKCommand command{nullptr, "Edit"};
    };

    /// "feature" or "feature+command", or "failed".
    static std::string Decide(const VEKISpecObject_var& inError, const VEKISpecObject_var& picked, const char* type)
    {
        VEKBaseUnknown* found = nullptr;
        VEKCommand* command = nullptr;
        const HRESULT result = VEKKFLUIEditMultiOutputServices::GetErrorCommandOrFeatureToEdit(
            inError.Get(), PartBuilder::PathOf(picked).Get(), type, found, command);
        const VEKISpecObject_var feature = VEKAdopt(found);
        return FAILED(result) ? "failed" : (feature ? feature->GetName().Str() : "none") + (command ? "+command" : "");
    }
};

TEST_F(MultiOutputEdit, TheMultiOutputIsEditedOnlyForItsOwnOutputsOfTheType)
{
    const auto stranger = build.Point();
    const auto output = build.Point({1, 0, 0});
    build.MultiSelection({output});
    EXPECT_EQ(Decide(output, output, "VEKIKvoPoint"), "failed");

    VEKExtend<Edit>(VEKShapeType::MultiSel);
    // An edit extension on the multi output alone yields the feature; the command comes only once
    // the output's own type has one too.
    EXPECT_EQ(Decide(output, output, "VEKIKvoPoint"), "Multi Output.1");

    VEKExtend<Edit>(output->GetType().Str());
    EXPECT_EQ(Decide(output, output, "VEKIKvoPoint"), "Multi Output.1+command");
    // The stranger is not among the outputs, so the picked point itself is returned instead of the
    // multi output.
    EXPECT_EQ(Decide(stranger, output, "VEKIKvoPoint"), "Point.2");
    EXPECT_EQ(Decide(output, output, "VEKIKvoPlane"), "none");
    EXPECT_EQ(Decide(output, output, "NoSuchInterface"), "none");
}

} // namespace
