#pragma once

#include <math/VEKMathAxis.h>
#include <math/VEKMathPlane.h>
#include <model/VEKISpecAttrAccess.h>
#include <shape/VEKIBRepAccess.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBodyBuilder.h>
#include <topology/VEKCldBody.h>

#include <string>
#include <vector>

class VEKPathElement;

/// Fills a part with ready-made geometry. Each feature is up to date, and is inserted where the part's current feature
/// says.
class PartBuilder
{
public:
    using Feature = VEKISpecObject_var;
    using Points = VEKBodyBuilder::Points;

    explicit PartBuilder(Feature part) : _part(std::move(part)) {}

    /// Features without inputs: "Point.1", "Curve.1", "Surface.1", "Plane.1", "Volume.1", "Cloud.1".
    Feature Point(const VEKMathPoint& point = {}) const;
    Feature Curve(const Points& points) const;
    Feature Surface(const Points& corners) const;
    Feature Plane(const VEKMathPlane& plane = {}) const;
    Feature Volume(const VEKMathPoint& low, const VEKMathPoint& high, int slices = 1) const;
    Feature Cloud(std::vector<VEKCldCell> cells) const;

    /// "Line.1", built from its inputs "First" and "Second".
    Feature Line(const Feature& first, const Feature& second) const;
    /// The same between two new points.
    Feature Line(const VEKMathPoint& first = {0, 0, 0}, const VEKMathPoint& second = {10, 0, 0}) const;

    /// "Modifier.1": it modifies its "Inputs", of which the first is the main one and gives it its geometry.
    Feature Modifier(const VEKListValVEKISpecObject_var& inputs) const;

    /// "Box.1", a solid feature, which goes into a body.
    Feature Box(const VEKMathPoint& low = {0, 0, 0}, const VEKMathPoint& high = {10, 10, 10}, int slices = 1) const;
    Feature AxisSystem(const VEKMathAxis& axis = {}) const;
    Feature Inverse(const Feature& element) const;
    Feature Datum(const VEKRef<VEKBody>& body) const;
    /// The members move under the new feature.
    Feature MultiSelection(const VEKListValVEKISpecObject_var& members) const;

    /// A feature of any type with that result, which may be null. An unknown type is declared as a kind of "KFLGeom".
    Feature Make(const char* type, const VEKRef<VEKBody>& body = nullptr) const;

    /// A new tool under the part, which becomes current: a geometrical set, an ordered one, a body...
    Feature Tool(const char* type = VEKShapeType::GeometricalSet) const;

    /// A cell of a result as a pick gives it, and as a B-rep feature. Ranks count from 1.
    static VEKIBRepAccess_var Access(const Feature& support, int dimension, int rank = 1);
    static Feature BRep(const Feature& support, int dimension, int rank = 1);

    /// The path of a feature, with a further leaf if one is given.
    static VEKRef<VEKPathElement> PathOf(const Feature& feature, const VEKBaseUnknown_var& leaf = nullptr);

    /// The names of all the features below the part that are not tools, in the order of the tree.
    std::vector<std::string> Names() const;
    /// Empty when no feature has that name.
    Feature Find(const std::string& name) const;

    static bool IsShown(const Feature& feature);
    static void Hide(const Feature& feature);

private:
    Feature Create(const char* type) const;
    static Feature Insert(const Feature& feature);

    Feature _part;
};
