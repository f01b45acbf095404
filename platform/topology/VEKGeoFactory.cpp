#include <topology/VEKGeoFactory.h>

#include <foundation/VEKError.h>

namespace {

class CartesianPoint final : public VEKPoint
{
public:
    explicit CartesianPoint(const VEKMathPoint& point) : _point(point) {}
    VEKMathPoint GetMathPoint() const override { return _point; }

private:
    VEKMathPoint _point;
};

} // namespace

void VEKTolerance::SetUnitLength(double length)
{
    const bool isUsable = std::isfinite(length) && length > 0;
    _errorIndicator = isUsable ? 0 : 1;
    if (isUsable)
        _unitLength = length;
}

void VEKToleranceError(int errorIndicator)
{
    VEKSysLogAbend(("The model's scale was refused: error " + std::to_string(errorIndicator)).c_str());
}

VEKBody* VEKGeoFactory::CreateBody(VEKBodyType type)
{
    return _bodies.emplace_back(VEKMake<VEKBody>(type, this)).Get();
}

void VEKGeoFactory::Remove(const VEKBody* body)
{
    std::erase_if(_bodies, [body](const VEKRef<VEKBody>& kept) { return kept.Get() == body; });
}

VEKRef<VEKPoint> VEKGeoFactory::CreatePoint(const VEKMathPoint& point)
{
    return VEKMake<CartesianPoint>(point);
}
