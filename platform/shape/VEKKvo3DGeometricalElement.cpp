#include <shape/VEKKvo3DGeometricalElement.h>

#include <shape/BRepCell.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>
#include <topology/VEKCldBody.h>
#include <topology/VEKGeoFactory.h>

namespace {

/// A facet of a body, which leads back to the feature that it is the result of.
struct Ownership : VEKBaseUnknown
{
    VEKWeak<VEKKvo3DGeometricalElement> feature;

    static const void* Key() { return VEKKvo3DGeometricalElement::MetaObject(); }
    static Ownership* Find(const VEKBody& body) { return static_cast<Ownership*>(body.FindFacet(Key())); }
    static Ownership& Of(VEKBody& body)
    {
        Ownership* known = Find(body);
        return known ? *known : static_cast<Ownership&>(*body.AdoptFacet(Key(), new Ownership));
    }
};

} // namespace

VEKKvo3DGeometricalElement* VEKKvo3DGeometricalElement::OwnerOf(const VEKBody* body)
{
    const Ownership* ownership = body ? Ownership::Find(*body) : nullptr;
    return ownership && ownership->feature && ownership->feature->GetBody() == body ? ownership->feature.Get()
                                                                                    : nullptr;
}

VEKRef<VEKBody> VEKKvo3DGeometricalElement::GetInputBody(const VEKSpecObject& feature, const VEKAttrKey& key, int index)
{
    const VEKISpecObject_var input = feature.Attributes().GetSpecObject(key, index);
    VEKRef<VEKBody> body;
    if (const VEKKvo3DGeometricalElement* element = Of(input))
        body = VEKShare(element->GetBody());
    else if (const VEKIKvoBRep_var brep = input)
        body = brep->GetBody();
    if (!body)
        throw VEKError(feature.GetName() + " lacks the geometry of its input " + key.GetName() + ".");
    return body;
}

void VEKKvo3DGeometricalElement::SetResult(VEKSpecObject& feature, const VEKRef<VEKBody>& body)
{
    auto* element = VEKQuery<VEKKvo3DGeometricalElement>(&feature);
    if (!element)
        throw VEKError(feature.GetName() + " is of a type that has no result.");

    VEKRef<VEKBody> result = body;
    if (result) {
        const VEKIPrtContainer_var container = feature.GetFeatContainer();
        const VEKGeoFactory_var factory = container ? container->GetGeometricContainer() : nullptr;
        // A former owner counts too: a roll-back may give it the body back.
        const Ownership* ownership = Ownership::Find(*result);
        if (ownership && ownership->feature && ownership->feature != element)
            result = result->Duplicate(factory.Get());
        result->SetFactory(factory.Get());
        Ownership::Of(*result).feature = element;
    }
    std::erase_if(element->_accesses, [](const auto& entry) { return !entry.second; });
    feature.Attributes().SetObject(VEKShapeAttr::Result, result);
}

void VEKKvo3DGeometricalElement::SetResult(VEKSpecObject& feature, const VEKRef<VEKCldBody>& cloud)
{
    feature.Attributes().SetObject(VEKShapeAttr::Result, cloud);
}

VEKBody* VEKKvo3DGeometricalElement::GetBody() const
{
    return VEKQuery<VEKBody>(GetResult());
}

VEKCldBody* VEKKvo3DGeometricalElement::GetCloud() const
{
    return VEKQuery<VEKCldBody>(GetResult());
}

/// Lent, not shared: asking for the result writes nothing to it, and a walk over many features leaves their
/// results as they were in the caches.
const VEKBaseUnknown* VEKKvo3DGeometricalElement::GetResult() const
{
    const auto* result = std::get_if<VEKBaseUnknown_var>(GetValue(VEKShapeAttr::Result, 0));
    return result ? result->Get() : nullptr;
}

bool VEKKvo3DGeometricalElement::IsDatum() const
{
    using namespace VEKShapeType;
    return Attributes().GetBoolean(VEKShapeAttr::Datum) ||
           std::ranges::any_of(std::array{PointDatum, CurveDatum, SurfaceDatum, VolumeDatum},
                               [this](const char* type) { return IsSubTypeOf(type); });
}

VEKIBRepAccess_var VEKKvo3DGeometricalElement::GetAccess(VEKCell& cell)
{
    if (BRepCell{this, &cell}.GetRank() == 0)
        return nullptr;
    VEKWeak<VEKIBRepAccess>& known = _accesses[&cell];
    if (known)
        return known.Get();
    VEKIBRepAccess_var access = MakeBRepAccess(*this, cell);
    known = access.Get();
    return access;
}

void VEKKvo3DGeometricalElement::Build()
{
    if (!IsDatum())
        VEKSpecObject::Build();
}
