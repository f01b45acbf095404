#include <shape/VEKIVopResizableVisu.h>

#include <foundation/VEKDictionary.h>
#include <shape/VEKIKFLAxisLineVisuServices.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKPlane.h>

namespace {

class ResizableVisu : public VEKExtension<VEKIVopResizableVisu>
{
public:
    static bool Offers(VEKBaseUnknown& feature)
    {
        return VEKQuery<VEKCoordinateSystem>(&feature) || VEKQuery<VEKPlane>(&feature) ||
               VEKQuery<VEKIKFLAxisLineVisuServices>(&feature);
    }

    HRESULT GetBoundingBox(VEKBoundingBoxForResizedVisu*& oBox) const override
    {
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
VEK_EXTEND(VEKExtension<VEKCoordinateSystem>, VEKShapeType::AxisSystem);

} // namespace
