/*
 * Declares a family of simple feature types and fills a part with features of them. Features with
 * ready-made geometry mostly go through Make, which sets the result by hand and marks the feature
 * up to date. Those built from inputs get their inputs first and then go through Insert, whose
 * update computes the result. Create only makes the feature in the part's container, so each
 * caller still has to place it in the tree. Where it lands depends on the part's current feature,
 * which Tool changes and Box may restore.
 */
#include "PartBuilder.h"

#include <model/VEKIBuildPath.h>
#include <model/VEKIDescendants.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIGraphicProperties.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKFLProceduralView.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <topology/VEKBody.h>

namespace {

using Element = VEKKvo3DGeometricalElement;
using Feature = PartBuilder::Feature;

// Each end is the first vertex of an input's body: dimension 0, rank 1, as ranks count from 1. An
// input with several vertices, such as a curve, therefore contributes only its first.
void BuildLine(VEKSpecObject& line)
{
    const auto end = [&](const char* key) {
        return Element::GetInputBody(line, key)->GetAllCells(0)[1]->GetPosition();
    };
    Element::SetResult(line, VEKBodyBuilder::Polyline({end("First"), end("Second")}));
}

// The modifier passes on the body of its first input as its own result and computes no new
// geometry. Further inputs count only in the list of modified features.
void BuildModifier(VEKSpecObject& modifier)
{
    Element::SetResult(modifier, Element::GetInputBody(modifier, "Inputs", 1));
}

// Makes TestModifier answer as a modification of the features in its "Inputs" attribute. Impl() is
// the feature that the extension is attached to.
class ModifiesItsInputs : public VEKExtension<VEKIInputDescription, VEKSpecObject>
{
public:
    HRESULT GetFeatureType(int& oKind) override
    {
        oKind = Modification;
        return S_OK;
    }
    HRESULT GetListOfModifiedFeatures(VEKListValVEKBaseUnknown_var& oInputs) override
    {
        // The caller's list may hold earlier entries, and the answer has to be the inputs alone,
        // in their order.
        oInputs.RemoveAll();
        for (const Feature& input : Impl().Attributes().GetSpecObjects("Inputs"))
            oInputs.Append(input);
        return S_OK;
    }
    HRESULT GetMainInput(VEKBaseUnknown_var& oInput) override
    {
        // Index 1 is the first input, the same one that gives BuildModifier its body. If there is
        // none the call fails.
        oInput = Impl().Attributes().GetObject("Inputs", 1);
        return oInput ? S_OK : E_FAIL;
    }
};

VEK_DECLARE_START_UP({.type = "TestPoint", .parent = VEKShapeType::Geom, .baseName = "Point", .icon = "I_Point"});
VEK_DECLARE_START_UP({.type = "TestCurve", .parent = VEKShapeType::Geom, .baseName = "Curve", .icon = "I_Curve"});
VEK_DECLARE_START_UP({.type = "TestSurface", .parent = VEKShapeType::Geom, .baseName = "Surface", .icon = "I_Surface"});
VEK_DECLARE_START_UP({.type = "TestPlane", .parent = "TestSurface", .baseName = "Plane"});
VEK_DECLARE_START_UP({.type = "TestVolume", .parent = VEKShapeType::Geom, .baseName = "Volume"});
VEK_DECLARE_START_UP({.type = "TestCloud", .parent = VEKShapeType::Geom, .baseName = "Cloud"});
VEK_DECLARE_START_UP({.type = "TestBox", .parent = VEKShapeType::Solid, .baseName = "Box"});
VEK_DECLARE_START_UP({.type = "TestLine",
                      .parent = "TestCurve",
                      .baseName = "Line",
                      .attributes = {{"First", VEKAttrSpecObject}, {"Second", VEKAttrSpecObject}},
                      .build = &BuildLine});
VEK_DECLARE_START_UP({.type = "TestModifier",
                      .parent = VEKShapeType::Geom,
                      .baseName = "Modifier",
                      .attributes = {{.name = "Inputs", .kind = VEKAttrSpecObject, .list = true}},
                      .build = &BuildModifier});
VEK_EXTEND(ModifiesItsInputs, "TestModifier");

VEKListValVEKISpecObject_var AllBelow(const Feature& part)
{
    VEKListValVEKISpecObject_var features;
    VEKIDescendants_var(part)->GetAllChildren(VEKISpecObject::ClassName(), features);
    return features;
}

} // namespace

// A type that is not yet known is declared on the spot, with no attributes and no build function.
// The check keeps a second call with the same type from declaring it again.
Feature PartBuilder::Create(const char* type) const
{
    if (!VEKStartUp::Find(type))
        VEKStartUp::Declare({.type = type, .parent = VEKShapeType::Geom});
    return _part->GetFeatContainer()->CreateFeature(type);
}

// Inputs and attributes must be set before this call, because the update at the end runs the
// type's build function on them.
Feature PartBuilder::Insert(const Feature& feature)
{
    VEKIKFLProceduralView_var(feature)->InsertInProceduralView();
    feature->Update();
    return feature;
}

Feature PartBuilder::Make(const char* type, const VEKRef<VEKBody>& body) const
{
    Feature feature = Create(type);
    Element::SetResult(*VEKSpecObject::Of(feature), body);
    VEKIKFLProceduralView_var(feature)->InsertInProceduralView();
    feature->SetUpToDate(true); // The type may have a build function, whose inputs this feature lacks.
    return feature;
}

Feature PartBuilder::Point(const VEKMathPoint& point) const
{
    return Make("TestPoint", VEKBodyBuilder::Point(point));
}

Feature PartBuilder::Curve(const Points& points) const
{
    return Make("TestCurve", VEKBodyBuilder::Polyline(points));
}

Feature PartBuilder::Surface(const Points& corners) const
{
    return Make("TestSurface", VEKBodyBuilder::Polygon(corners));
}

Feature PartBuilder::Plane(const VEKMathPlane& plane) const
{
    return Make("TestPlane", VEKBodyBuilder::InfinitePlane(plane));
}

Feature PartBuilder::Volume(const VEKMathPoint& low, const VEKMathPoint& high, int slices) const
{
    return Make("TestVolume", VEKBodyBuilder::Box(low, high, slices));
}

Feature PartBuilder::Box(const VEKMathPoint& low, const VEKMathPoint& high, int slices) const
{
    const VEKIPrtPart_var part = _part;
    // Read before Make, because inserting a solid can change which feature is current.
    const Feature current = part->GetCurrentFeature();
    Feature box = Make("TestBox", VEKBodyBuilder::Box(low, high, slices));
    // A geometrical set becomes current again, so that the features made next still go into it. If
    // anything else was current, the part stays as the insertion left it.
    if (current->IsSubTypeOf(VEKShapeType::GeometricalSet))
        part->SetCurrentFeature(current);
    return box;
}

Feature PartBuilder::Cloud(std::vector<VEKCldCell> cells) const
{
    const Feature cloud = Create("TestCloud");
    Element::SetResult(*VEKSpecObject::Of(cloud), VEKMake<VEKCldBody>(std::move(cells)));
    return Insert(cloud);
}

// Both inputs are in place before Insert, since its update calls BuildLine, which reads them.
Feature PartBuilder::Line(const Feature& first, const Feature& second) const
{
    const VEKISpecAttrAccess_var line = Create("TestLine");
    line->SetSpecObject("First", first);
    line->SetSpecObject("Second", second);
    return Insert(line);
}

Feature PartBuilder::Line(const VEKMathPoint& first, const VEKMathPoint& second) const
{
    // The first point gets a statement of its own because C++ leaves the order of evaluation of
    // function arguments open. This way it is always created, and numbered, before the second.
    const Feature start = Point(first);
    return Line(start, Point(second));
}

Feature PartBuilder::Modifier(const VEKListValVEKISpecObject_var& inputs) const
{
    const VEKISpecAttrAccess_var modifier = Create("TestModifier");
    // Each call adds to the list attribute, so the order of the inputs is kept and the first
    // becomes the main one.
    for (const Feature& input : inputs)
        modifier->SetSpecObject("Inputs", input);
    return Insert(modifier);
}

Feature PartBuilder::AxisSystem(const VEKMathAxis& axis) const
{
    const VEKIKvo3DAxisSystem_var system = Create(VEKShapeType::AxisSystem);
    system->SetMathAxis(axis);
    return Insert(system);
}

Feature PartBuilder::Inverse(const Feature& element) const
{
    const VEKISpecAttrAccess_var inverse = Create(VEKShapeType::InverseLocal);
    inverse->SetSpecObject(VEKShapeAttr::InverseElem, element);
    return Insert(inverse);
}

Feature PartBuilder::Datum(const VEKRef<VEKBody>& body) const
{
    using namespace VEKShapeType;
    // The position in the array is the body's highest dimension: a body of faces has 2 and becomes
    // a SurfaceDatum. A dimension outside 0 to 3 makes at() throw std::out_of_range.
    constexpr std::array Types{PointDatum, CurveDatum, SurfaceDatum, VolumeDatum};
    return Make(Types.at(static_cast<std::size_t>(body->GetHighestDimension())), body);
}

Feature PartBuilder::MultiSelection(const VEKListValVEKISpecObject_var& members) const
{
    // The selection enters the tree before the members are appended to it.
    Feature selection = Insert(Create(VEKShapeType::MultiSel));
    for (const Feature& member : members)
        VEKIDescendants_var(selection)->Append(member);
    return selection;
}

// The tool is appended straight to the part, so its place does not depend on what was current
// before. Features inserted afterwards go by the new current tool.
Feature PartBuilder::Tool(const char* type) const
{
    Feature tool = Create(type);
    VEKIDescendants_var(_part)->Append(tool);
    VEKIPrtPart_var(_part)->SetCurrentFeature(tool);
    return tool;
}

// Access(box, 2) gives the first face and Access(box, 0, 3) the third vertex. The rank is not
// checked against the number of cells.
VEKIBRepAccess_var PartBuilder::Access(const Feature& support, int dimension, int rank)
{
    return VEKBRepDecode(Element::Of(support)->GetBody()->GetAllCells(dimension)[rank], support);
}

Feature PartBuilder::BRep(const Feature& support, int dimension, int rank)
{
    return VEKIFeaturize_var(Access(support, dimension, rank))->Featurize(KvoPermanentBody);
}

VEKRef<VEKPathElement> PartBuilder::PathOf(const Feature& feature, const VEKBaseUnknown_var& leaf)
{
    VEKRef<VEKPathElement> path = VEKIBuildPath_var(feature)->ExtractPathElement(nullptr);
    path->AddChildElement(leaf.Get());
    return path;
}

std::vector<std::string> PartBuilder::Names() const
{
    std::vector<std::string> names;
    for (const Feature& feature : AllBelow(_part))
        if (!feature->IsSubTypeOf(VEKShapeType::BasicTool))
            names.push_back(feature->GetName().Str());
    return names;
}

// Tools are searched too, although Names leaves them out. When several features share a name, the
// first in the tree is returned.
Feature PartBuilder::Find(const std::string& name) const
{
    for (const Feature& feature : AllBelow(_part))
        if (feature->GetName() == name)
            return feature;
    return nullptr;
}

bool PartBuilder::IsShown(const Feature& feature)
{
    return VEKIGraphicProperties_var(feature)->IsShown();
}

void PartBuilder::Hide(const Feature& feature)
{
    VEKIGraphicProperties_var(feature)->SetShown(0);
}
