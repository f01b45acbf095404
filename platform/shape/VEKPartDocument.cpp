#include <shape/VEKPartDocument.h>

#include <model/VEKContainer.h>
#include <model/VEKIDescendants.h>
#include <model/VEKSpecObject.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIKFLFactory.h>
#include <shape/VEKIKvo3DAxisSystemManager.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIQONFeatureFactory.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKGeoFactory.h>

namespace {

constexpr const char* BagType = "DefaultValuesBag";

VEK_DECLARE_START_UP({.type = BagType, .group = true});

class VEKPartContainer final : public VEKContainer
{
    VEK_CLASS(VEKPartContainer, VEKContainer);

    explicit VEKPartContainer(const VEKUnicodeString& name) : _part(CreateFeature(VEKShapeType::Part))
    {
        const VEKISpecObject_var body = CreateFeature(VEKShapeType::MechanicalTool);
        const VEKISpecObject_var set = CreateFeature(VEKShapeType::GeometricalSet);
        VEKSpecObject::Of(_part)->SetName(name);
        VEKSpecObject::Of(body)->SetName("PartBody");
        VEKIDescendants_var(_part)->Append(body);
        VEKIDescendants_var(_part)->Append(set);
        PartAttributes().SetObject(VEKShapeAttr::MainTool, body);
        PartAttributes().SetObject(VEKShapeAttr::CurrentFeature, set);
        PartAttributes().SetSpecObject(VEKShapeAttr::DefaultValuesBag, CreateFeature(BagType));
    }

    VEKISpecObject_var GetPart() const { return _part->IsRemoved() ? nullptr : _part; }
    VEKISpecAttrAccess& PartAttributes() const { return VEKSpecObject::Of(_part)->Attributes(); }
    const VEKRef<VEKGeoFactory>& GetGeoFactory() const { return _geoFactory; }

protected:
    void BeforeRemoval(VEKSpecObject& feature) override
    {
        for (const char* role : {VEKShapeAttr::MainTool, VEKShapeAttr::CurrentAxisSystem})
            if (PartAttributes().GetObject(role) == &feature)
                PartAttributes().Unset(role);
        if (PartAttributes().GetObject(VEKShapeAttr::CurrentFeature) == &feature)
            PartAttributes().SetObject(VEKShapeAttr::CurrentFeature, FeatureBefore(feature));
    }

private:
    static VEKISpecObject_var FeatureBefore(VEKSpecObject& feature)
    {
        const VEKIDescendants_var father = feature.GetFather();
        const VEKISpecObject_var elder =
            father ? father->GetChildAtPosition(father->GetPosition(&feature) - 1) : nullptr;
        return elder ? elder : feature.GetFather();
    }

    VEKISpecObject_var _part;
    VEKRef<VEKGeoFactory> _geoFactory = VEKMake<VEKGeoFactory>();
};

template <class Interface>
using OnContainer = VEKExtension<Interface, VEKPartContainer>;

class PartAccess : public OnContainer<VEKIPrtContainer>
{
public:
    VEKISpecObject_var GetPart() const override { return Impl().GetPart(); }
    VEKBaseUnknown_var GetGeometricContainer() const override { return Impl().GetGeoFactory(); }
};

class AxisSystemManager : public OnContainer<VEKIKvo3DAxisSystemManager>
{
public:
    VEKISpecObject_var GetCurrentAxisSystem() const override
    {
        return Impl().PartAttributes().GetSpecObject(VEKShapeAttr::CurrentAxisSystem);
    }
    void SetCurrentAxisSystem(const VEKISpecObject_var& axisSystem) override
    {
        Impl().PartAttributes().SetObject(VEKShapeAttr::CurrentAxisSystem, axisSystem);
    }
};

class ShapeFactory : public OnContainer<VEKIKFLFactory>
{
public:
    VEKISpecObject_var CreatePointDatum() override { return Impl().CreateFeature(VEKShapeType::PointDatum); }
    VEKISpecObject_var CreateCurveDatum() override { return Impl().CreateFeature(VEKShapeType::CurveDatum); }
    VEKISpecObject_var CreateSurfaceDatum() override { return Impl().CreateFeature(VEKShapeType::SurfaceDatum); }
    VEKISpecObject_var CreateVolumeDatum() override { return Impl().CreateFeature(VEKShapeType::VolumeDatum); }

    VEKISpecObject_var CreateExtract(const VEKISpecObject_var& support, int propagation) override
    {
        VEKISpecObject_var extract = Impl().CreateFeature(VEKShapeType::Extract);
        if (const VEKISpecAttrAccess_var attributes = extract) {
            attributes->SetSpecObject(VEKShapeAttr::Support, support);
            attributes->SetInteger(VEKShapeAttr::Propagation, propagation);
        }
        return extract;
    }
};

class StartUpFactory : public OnContainer<VEKIQONFeatureFactory>
{
public:
    HRESULT GetStartUp(const VEKUnicodeString& type, const VEKUnicodeString& catalog,
                       VEKISpecObject_var& oStartUp) override
    {
        VEKListValVEKISpecObject_var startUps;
        const VEKIContainer_var opened = Impl().GetCatalogContainer(catalog);
        oStartUp = opened && !type.IsEmpty() && opened->ListMembers(type, startUps) > 0 ? startUps[1] : nullptr;
        return oStartUp ? S_OK : E_FAIL;
    }
};

VEK_EXTEND(PartAccess, VEKPartContainer::ClassName());
VEK_EXTEND(AxisSystemManager, VEKPartContainer::ClassName());
VEK_EXTEND(ShapeFactory, VEKPartContainer::ClassName());
VEK_EXTEND(StartUpFactory, VEKPartContainer::ClassName());
VEK_EXTEND(VEKExtension<VEKIKFLMultiSelFactory>, VEKPartContainer::ClassName());
VEK_EXTEND(VEKExtension<VEKIKFLPrivateFactory>, VEKPartContainer::ClassName());

} // namespace

VEKPartDocument::VEKPartDocument(const VEKUnicodeString& name) : VEKDocument(name, VEKMake<VEKPartContainer>(name)) {}

VEKISpecObject_var VEKPartDocument::GetPart() const
{
    return VEKIPrtContainer_var(GetRootContainer())->GetPart();
}
