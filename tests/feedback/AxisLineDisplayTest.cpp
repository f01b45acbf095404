/*
 * Checks how a feature's axis line is drawn, how its automatic bounding box comes and goes, and
 * which visual properties it reports. The extensions registered below bind a settable axis line
 * and the display under test to a feature type, and the fixture builds one such feature. A test
 * changes the line's fields, has the display rebuilt by an event or a direct call, and then reads
 * the box back as text.
 */
#include <math/VEKMathLine.h>
#include <model/VEKIModelEvents.h>
#include <quorlith/feedback/VEKSurfacicUIAxisLine3DGeoVisuAdapt.h>
#include <quorlith/feedback/VEKSurfacicUIAxisLineVisPropAdapt.h>
#include <scene/VEK3DRep.h>
#include <shape/VEKIKFLAxisLineVisuServices.h>
#include <shape/VEKIVopResizableVisu.h>
#include <support/Drawing.h>
#include <support/Session.h>

namespace {

// Serves a line along x from 2 to end, so the expected box can be worked out by hand: with end at
// 12 the middle is (2 + 12) / 2 = 7 and the length is 12 - 2 = 10.
struct AxisLine : VEKExtension<VEKIKFLAxisLineVisuServices>
{
    HRESULT GetAxisLine(VEKMathPoint& oStart, VEKMathPoint& oEnd, VEKMathLine& oLine, VEKBoolean& oAutomatic) override
    {
        oStart = {2, 0, 0};
        oEnd = {end, 0, 0};
        oLine = {};
        oAutomatic = automatic;
        return S_OK;
    }
    HRESULT UpdateVisualization(VEKBoolean) override { return E_NOTIMPL; }

    double end = 12;
    bool automatic = true;
};

struct AxisLineVisu : VEKRejVisu
{
    VEKMechGeomVisu* CreateGeomVisu() override { return new VEKSurfacicUIAxisLine3DGeoVisuAdapt(this); }
};

/// A display that hands out its box yet says the question failed.
struct FaultyDisplay : VEKExtension<VEKIVopResizableVisu>
{
    HRESULT GetBoundingBox(VEKBoundingBoxForResizedVisu*& oBox) const override
    {
        oBox = box.Get();
        return E_FAIL;
    }
    HRESULT SetBoundingBox(VEKBoundingBoxForResizedVisu* newBox) override
    {
        // Holds a reference, because GetBoundingBox later hands out the bare pointer.
        box = VEKShare(newBox);
        return S_OK;
    }

    VEKRef<VEKBoundingBoxForResizedVisu> box;
};

VEK_EXTEND(AxisLine, "TestAxisLine");
VEK_EXTEND(AxisLineVisu, "TestAxisLine");
VEK_EXTEND(VEKSurfacicUIAxisLineVisPropAdapt, "TestAxisLine");
VEK_EXTEND(AxisLine, "TestAxisLineOfFaultyDisplay");
VEK_EXTEND(AxisLineVisu, "TestAxisLineOfFaultyDisplay");
VEK_EXTEND(FaultyDisplay, "TestAxisLineOfFaultyDisplay");

class AxisLineDisplay : public Session
{
protected:
    template <class Event>
    void Dispatch()
    {
        Event event(feature.GetImpl());
        VEKIModelEvents_var(feature)->Dispatch(event);
    }

    /// "middle/length" for the automatic box.
    std::string Box() { return Box(feature); }
    // Drops the result of GetBoundingBox and judges by the pointer alone, which is how it can read
    // a FaultyDisplay. The pointer starts null, so a display that fills in nothing gives "none".
    static std::string Box(const VEKISpecObject_var& of)
    {
        VEKBoundingBoxForResizedVisu* box = nullptr;
        VEKIVopResizableVisu_var(of)->GetBoundingBox(box);
        if (const auto* automatic = VEKQuery<VEKKFLBoundingBoxDefaultLineForResizedVisu>(box))
            return testing::PrintToString(automatic->GetCoef()) + "/" + testing::PrintToString(automatic->GetLength());
        return box ? "other" : "none";
    }

    VEKISpecObject_var feature = build.Make("TestAxisLine", VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}}));
    // Declared after feature because its initializer reads it. The display asks this same object,
    // so setting a field here changes the line for the next rebuild.
    AxisLine& line = static_cast<AxisLine&>(*VEKIKFLAxisLineVisuServices_var(feature));
};

TEST_F(AxisLineDisplay, TheAutomaticBoxFollowsTheLineAndNeverReplacesAnother)
{
    // The last polyline is the axis line, 2 to 12, and not the body, which runs from 0 to 20.
    EXPECT_THAT(ShapesIn(*viewer, VEKDrawnShape::Polyline).back().points,
                testing::ElementsAre(IsAt(2, 0, 0), IsAt(12, 0, 0)));
    EXPECT_EQ(Box(), "7/10");

    line.end = 2;
    // VEKModify leaves the old box although the line has shrunk to a point. VEKRejModify makes the
    // box follow, to middle 2 and length 0.
    Dispatch<VEKModify>();
    EXPECT_EQ(Box(), "7/10");
    Dispatch<VEKRejModify>();
    EXPECT_EQ(Box(), "2/0");

    line.automatic = false;
    Dispatch<VEKRejModify>();
    EXPECT_EQ(Box(), "none");

    VEKIVopResizableVisu_var(feature)->SetBoundingBox(VEKMake<VEKBoundingBoxForResizedVisu>().Get());
    // With the flag off a foreign box must survive removal; with it on, it must survive
    // replacement.
    for (const bool automatic : {false, true}) {
        line.automatic = automatic;
        VEKI3DGeoVisu_var(feature)->BuildRep();
        EXPECT_EQ(Box(), "other");
    }
}

TEST_F(AxisLineDisplay, AnAutomaticBoxGoesWithTheAutomaticFlagEvenWhenTheDisplaySaysItHasNone)
{
    const VEKISpecObject_var faulty =
        build.Make("TestAxisLineOfFaultyDisplay", VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}}));
    VEKI3DGeoVisu_var(faulty)->BuildRep();
    EXPECT_EQ(Box(faulty), "7/10");

    // The box now comes back together with E_FAIL, so a display that trusted the result alone
    // would leave it in place.
    static_cast<AxisLine&>(*VEKIKFLAxisLineVisuServices_var(faulty)).automatic = false;
    VEKI3DGeoVisu_var(faulty)->BuildRep();
    EXPECT_EQ(Box(faulty), "none");
}

TEST_F(AxisLineDisplay, OnlyTheStandardLineTypeDiffersFromOtherFeatures)
{
    const VEKIVisProperties_var properties = feature;
    VEKVisPropertiesValues values;
    int lineType = 0;
    int opacity = 0;
    // Both outputs start at 0, which neither expected value equals, so a query that fills in
    // nothing is noticed.
    properties->GetStandardProperties(values, VEKVPLineType, VEKVPLine);
    values.GetLineType(lineType);
    properties->GetStandardProperties(values, VEKVPOpacity, VEKVPMesh);
    values.GetOpacity(opacity);
    EXPECT_EQ(lineType, 4);
    EXPECT_EQ(opacity, 255);

    for (int geometry : {VEKVPGlobalType, VEKVPMesh, VEKVPLine})
        EXPECT_EQ(SUCCEEDED(properties->IsGeomTypeDefined(geometry)), geometry != VEKVPMesh);
}

} // namespace
