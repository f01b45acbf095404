// How a result becomes a datum, and how a datum is given another.

#include <foundation/VEKDictionary.h>
#include <shape/VEKIIsolate.h>
#include <shape/VEKIKFLDatum.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIKvoScopeAccess.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKKvoTopoServices.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKShapeTypes.h>
#include <shape/VEKYekJournaling.h>
#include <topology/VEKBodyBuilder.h>

#include <array>

namespace {

using Element = VEKKvo3DGeometricalElement;

// Indexed by the highest dimension in a body, so the order is fixed: a body with faces but no
// volume has dimension 2 and becomes a surface datum.
constexpr std::array DatumTypeByDimension{VEKShapeType::PointDatum, VEKShapeType::CurveDatum,
                                          VEKShapeType::SurfaceDatum, VEKShapeType::VolumeDatum};
constexpr const char* ScopeKeys = "ScopeKeys";
constexpr const char* ScopeNames = "ScopeNames";

class DatumMaker : public VEKExtension<VEKIKFLDatum, Element>
{
public:
    // Appends to ioDatums and does not clear it. The sources are all checked before the first
    // datum is made, so E_FAIL leaves the list as it was. With onePerPiece, a body of three
    // domains gives three datums; without it, one.
    HRESULT CreateDatums(VEKListValVEKISpecObject_var& ioDatums, bool onePerPiece) override
    {
        const VEKIKFLMultiSel_var multiSelection = &Impl();
        const VEKListValVEKISpecObject_var sources =
            multiSelection ? multiSelection->GetElements() : VEKListValVEKISpecObject_var{&Impl()};
        // The test for an empty list is needed because all_of accepts one, as a multi-selection
        // without elements would give.
        if (sources.IsEmpty() || !std::ranges::all_of(sources, &HasResult))
            return E_FAIL;
        for (const VEKISpecObject_var& source : sources) {
            const VEKBody& body = *Element::Of(source)->GetBody();
            if (!onePerPiece || body.GetNbDomains() == 1)
                ioDatums.Append(MakeDatum(body));
            else
                for (const VEKRef<VEKDomain>& piece : body.GetDomains())
                    ioDatums.Append(MakeDatum(*VEKBodyBuilder::FromDomain(*piece)));
        }
        return S_OK;
    }

    HRESULT JournalDatums(const VEKListValVEKISpecObject_var* datums) override
    {
        if (!datums)
            return E_FAIL;
        for (const VEKISpecObject_var& datum : *datums)
            VEKYekJournaling::Write("Datum " + datum->GetName() + " from " + Impl().GetName());
        return S_OK;
    }

private:
    // CreateDatums dereferences the element and its body without a further test and relies on this
    // one. A source that awaits an update is refused too, so no datum is made from an outdated
    // result.
    static bool HasResult(const VEKISpecObject_var& feature)
    {
        const Element* element = Element::Of(feature);
        return element && element->IsUpToDate() && element->GetBody() && element->GetBody()->GetNbDomains() > 0;
    }

    VEKISpecObject_var MakeDatum(const VEKBody& body) const
    {
        const auto dimension = static_cast<std::size_t>(body.GetHighestDimension());
        VEKISpecObject_var datum = Impl().GetFeatContainer()->CreateFeature(DatumTypeByDimension.at(dimension));
        // The datum gets a duplicate, so it does not share the source's body.
        Element::SetResult(*VEKSpecObject::Of(datum), body.Duplicate(nullptr));
        datum->Update();
        return datum;
    }
};

class Isolation : public VEKExtension<VEKIIsolate, Element>
{
public:
    HRESULT Isolate() override
    {
        // Tested before any change: the present body is what the feature keeps once its inputs are
        // unset.
        if (!Impl().GetBody())
            return E_FAIL;
        // Listed before the attributes are unset, because RemoveBRep is still to be called on the
        // former inputs.
        const VEKListValVEKISpecObject_var inputs = Impl().GetInputs();
        Impl().Attributes().SetBoolean(VEKShapeAttr::Datum, true);
        for (const VEKAttrDefinition& attribute : Impl().GetStartUp().attributes)
            if (attribute.kind == VEKAttrSpecObject)
                Impl().Unset(attribute.name);
        for (const VEKISpecObject_var& input : inputs)
            VEKPyvUtilitiesServices::RemoveBRep(input);
        return VEKPyvUtilitiesServices::Update(&Impl());
    }
};

class ScopeAccess : public VEKExtension<VEKIKvoScopeAccess, Element>
{
public:
    // Gives the stored pairs in their order, then the feature's own stamp and name if it has a
    // body. Two stored pairs and a body make three entries, with the feature last. Keys and names
    // stay parallel.
    VEKKvoScope GetScope() const override
    {
        const VEKISpecAttrAccess& attributes = Impl().Attributes();
        VEKKvoScope scope;
        for (int i = 1; i <= attributes.GetListSize(ScopeKeys); ++i) {
            scope.keys.Append(attributes.GetInteger(ScopeKeys, i));
            scope.names.Append(attributes.GetString(ScopeNames, i));
        }
        if (Impl().GetBody()) {
            scope.keys.Append(Impl().GetUpdateStamp());
            scope.names.Append(Impl().GetName());
        }
        return scope;
    }

    void Reset() override
    {
        // The two lists go together with the result, so no scope is left that describes a body no
        // longer there.
        for (const char* attribute : {VEKShapeAttr::Result, ScopeKeys, ScopeNames})
            Impl().Unset(attribute);
    }

    HRESULT SetResult(const VEKRawCollint& keys, const VEKListValVEKUnicodeString& names,
                      const VEKRef<VEKBody>& body) override
    {
        // The sizes are compared first, so lists that do not match leave the result untouched. The
        // scope is written only after SetBody has accepted the body.
        if (keys.Size() != names.Size() || FAILED(SetBody(body)))
            return E_FAIL;
        Impl().AddAttribute(ScopeKeys, VEKAttrList, VEKAttrInteger);
        Impl().AddAttribute(ScopeNames, VEKAttrList, VEKAttrString);
        for (int i = 1; i <= keys.Size(); ++i) {
            Impl().Attributes().SetInteger(ScopeKeys, keys[i]);
            Impl().Attributes().SetString(ScopeNames, names[i]);
        }
        return S_OK;
    }

    // Replaces the result alone and leaves the stored scope as it is. A null body or a removed
    // feature is refused.
    HRESULT SetBody(const VEKRef<VEKBody>& body) override
    {
        if (!body || Impl().IsRemoved())
            return E_FAIL;
        Element::SetResult(Impl(), body);
        return S_OK;
    }
};

VEK_EXTEND(DatumMaker, VEKShapeType::Geom);
VEK_EXTEND(Isolation, VEKShapeType::Geom);
VEK_EXTEND(ScopeAccess, VEKShapeType::GeometricalElement);

} // namespace

// The initiating pair is the first one, as GetScope puts the feature's own pair last. Keys 7 and 9
// give only 7, with the first name. On failure both outputs keep their old values.
HRESULT VEKKvoGNServices::GetInitiatingScopeKey(const VEKKvoScope& scope, VEKRawCollint& oKeys,
                                                VEKListValVEKUnicodeString& oNames)
{
    if (scope.keys.IsEmpty() || scope.names.IsEmpty())
        return E_FAIL;
    oKeys = {scope.keys[1]};
    oNames = {scope.names[1]};
    return S_OK;
}

VEKRef<VEKBody> VEKKvoTopoServices::DuplicateBody(const VEKBody* body, const VEKRawCollint& keys,
                                                  VEKGeoFactory* factory, VEKRawCollint& oKeys,
                                                  const VEKSoftwareConfiguration* configuration)
{
    // The body, the factory and the configuration must all be given; otherwise oKeys is not
    // written.
    if (!body || !factory || !configuration)
        return nullptr;
    oKeys = keys;
    return body->Duplicate(factory);
}
