#pragma once

#include <foundation/Handles.h>

class VEK3DRep;
class VEKBody;

/// The extent at which an element without bounds of its own is shown.
class VEK_API VEKBoundingBoxForResizedVisu : public VEKBaseUnknown
{
    VEK_CLASS(VEKBoundingBoxForResizedVisu, VEKBaseUnknown);

    /// Distances from the element's origin.
    struct Range
    {
        double from = 0;
        double to = 0;

        static Range Around(double middle, double reach) { return {middle - reach, middle + reach}; }
    };

    /// What is shown along the element's direction of that rank, from 0. An empty range leaves it its own extent.
    virtual Range GetRange(int /*direction*/) const { return {}; }
};

/// A rectangle on a plane: where its centre lies along the plane's two directions, and its half-extents along them.
class VEK_API VEKBoundingBoxPlaneForResizedVisu : public VEKBoundingBoxForResizedVisu
{
    VEK_CLASS(VEKBoundingBoxPlaneForResizedVisu, VEKBoundingBoxForResizedVisu);

    void SetFirstCoef(const double& coefficient) { _firstCoef = coefficient; }
    void SetSecondCoef(const double& coefficient) { _secondCoef = coefficient; }
    void SetFirstLength(const double& length) { _firstLength = length; }
    void SetSecondLength(const double& length) { _secondLength = length; }
    double GetFirstCoef() const { return _firstCoef; }
    double GetSecondCoef() const { return _secondCoef; }
    double GetFirstLength() const { return _firstLength; }
    double GetSecondLength() const { return _secondLength; }

    Range GetRange(int direction) const override
    {
        return direction == 0 ? Range::Around(_firstCoef, _firstLength) : Range::Around(_secondCoef, _secondLength);
    }

private:
    double _firstCoef = 0;
    double _secondCoef = 0;
    double _firstLength = 0;
    double _secondLength = 0;
};

/// The stretch of a line that was chosen for it automatically: where its middle lies on the line, and its length.
class VEK_API VEKKFLBoundingBoxDefaultLineForResizedVisu : public VEKBoundingBoxForResizedVisu
{
    VEK_CLASS(VEKKFLBoundingBoxDefaultLineForResizedVisu, VEKBoundingBoxForResizedVisu);

    void SetCoef(double coefficient) { _coef = coefficient; }
    void SetLength(double length) { _length = length; }
    double GetCoef() const { return _coef; }
    double GetLength() const { return _length; }

    Range GetRange(int) const override { return Range::Around(_coef, _length / 2); }

private:
    double _coef = 0;
    double _length = 0;
};

VEK_DECLARE_HANDLE(VEKIVopResizableVisu);

/// Answered by planes, axis systems and axis lines. Without a box, the display takes its extent from the feature.
class VEK_API VEKIVopResizableVisu : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopResizableVisu, VEKBaseUnknown);

    /// The box is lent, and null when there is none.
    virtual HRESULT GetBoundingBox(VEKBoundingBoxForResizedVisu*& oBox) const = 0;
    /// The feature takes a reference of its own.
    virtual HRESULT SetBoundingBox(VEKBoundingBoxForResizedVisu* box) = 0;
};

/// The drawing of a feature's result, at the extent of the feature's box when it has one. None without a result.
VEK_API VEKRef<VEK3DRep> VEKDrawResult(VEKBaseUnknown& feature, VEKBody* result);

VEK_DECLARE_HANDLE(VEKCoordinateSystem);

/// Answered by whatever stands for an axis system.
class VEK_API VEKCoordinateSystem : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKCoordinateSystem, VEKBaseUnknown);
};
