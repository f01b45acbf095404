#include <shape/VEKIVopResizableVisu.h>

#include <foundation/VEKDictionary.h>
#include <scene/VEK3DGeomRep.h>
#include <scene/VEKI3DGeoVisu.h>
#include <shape/VEKIKFLAxisLineVisuServices.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBodyBuilder.h>
#include <topology/VEKPlane.h>

namespace {

class ResizableVisu : public VEKExtension<VEKIVopResizableVisu>
{
public:
    // The extension is registered for geometrical elements at large, so this test goes by
    // interface; one of the three is enough.
    static bool Offers(VEKBaseUnknown& feature)
    {
        return VEKQuery<VEKCoordinateSystem>(&feature) || VEKQuery<VEKPlane>(&feature) ||
               VEKQuery<VEKIKFLAxisLineVisuServices>(&feature);
    }

    HRESULT GetBoundingBox(VEKBoundingBoxForResizedVisu*& oBox) const override
    {
        // The reference stays with `_box`, so the pointer holds only as long as this box is kept.
        oBox = _box.Get();
        return S_OK;
    }

    HRESULT SetBoundingBox(VEKBoundingBoxForResizedVisu* box) override
    {
        _box = VEKShare(box);
        return S_OK;
    }

private:
    VEKRef<VEKBoundingBoxForResizedVisu> _box;
};

VEK_EXTEND(ResizableVisu, VEKShapeType::GeometricalElement);
// Gives axis systems the interface that `Offers` asks for first.
VEK_EXTEND(VEKExtension<VEKCoordinateSystem>, VEKShapeType::AxisSystem);

using Box = VEKBoundingBoxForResizedVisu;

VEKRef<VEKBody> Segment(const VEKMathPoint& origin, const VEKMathVector& direction, const Box::Range& range)
{
    // Range values multiply the direction: from origin (2,0,0) along (1,0,0), a range of -5 to 5
    // runs from (-3,0,0) to (7,0,0).
    return VEKBodyBuilder::Polyline({origin + direction * range.from, origin + direction * range.to});
}

VEKRef<VEKBody> Rectangle(const VEKMathPlane& plane, const Box::Range& first, const Box::Range& second)
{
    const auto at = [&](double u, double v) {
        return plane.GetOrigin() + plane.GetFirstDirection() * u + plane.GetSecondDirection() * v;
    };
    // The corners go round the outline; in another order the edges would cross.
    return VEKBodyBuilder::Polygon(
        {at(first.from, second.from), at(first.to, second.from), at(first.to, second.to), at(first.from, second.to)});
}

/// A body like the feature's result, cut to the box; none when the box says nothing that fits the feature.
VEKRef<VEKBody> CutToBox(VEKBaseUnknown& feature, const VEKBody& result, const Box& box)
{
    const Box::Range first = box.GetRange(0);
    const Box::Range second = box.GetRange(1);
    // Both ranges must have an extent, even for a line, which uses only the first. The base box
    // answers 0 to 0 and so ends here.
    if (!(first.from < first.to && second.from < second.to))
        return nullptr;

    if (const auto* system = VEKQuery<VEKIKvo3DAxisSystem>(&feature)) {
        const VEKMathAxis axis = system->GetMathAxis();
        // A plane box answers its second range for ranks 1 and 2 alike, so the second and third
        // axes then get the same extent.
        return VEKBodyBuilder::Join({Segment(axis.GetOrigin(), axis.GetFirstDirection(), first),
                                     Segment(axis.GetOrigin(), axis.GetSecondDirection(), second),
                                     Segment(axis.GetOrigin(), axis.GetThirdDirection(), box.GetRange(2))});
    }
    if (auto* axisLine = VEKQuery<VEKIKFLAxisLineVisuServices>(&feature)) {
        VEKMathPoint start;
        VEKMathPoint end;
        VEKMathLine line;
        VEKBoolean automatic = VEKFalse;
        // The start and end points are not used: the range counts from the origin of the line
        // itself.
        const bool isKnown = SUCCEEDED(axisLine->GetAxisLine(start, end, line, automatic));
        return isKnown ? Segment(line.GetOrigin(), line.GetDirection(), first) : nullptr;
    }
    const VEKListPtrVEKCell faces = result.GetAllCells(2);
    return faces.IsEmpty() ? nullptr
                           : Rectangle(VEKQuery<VEKFace>(faces[1])->GetSurface()->GetMathPlane(), first, second);
}

VEKRef<VEK3DRep> Draw(VEKBody* body)
{
    // `CutToBox` may give no body; its null passes through here and comes out as no drawing.
    const VEKI3DGeoVisu_var visu = body;
    return visu ? visu->BuildRep() : nullptr;
}

/// The shapes of one drawing over the cells of another, so that picks and highlights still reach the real result.
VEKRef<VEK3DRep> WithCellsOf(const VEK3DGeomRep& real, VEK3DGeomRep& shapes)
{
    const VEKRef rep = VEKMake<VEK3DGeomRep>();
    rep->SetNewId(real.GetModelIdentificator());
    // Shapes and cells are paired by index alone, so `CutToBox` must build its pieces in the order
    // of the real drawing's elements. With three shapes, elements 0 to 2 are taken and later ones
    // are left out.
    for (int index = 0; index < shapes.GetGPSize(); ++index)
        rep->AddElement(real.GetElement(index), VEKShare(shapes.GetGP(index)), *shapes.GetGPAttribute(index));
    return rep;
}

} // namespace

VEKRef<VEK3DRep> VEKDrawResult(VEKBaseUnknown& feature, VEKBody* result)
{
    const VEKRef<VEK3DRep> real = Draw(result);
    Box* box = nullptr;
    if (const auto* display = VEKQuery<VEKIVopResizableVisu>(&feature))
        display->GetBoundingBox(box);
    // `result` may be null: there is then no real drawing, and the test on `real` comes before the
    // result is dereferenced.
    const VEKRef<VEK3DRep> cut = real && box ? Draw(CutToBox(feature, *result, *box).Get()) : nullptr;
    return cut ? WithCellsOf(*VEKQuery<VEK3DGeomRep>(real.Get()), *VEKQuery<VEK3DGeomRep>(cut.Get())) : real;
}
