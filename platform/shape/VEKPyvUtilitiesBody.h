#pragma once

#include <topology/VEKBody.h>

VEK_DECLARE_HANDLE(VEKISpecObject);
class VEKTopData;

/// Where on a curve its tangent is taken.
enum VEKTangentPosition : int
{
    VEKTangentAtStart = 1,
    VEKTangentAtEnd = 2,
    VEKTangentAtMiddle = 3,
    VEKTangentAtRatio = 4,
};

/// What kind of geometry a result is.
enum VEKGeometryType : int
{
    VEKUnknownGeometry = 0,
    VEKPointGeometry = 1,
    VEKCurveGeometry = 2,
    VEKSurfaceGeometry = 3,
    VEKVolumeGeometry = 4,
    VEKInfiniteLineGeometry = 5,
    VEKInfinitePlaneGeometry = 6,
};

/// Questions about the geometry of a feature or a body. Each takes null for an answer of nothing, and may raise the
/// modeler's error. A feature's body is borrowed: it lasts until the feature is computed again.
class VEK_API VEKPyvUtilitiesBody
{
public:
    /// Null for a feature without a result of its own, as a B-rep feature is.
    static VEKBody* GetFirstBody(const VEKISpecObject_var& feature);

    /// S_OK and null for a geometric feature that has no result yet; E_FAIL for any other feature without a body.
    static HRESULT GetBody(const VEKISpecObject_var& feature, VEKBody*& oBody);

    /// The feature's own body or, for a B-rep feature, that of its element. E_FAIL when there is neither.
    static HRESULT GetBodyFromSpec(const VEKISpecObject_var& feature, VEKBody*& oBody, const VEKTopData& data);

    /// The next four look at the body that GetBodyFromSpec answers. No body has the dimension -1.
    static int GetHigherDimFromSpec(const VEKISpecObject_var& feature);
    static VEKCell* GetFirstCellFromSpec(const VEKISpecObject_var& feature, int dimension);
    static VEKGeometryType GetGeometryType(const VEKISpecObject_var& feature);
    /// 1 for an infinite curve, 2 for an infinite surface, else 0.
    static int IsInfinite(const VEKISpecObject_var& feature);

    /// S_OK when the feature's body is a VEKPolyhedralBody, else E_FAIL.
    static HRESULT HasAYRTPolyhedralTopology(const VEKISpecObject_var& feature);

    /// The factory of the part that holds the feature.
    static VEKGeoFactory* GetGeoFactory(const VEKISpecObject_var& feature);

    static int GetHigherDimFromBody(const VEKBody* body);
    static VEKCell* GetFirstCellFromBody(const VEKBody* body, int dimension);
    static VEKListPtrVEKCell GetAllCellsFromBody(const VEKBody* body, int dimension);

    /// On the body's first wire. The ratio, of the wire's length, counts only for VEKTangentAtRatio.
    static HRESULT GetTangentFromBody(const VEKBody* body, VEKTangentPosition position, double ratio,
                                      VEKMathDirection& oTangent, VEKMathPoint& oPoint);

    /// The centre and the normal of the face that is nearest to the middle of the body's first shell or lump.
    static HRESULT GetShellCenterNormaleUI(const VEKBody* body, VEKMathPoint& oCenter, VEKMathDirection& oNormal);

    /// A point that lies on the domain, near its middle: where a label should point.
    static HRESULT EstimateCenter(const VEKDomain* domain, VEKMathPoint& oCenter);

    static HRESULT GetCenterOfGravity(const VEKDomain* domain, VEKMathPoint& oCenter);
};
