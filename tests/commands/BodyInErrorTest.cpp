/*
 * Gives a symbol bodies through SetBody and its display setters, then reads back what the viewer
 * draws for them: markers, polylines, faces, bounding sphere and pick results. The fixture refers
 * to the symbol weakly because a test may end it early, and its destructor ends it otherwise. The
 * editor's ISO set shows whether the drawing exists, whatever is visible of it.
 */
#include <quorlith/commands/VEKGuiBodyInErrorSymbol.h>
#include <scene/VEKISO.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <support/Drawing.h>
#include <support/Session.h>
#include <topology/VEKGeoFactory.h>

using namespace testing;

namespace {

class BodyInError : public Session
{
protected:
    ~BodyInError() override
    {
        const VEKTransaction transaction;
        if (symbol)
            symbol->RequestDelayedDestruction();
    }

    std::vector<VEKDrawnShape> Shapes(VEKDrawnShape::Kind kind) const { return ShapesIn(*viewer, kind); }

    VEK3DBoundingSphere* Sphere() const
    {
        VEK3DBoundingSphere* sphere = nullptr;
        symbol->Get3DBoundingSphere(&sphere);
        return sphere;
    }

    VEKWeak<VEKGuiBodyInErrorSymbol> symbol = new VEKGuiBodyInErrorSymbol;
    VEKRef<VEKBody> square = VEKBodyBuilder::Polygon({{0, 0, 0}, {6, 0, 0}, {6, 8, 0}, {0, 8, 0}});
};

TEST_F(BodyInError, EachDimensionHasItsLook)
{
    const auto point = VEKBodyBuilder::Point({1, 2, 3});
    const auto box = VEKBodyBuilder::Box({0, 0, 0}, {1, 1, 1});
    // The null between the two bodies is passed over: the call still succeeds, and both the point
    // and the box are drawn.
    ASSERT_EQ(symbol->SetBody({point.Get(), nullptr, box.Get()}), S_OK);

    EXPECT_EQ(Shapes(VEKDrawnShape::Marker).at(0).symbol, 6);
    EXPECT_THAT(Shapes(VEKDrawnShape::Face), IsEmpty());
    const auto edges = Shapes(VEKDrawnShape::Polyline);
    // All twelve are the box's edges; the point gives only a marker, and no face appears until
    // SetSurfaceDisplay is called.
    ASSERT_THAT(edges, SizeIs(12));
    EXPECT_EQ(edges[0].attributes.GetColor(), 247U);
    EXPECT_EQ(edges[0].attributes.GetLineType(), 3U);
    EXPECT_EQ(edges[0].attributes.GetThickness(), 6U);
}

TEST_F(BodyInError, SettersReplaceTheOneDrawing)
{
    symbol->SetBody({square.Get()});
    symbol->SetSurfaceDisplay(VEKTrue);
    EXPECT_EQ(Shapes(VEKDrawnShape::Face).at(0).color, (VEKColor{255, 0, 0, 128}));
    symbol->SetColor(245);
    // Only the colour changes from red to blue; the alpha stays at 128.
    EXPECT_EQ(Shapes(VEKDrawnShape::Face).at(0).color, (VEKColor{0, 0, 255, 128}));
    const auto lines = Shapes(VEKDrawnShape::Polyline);
    ASSERT_THAT(lines, SizeIs(5)) << "the plane's symbol and four edges";
    EXPECT_EQ(lines.back().attributes.GetThickness(), 3U);
    EXPECT_THAT(Sphere()->GetCenter(), IsAt(3, 4, 0));

    EXPECT_FALSE(viewer->Pick(viewer->ToPixel({3, 4, 0}), 1).IsEmpty());
    symbol->SetNoPick(1);
    EXPECT_TRUE(viewer->Pick(viewer->ToPixel({3, 4, 0}), 1).IsEmpty());
    symbol->SetShow(0);
    EXPECT_THAT(Shapes(VEKDrawnShape::Face), IsEmpty());
    // Hiding removes the faces from view but keeps the one entry in the set.
    EXPECT_EQ(editor->GetISO()->GetSize(), 1);
}

TEST_F(BodyInError, ItsCopiesAndItsDrawingEndWithIt)
{
    const VEKGeoFactory* factory = VEKPyvUtilitiesBody::GetGeoFactory(part);
    const int before = factory->GetNbBodies();
    symbol->SetBody({square.Get()});
    // SetBody adds a body of its own to the part's factory, which must go when the symbol ends.
    EXPECT_EQ(factory->GetNbBodies(), before + 1);
    symbol->RequestDelayedDestruction();
    EXPECT_EQ(factory->GetNbBodies(), before);
    EXPECT_EQ(editor->GetISO()->GetSize(), 0);
}

TEST_F(BodyInError, NoBodyDrawsNothingAndNoPartFails)
{
    EXPECT_EQ(symbol->SetBody({}), S_OK);
    EXPECT_EQ(Sphere(), nullptr);
    EXPECT_EQ(editor->GetISO()->GetSize(), 0);

    symbol->Destroy();
    symbol->SetBody({square.Get()});
    EXPECT_EQ(editor->GetISO()->GetSize(), 1) << "there was nothing to destroy";
    user.CloseWindow();
    EXPECT_EQ(symbol->SetBody({square.Get()}), E_FAIL);
}

} // namespace
