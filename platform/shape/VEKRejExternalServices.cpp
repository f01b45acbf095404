// How the features of a part are drawn and picked.

#include <shape/VEKRejExternalServices.h>

#include <model/VEKIVisProperties.h>
#include <scene/VEK3DBagRep.h>
#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKIVisSubElement.h>
#include <shape/VEKIMechanicalProperties.h>
#include <shape/VEKIMechanicalTool.h>
#include <shape/VEKIVopResizableVisu.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>
#include <topology/VEKDomain.h>

namespace {

// The highest value of a colour or opacity byte; an opacity equal to it means no transparency.
constexpr int Opaque = 255;

/// The first of the geometries for which the property is set, else its standard values.
VEKVisPropertiesValues Look(VEKSpecObject& feature, VEKVisPropertyType type)
{
    // The temporary layer comes first, so it wins over the lasting one. Keys sort by type and then
    // geometry, so lower_bound lands on the first entry of the type from the global geometry on;
    // the type is compared again because the search may land on the next type. The as_const gives
    // both pointers the one type that a braced list needs.
    for (const VEKSpecObject::VisLayer* layer :
         {&std::as_const(feature.TemporaryVisProperties()), &feature.GetVisProperties()})
        if (const auto first = layer->lower_bound({type, VEKVPGlobalType});
            first != layer->end() && first->first.first == type)
            return first->second;
    VEKVisPropertiesValues values;
    VEKIVisProperties_var(&feature)->GetStandardProperties(values, type, VEKVPGlobalType);
    return values;
}

// Only an explicit no-show value hides the feature, but an inactive feature is hidden whatever its
// show attribute says.
bool IsShown(VEKSpecObject& feature)
{
    int show = VEKShowAttr;
    Look(feature, VEKVPShow).GetShowAttr(show);
    return show != VEKNoShowAttr && !VEKIMechanicalProperties_var(&feature)->IsInactive();
}

void ApplyColor(VEKSpecObject& feature, VEKRep& rep)
{
    int opacity = Opaque;
    Look(feature, VEKVPOpacity).GetOpacity(opacity);
    // Looked up once, at the first call, and kept. It supplies the colour of a feature for which
    // only an opacity is set.
    static const VEKColor color = VEKColorMap().GetColor(VEKColorMap::Surface);
    std::array<int, 3> rgb{color.red, color.green, color.blue};
    // With neither a colour nor a transparency to apply, the drawing keeps the colour it was built
    // with.
    if (FAILED(Look(feature, VEKVPColor).GetColor(rgb)) && opacity == Opaque)
        return;
    // Clamped before the cast, which would otherwise wrap: 300 becomes 255 and not 44, and a
    // negative value becomes 0.
    const auto byte = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, Opaque)); };
    rep.SetColor(VEKColorMap::TrueColor);
    rep.SetColorRGBA({byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), byte(opacity)});
    rep.SetTransparentMode(opacity != Opaque);
    rep.SetInheritanceMode(VEKRep::InheritColor);
}

/// Null for a feature without a body.
VEKRef<VEK3DRep> DrawResult(VEKSpecObject& feature)
{
    const auto* element = VEKQuery<VEKKvo3DGeometricalElement>(&feature);
    VEKRef<VEK3DRep> rep = element ? VEKDrawResult(feature, element->GetBody()) : nullptr;
    if (!rep)
        return nullptr;

    ApplyColor(feature, *rep);
    // Line type 1 is the default and is not applied, so the drawing keeps its own line settings.
    if (int lineType = 1; SUCCEEDED(Look(feature, VEKVPLineType).GetLineType(lineType)) && lineType > 1) {
        rep->SetLineType(static_cast<unsigned>(lineType));
        rep->SetInheritanceMode(VEKRep::InheritLineType);
    }
    if (int pick = VEKPickAttr; SUCCEEDED(Look(feature, VEKVPPick).GetPickAttr(pick)) && pick == VEKNoPickAttr)
        rep->SetPickMode(VEKRep::Unpickable);
    return rep;
}

/// A bag that holds the feature's result and the drawings of its children.
class FeatureVisu : public VEKExtension<VEKI3DGeoVisu, VEKSpecObject>
{
public:
    // Builds the drawing of a whole subtree, as each child's BuildRep does the same for its own
    // children. A hidden feature that is no group still yields a bag, with its children but
    // without its own result.
    VEKRef<VEK3DRep> BuildRep() override
    {
        VEKSpecObject& feature = Impl();
        const bool shown = IsShown(feature);
        // Hiding a tool hides its members, but the inputs that a feature aggregates have their own show state.
        if (!shown && feature.GetStartUp().group)
            return nullptr;

        const VEKRef<VEK3DBagRep> bag = VEKMake<VEK3DBagRep>();
        bag->SetNewId(VEKModelIdentificator(&feature));
        if (const VEKRef<VEK3DRep> result = shown ? DrawResult(feature) : nullptr)
            bag->AddChild(*result);
        for (const VEKI3DGeoVisu_var child : GetDrawnChildren())
            if (const VEKRef<VEK3DRep> rep = child ? child->BuildRep() : nullptr)
                bag->AddChild(*rep);
        // An empty bag becomes null, which lets the parent's loop skip this branch.
        return bag->GetChildren().empty() ? nullptr : bag;
    }

private:
    /// Each solid feature of a body takes in the one before it, so only the last is seen.
    VEKListValVEKISpecObject_var GetDrawnChildren() const
    {
        VEKListValVEKISpecObject_var children = Impl().GetChildren();
        // Applies only to bodies; other features draw all their children. With a sketch and solids
        // A and B, where B is the result, the sketch and B remain.
        if (const VEKIMechanicalTool_var body = &Impl())
            children.RemoveIf([last = body->GetResult()](const VEKISpecObject_var& child) {
                return child->IsSubTypeOf(VEKShapeType::Solid) && child != last;
            });
        return children;
    }
};

class CellDecoder : public VEKExtension<VEKIVisSubElement, VEKKvo3DGeometricalElement>
{
public:
    VEKBaseUnknown_var DecodeSubElement(VEKBaseUnknown& picked) override
    {
        // Null means that no sub-element is picked out, either because the object is no cell or
        // because the cell stands for the whole result.
        VEKCell* cell = VEKQuery<VEKCell>(&picked);
        return cell && !IsWholeResult(*cell) ? Impl().GetAccess(*cell) : nullptr;
    }

private:
    /// A point, a line and a plane are selected as they are.
    bool IsWholeResult(const VEKCell& cell) const
    {
        const VEKBody* body = Impl().GetBody();
        if (!body || body->IsInfinite())
            return true;
        // On a body of one edge, the edge has the highest dimension, 1, and counts as the whole,
        // while its end vertex has dimension 0 and is decoded. A single face has dimension 2, so
        // it is decoded as well.
        return body->IsOneCell() && body->GetHighestDimension() == cell.GetDimension() && cell.GetDimension() < 2;
    }
};

/// A drawing that somebody keeps. It is made again at each pass, as the part's own are.
class LiveRep : public VEK3DBagRep
{
public:
    explicit LiveRep(VEKSpecObject& feature)
    {
        // The identifier must be set before Refresh, which finds the feature through it.
        SetNewId(VEKModelIdentificator(&feature));
        Refresh();
    }

    void Draw(VEKRender& render) override
    {
        Refresh();
        VEK3DBagRep::Draw(render);
    }

private:
    void Refresh()
    {
        // Emptied first, or each pass would add another copy of the result. The feature is looked
        // up anew each time, and if it is not found the drawing stays empty. The show state is not
        // consulted, so a hidden feature is drawn too.
        Empty();
        auto* feature = VEKQuery<VEKSpecObject>(GetModelIdentificator().GetId());
        if (const VEKRef<VEK3DRep> result = feature ? DrawResult(*feature) : nullptr)
            AddChild(*result);
    }
};

/// A facet of a feature, which finds its live drawing again.
struct LiveRepLink : VEKBaseUnknown
{
    // Weak, so the link does not keep the drawing alive; the callers that hold it do.
    VEKWeak<VEK3DRep> rep;

    static LiveRepLink& Of(VEKSpecObject& feature)
    {
        // The address serves as the key of the facet. The cast below is valid only while nothing
        // but a LiveRepLink is stored under it.
        const void* key = VEK3DRep::MetaObject();
        VEKBaseUnknown* known = feature.FindFacet(key);
        return static_cast<LiveRepLink&>(known ? *known : *feature.AdoptFacet(key, new LiveRepLink));
    }
};

VEK_EXTEND(FeatureVisu, VEKShapeType::MechanicalFeature);
VEK_EXTEND(CellDecoder, VEKShapeType::GeometricalElement);

} // namespace

HRESULT VEKRejExternalServices::SetTemporaryVisProperties(const VEKISpecObject_var& feature,
                                                          const VEKVisPropertiesValues& values, VEKVisPropertyType type,
                                                          int geometry)
{
    if (!feature)
        return E_FAIL;
    // Replaces an earlier value for the same type and geometry, and leaves other geometries alone.
    VEKSpecObject::Of(feature)->TemporaryVisProperties()[{type, geometry}] = values;
    return S_OK;
}

HRESULT VEKRejExternalServices::ResetAllTemporaryVisProperties(const VEKISpecObject_var& feature)
{
    if (!feature)
        return E_FAIL;
    VEKSpecObject::Of(feature)->TemporaryVisProperties().clear();
    return S_OK;
}

HRESULT VEKRejExternalServices::GetEffectiveVisProperties(const VEKISpecObject_var& feature,
                                                          VEKVisPropertiesValues& oValues, VEKVisPropertyType type,
                                                          int geometry)
{
    const VEKIVisProperties_var lasting = feature;
    if (!lasting)
        return E_FAIL;
    const VEKSpecObject::VisLayer& temporary = VEKSpecObject::Of(feature)->TemporaryVisProperties();
    // Searches for the exact pair, unlike Look: a temporary colour set on one geometry does not
    // hide the lasting colour of another.
    const auto found = temporary.find({type, geometry});
    if (found == temporary.end())
        return lasting->GetPropertiesAtt(oValues, type, geometry);
    oValues = found->second;
    return S_OK;
}

HRESULT VEKRejExternalServices::GetGeometricalRep(const VEKISpecObject_var& feature, VEKRef<VEK3DRep>& oRep)
{
    VEKKvo3DGeometricalElement* element = VEKKvo3DGeometricalElement::Of(feature);
    if (!element)
        return E_FAIL;
    VEKWeak<VEK3DRep>& known = LiveRepLink::Of(*element).rep;
    // The caller's reference must own a new drawing before the weak link records it; held by the
    // link alone, it would be destroyed at once. While somebody holds the drawing, later calls
    // share it.
    oRep = known ? VEKShare(known.Get()) : VEKRef<VEK3DRep>(VEKMake<LiveRep>(*element));
    known = oRep.Get();
    return S_OK;
}
