#include <shape/VEKEGeom3DVisProperties.h>

#include <shape/VEKIGraphicProperties.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>

HRESULT VEKEGeom3DVisProperties::GetPropertiesAtt(VEKVisPropertiesValues& oValues, VEKVisPropertyType type,
                                                  int geometry, unsigned int, int)
{
    const auto* feature = VEKQuery<VEKSpecObject>(GetImpl());
    if (!feature)
        return E_FAIL;
    const auto found = feature->GetVisProperties().find({type, geometry});
    if (found == feature->GetVisProperties().end())
        return GetStandardProperties(oValues, type, geometry);
    oValues = found->second;
    return S_OK;
}

HRESULT VEKEGeom3DVisProperties::SetPropertiesAtt(VEKVisPropertiesValues& values, VEKVisPropertyType type, int geometry,
                                                  unsigned int, int)
{
    auto* feature = VEKQuery<VEKSpecObject>(GetImpl());
    if (!feature || feature->IsRemoved())
        return E_FAIL;
    feature->EditVisProperties()[{type, geometry}] = values;
    return S_OK;
}

HRESULT VEKEGeom3DVisProperties::ResetPropertiesAtt(VEKVisPropertyType type, int geometry, unsigned int, int)
{
    auto* feature = VEKQuery<VEKSpecObject>(GetImpl());
    if (!feature || feature->IsRemoved())
        return E_FAIL;
    feature->EditVisProperties().erase({type, geometry});
    return S_OK;
}

HRESULT VEKEGeom3DVisProperties::GetStandardProperties(VEKVisPropertiesValues& oValues, VEKVisPropertyType type, int)
{
    constexpr int Opaque = 255;
    constexpr int SolidLine = 1;
    switch (type) {
    case VEKVPShow: oValues.SetShowAttr(VEKShowAttr); return S_OK;
    case VEKVPPick: oValues.SetPickAttr(VEKPickAttr); return S_OK;
    case VEKVPOpacity: oValues.SetOpacity(Opaque); return S_OK;
    case VEKVPLineType: oValues.SetLineType(SolidLine); return S_OK;
    default: return E_FAIL;
    }
}

HRESULT VEKEGeom3DVisProperties::IsGeomTypeDefined(int& geometry)
{
    const auto* feature = VEKQuery<VEKKvo3DGeometricalElement>(GetImpl());
    const int dimension = feature && feature->GetBody() ? feature->GetBody()->GetHighestDimension() : -1;
    const bool defined = geometry == VEKVPGlobalType || (geometry == VEKVPLine && dimension == 1) ||
                         ((geometry == VEKVPMesh || geometry == VEKVPEdge) && dimension >= 2);
    return defined ? S_OK : E_FAIL;
}

namespace {

class GraphicProperties : public VEKExtension<VEKIGraphicProperties>
{
public:
    int IsShown() const override
    {
        VEKVisPropertiesValues values;
        int show = VEKShowAttr;
        VEKIVisProperties_var(&Impl())->GetPropertiesAtt(values, VEKVPShow);
        values.GetShowAttr(show);
        return show != VEKNoShowAttr;
    }

    void SetShown(int shown) override
    {
        VEKVisPropertiesValues values;
        values.SetShowAttr(shown ? VEKShowAttr : VEKNoShowAttr);
        VEKIVisProperties_var(&Impl())->SetPropertiesAtt(values, VEKVPShow);
    }
};

VEK_EXTEND(VEKEGeom3DVisProperties, VEKShapeType::MechanicalFeature);
VEK_EXTEND(GraphicProperties, VEKShapeType::MechanicalFeature);

} // namespace
