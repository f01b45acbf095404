// The part, its tools, and what every feature in them answers.

#include <shape/PartTree.h>

#include <model/VEKDocument.h>
#include <model/VEKIBuildPath.h>
#include <model/VEKIDescendants.h>
#include <model/VEKSpecObject.h>
#include <scene/VEKIPathAccess.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIKFLProceduralView.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIMechanicalProperties.h>
#include <shape/VEKIMechanicalTool.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIShapeInOutAccess.h>
#include <shape/VEKISpecImportManager.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>

using namespace VEKShapeType;

VEKISpecObject_var PartTree::PartOf(const VEKISpecObject_var& feature)
{
    const VEKIPrtContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    return container ? container->GetPart() : nullptr;
}

VEKISpecObject_var PartTree::ToolOf(const VEKISpecObject_var& feature)
{
    VEKISpecObject_var tool = feature ? feature->GetFather() : nullptr;
    while (tool && (!tool->IsSubTypeOf(BasicTool) || tool->IsSubTypeOf(PrivateTool)))
        tool = tool->GetFather();
    return tool;
}

bool PartTree::IsShapeBody(const VEKISpecObject_var& tool)
{
    return tool && (tool->IsSubTypeOf(OrderedSet) || tool->IsSubTypeOf(HybridBody));
}

namespace {

template <class Interface>
using OnFeature = VEKExtension<Interface, VEKSpecObject>;

VEKAttrDefinition Neutral(const char* name, VEKAttrKind kind)
{
    return {.name = name, .kind = kind, .neutral = true};
}

VEKAttrDefinition Members()
{
    return {
        .name = VEKKeySetMechMod::GetKeyMechanicalFeature_FtrList().GetName(), .kind = VEKAttrComponent, .list = true};
}

VEK_DECLARE_START_UP({.type = MechanicalFeature,
                      .attributes = {Neutral(VEKShapeAttr::Inactive, VEKAttrBoolean),
                                     Neutral(VEKShapeAttr::VisuGraphInteger, VEKAttrInteger)}});
VEK_DECLARE_START_UP({.type = Part,
                      .parent = MechanicalFeature,
                      .attributes = {Members(), Neutral(VEKShapeAttr::MainTool, VEKAttrObject),
                                     Neutral(VEKShapeAttr::CurrentFeature, VEKAttrObject),
                                     Neutral(VEKShapeAttr::CurrentAxisSystem, VEKAttrObject),
                                     Neutral(VEKShapeAttr::DefaultValuesBag, VEKAttrComponent),
                                     Neutral(VEKShapeAttr::SubElements, VEKAttrComponent)},
                      .group = true});
VEK_DECLARE_START_UP({.type = BasicTool, .parent = MechanicalFeature, .attributes = {Members()}, .group = true});
VEK_DECLARE_START_UP({.type = MechanicalTool, .parent = BasicTool, .baseName = "Body"});
VEK_DECLARE_START_UP({.type = HybridBody, .parent = MechanicalTool});
VEK_DECLARE_START_UP({.type = Tool, .parent = BasicTool, .baseName = "Tool"});
VEK_DECLARE_START_UP({.type = GeometricalSet, .parent = Tool, .baseName = "Geometrical Set"});
VEK_DECLARE_START_UP({.type = OrderedSet, .parent = Tool, .baseName = "Ordered Geometrical Set"});
VEK_DECLARE_START_UP({.type = PrivateTool, .parent = Tool});

class PartRoot : public OnFeature<VEKIPrtPart>
{
public:
    VEKISpecObject_var GetMainTool() const override { return Read(VEKShapeAttr::MainTool); }
    VEKISpecObject_var GetCurrentFeature() const override { return Read(VEKShapeAttr::CurrentFeature); }
    VEKISpecObject_var GetDefaultValuesBag() const override { return Read(VEKShapeAttr::DefaultValuesBag); }
    void SetCurrentFeature(const VEKISpecObject_var& feature) override
    {
        if (feature && !feature->IsRemoved())
            Impl().Attributes().SetObject(VEKShapeAttr::CurrentFeature, feature);
    }

private:
    VEKISpecObject_var Read(const char* name) const { return Impl().Attributes().GetSpecObject(name); }
};

class ImportManager : public OnFeature<VEKISpecImportManager>
{
public:
    HRESULT Import(VEKPathElement& path, const VEKPathElement&, const VEKPathElement&, VEKBaseUnknown_var& oSelected,
                   VEKUnicodeString& oReason) override
    {
        if (!path.FindElement(&Impl())) {
            oReason = "The element belongs to another part.";
            return E_FAIL;
        }
        oSelected = &path;
        return S_OK;
    }
};

/// The last solid feature of a body that stands before the given one, or the very last for none.
VEKISpecObject_var SolidBefore(const VEKISpecObject_var& body, const VEKISpecObject_var& end)
{
    VEKISpecObject_var solid;
    if (!body)
        return solid;
    for (const VEKISpecObject_var& member : VEKSpecObject::Of(body)->GetChildren()) {
        if (member == end)
            break;
        if (member->IsSubTypeOf(Solid))
            solid = member;
    }
    return solid;
}

class SolidBody : public OnFeature<VEKIMechanicalTool>
{
public:
    VEKISpecObject_var GetResult() const override { return SolidBefore(&Impl(), nullptr); }
};

class ShapeInOut : public OnFeature<VEKIShapeInOutAccess>
{
public:
    VEKISpecObject_var GetResultIN() const override
    {
        const VEKISpecObject_var solid = GetSolid();
        return solid ? SolidBefore(solid->GetFather(), solid) : nullptr;
    }
    VEKRef<VEKBody> GetBodyIN() const override { return BodyOf(GetResultIN()); }
    VEKRef<VEKBody> GetBodyOUT() const override { return BodyOf(GetSolid()); }

private:
    VEKISpecObject_var GetSolid() const
    {
        const VEKIMechanicalTool_var body = &Impl();
        return body ? body->GetResult() : &Impl();
    }

    static VEKRef<VEKBody> BodyOf(const VEKISpecObject_var& solid)
    {
        return VEKShare(solid ? VEKKvo3DGeometricalElement::Of(solid)->GetBody() : nullptr);
    }
};

class Activity : public OnFeature<VEKIMechanicalProperties>
{
public:
    int IsInactive() const override { return Impl().Attributes().GetBoolean(VEKShapeAttr::Inactive); }
    void SetInactive(bool inactive) override { Impl().Attributes().SetBoolean(VEKShapeAttr::Inactive, inactive); }
};

/// Continues a path that ends at the part. A B-rep feature is selected below its support, as its cell was.
void AppendLineage(VEKPathElement& path, const VEKISpecObject_var& feature)
{
    if (path.GetLeaf() == feature.GetImpl())
        return;
    const VEKIKvoBRep_var brep = feature;
    const VEKISpecObject_var support = brep ? brep->GetSupport() : nullptr;
    if (const VEKISpecObject_var above = support ? support : feature->GetFather())
        AppendLineage(path, above);
    path.AddChildElement(feature.Get());
}

VEKRef<VEKPathElement> BuildPath(const VEKISpecObject_var& feature, const VEKPathElement* context)
{
    if (feature->IsRemoved())
        return nullptr;
    VEKRef<VEKPathElement> path = VEKMake<VEKPathElement>();
    const VEKISpecObject_var part = PartTree::PartOf(feature);
    if (context && context->FindElement(part.Get()))
        for (int position = 0; part != (*context)[position]; ++position)
            if (!VEKQuery<VEKDocument>((*context)[position]))
                path->AddChildElement((*context)[position]);
    path->AddChildElement(part.Get());
    AppendLineage(*path, feature);
    return path;
}

class PathBuilder : public OnFeature<VEKIBuildPath>
{
public:
    VEKRef<VEKPathElement> ExtractPathElement(const VEKPathElement* context) const override
    {
        return BuildPath(&Impl(), context);
    }
};

class PathAccess : public OnFeature<VEKIPathAccess>
{
public:
    VEKRef<VEKPathElement> GetPathElement() override { return BuildPath(&Impl(), nullptr); }
};

class ProceduralView : public OnFeature<VEKIKFLProceduralView>
{
public:
    HRESULT InsertInProceduralView(const VEKISpecObject_var& target, bool becomesCurrent) override
    {
        const VEKIPrtPart_var part = PartTree::PartOf(&Impl());
        if (!part || Impl().IsRemoved())
            return E_FAIL;
        const VEKISpecObject_var place = target ? target : part->GetCurrentFeature();
        VEKISpecObject_var tool = place && place->IsSubTypeOf(BasicTool) ? place : PartTree::ToolOf(place);
        if (!Fits(tool))
            tool = FindOrMakeFittingTool(part);

        const VEKIDescendants_var members = tool;
        const bool ordered = PartTree::IsShapeBody(tool) || tool->IsSubTypeOf(MechanicalTool);
        const int after = ordered ? members->GetPosition(MemberHolding(tool, place)) : 0;
        const HRESULT result = after != 0 ? members->AddChildAtPosition(&Impl(), after + 1) : members->Append(&Impl());
        if (SUCCEEDED(result) && ordered && becomesCurrent)
            part->SetCurrentFeature(&Impl());
        return result;
    }

private:
    bool Fits(const VEKISpecObject_var& tool) const
    {
        return tool && !tool->IsRemoved() &&
               (tool->IsSubTypeOf(HybridBody) || tool->IsSubTypeOf(MechanicalTool) == Impl().IsSubTypeOf(Solid));
    }

    VEKISpecObject_var FindOrMakeFittingTool(const VEKISpecObject_var& part) const
    {
        for (const VEKISpecObject_var& tool : VEKSpecObject::Of(part)->GetChildren())
            if (tool->IsSubTypeOf(BasicTool) && Fits(tool))
                return tool;
        VEKISpecObject_var tool =
            part->GetFeatContainer()->CreateFeature(Impl().IsSubTypeOf(Solid) ? MechanicalTool : GeometricalSet);
        VEKIDescendants_var(part)->Append(tool);
        return tool;
    }

    static VEKISpecObject_var MemberHolding(const VEKISpecObject_var& tool, VEKISpecObject_var feature)
    {
        while (feature && feature->GetFather() != tool)
            feature = feature->GetFather();
        return feature;
    }
};

VEK_EXTEND(VEKExtension<VEKIMechanicalFeature>, MechanicalFeature);
VEK_EXTEND(Activity, MechanicalFeature);
VEK_EXTEND(PathBuilder, MechanicalFeature);
VEK_EXTEND(PathAccess, MechanicalFeature);
VEK_EXTEND(PartRoot, Part);
VEK_EXTEND(ImportManager, Part);
VEK_EXTEND(VEKExtension<VEKIBasicTool>, BasicTool);
VEK_EXTEND(SolidBody, MechanicalTool);
VEK_EXTEND(ShapeInOut, MechanicalTool);
VEK_EXTEND(ShapeInOut, Solid);
VEK_EXTEND(VEKExtension<VEKIKFLTool>, Tool);
VEK_EXTEND(VEKExtension<VEKIVopNonOrderedGeometricalSet>, GeometricalSet);
VEK_EXTEND(ProceduralView, GeometricalElement);

} // namespace
