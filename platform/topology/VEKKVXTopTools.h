#pragma once

#include <topology/VEKGeoFactory.h>

class VEK_API VEKKVXTopTools
{
public:
    /// An empty body that the factory keeps until it is removed; null without a factory or a model.
    static VEKBody* CreateBodyWithTheSameTypeOf(VEKGeoFactory* factory, const VEKBody* model);
};

class VEK_API VEKKVXTopBodyTools
{
public:
    /// The triangles of a body that has faces, else its segments.
    static int GetNbPolySubElementsFromBody(const VEKBody* body);
};

/// Sorts cells of one dimension into connected domains, and adds those to a body.
class VEK_API VEKTopCreateDomains final : public VEKBaseUnknown
{
public:
    VEKTopCreateDomains(VEKBody& body, VEKListPtrVEKCell cells) : _body(VEKShare(&body)), _cells(std::move(cells)) {}

    void Run();

private:
    VEKRef<VEKBody> _body;
    VEKListPtrVEKCell _cells;
};

VEK_API VEKRef<VEKTopCreateDomains> VEKKVXCreateTopCreateDomains(VEKBody& body, VEKListPtrVEKCell cells);

/// Projects a point onto a surface along a direction.
class VEK_API VEKProjectionPtSur final : public VEKBaseUnknown
{
public:
    VEKProjectionPtSur(const VEKMathPoint& point, const VEKMathPlane& plane, const VEKMathVector& direction)
        : _point(point), _plane(plane), _direction(direction)
    {}

    void Run();
    const VEKSurParam& GetParam() const { return _param; }

private:
    VEKMathPoint _point;
    VEKMathPlane _plane;
    VEKMathVector _direction;
    VEKSurParam _param;
};

/// Null without a point or a surface, and for a direction that runs along the surface.
VEK_API VEKRef<VEKProjectionPtSur> VEKKVXCreateProjection(const VEKPoint* point, const VEKSurface* surface,
                                                          const VEKMathVector& direction);
