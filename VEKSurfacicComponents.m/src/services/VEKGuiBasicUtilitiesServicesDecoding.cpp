// The decoding of a multi-selection into features and their supports.

#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>

#include <quorlith/agents/VEKKFLUIFeatureAgent.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIMechanicalTool.h>
#include <shape/VEKPyvUtilitiesBody.h>

namespace {

enum Kind
{
    SubElementKind = 0,
    VolumeKind = 1,
    BodyKind = 2,
};

constexpr int NoDimension = -1;
constexpr int VolumeDimension = 3;

bool IsGridPoint(const VEKISpecObject_var& feature)
{
    return VEKIKvo3DBehavior_var(feature) &&
           (feature->IsSubTypeOf("KFLGridTranslate") || feature->IsSubTypeOf("KFLGridPoint"));
}

/// Writes into the caller's lists as it goes.
struct Decoder
{
    VEKListValVEKISpecObject_var& features;
    VEKListValVEKISpecObject_var& supports;
    VEKBoolean& isDefault;
    VEKRawCollint& kinds;
    const VEKISpecObject_var& reference;

    /// From the leaf up. False for a B-rep feature without a support.
    bool Decode(const VEKPathElement& path)
    {
        int dimension = NoDimension;
        for (int position = path.GetSize() - 1; position >= 0; --position) {
            const VEKISpecObject_var feature = path[position];
            if (const VEKIKvoBRep_var brep = feature) {
                if (!brep->GetSupport())
                    return false;
                Take(feature, brep->GetSupport(), SubElementKind);
                dimension = std::max(dimension, VEKPyvUtilitiesBody::GetHigherDimFromSpec(feature));
            } else if (feature && (dimension == NoDimension || dimension >= VolumeDimension)) {
                DecodeWhole(feature);
            }
        }
        return true;
    }

    void DecodeWhole(const VEKISpecObject_var& feature)
    {
        if (VEKIKvoTriDimResult_var(feature)) {
            Take(feature, nullptr, VolumeKind);
        } else if (VEKIBasicTool_var(feature)) {
            if (kinds.IsEmpty() && !isDefault && IsUsableBody(feature))
                Take(feature, nullptr, BodyKind);
        } else if (IsGridPoint(feature)) {
            Append(feature, nullptr);
        }
    }

    /// A feature cannot take the body that it lies in.
    bool IsUsableBody(const VEKIMechanicalTool_var& body) const
    {
        if (!body)
            return false;
        const VEKISpecObject_var part = VEKGuiBasicUtilitiesServices::GetCurrentPart();
        for (VEKISpecObject_var above = reference ? reference->GetFather() : nullptr; above && above != part;
             above = above->GetFather())
            if (above == body)
                return false;
        return static_cast<bool>(body->GetResult());
    }

    void Take(const VEKISpecObject_var& feature, const VEKISpecObject_var& support, Kind kind)
    {
        Append(feature, support);
        isDefault = VEKFalse;
        kinds.Append(kind);
    }

    void Append(const VEKISpecObject_var& feature, const VEKISpecObject_var& support)
    {
        features.Append(feature);
        supports.Append(support);
    }
};

std::vector<VEKRef<VEKBaseUnknown>> SelectionOf(VEKKFLUIFeatureAgent& featureAgent,
                                                const VEKPathElementAgent& pathAgent)
{
    if ((featureAgent.GetBehavior() & VEKAgentTakesMany) == 0)
        return {VEKShare(pathAgent.GetValue())};
    const VEKSO* values = featureAgent.GetListOfValues();
    return values ? values->GetElements() : std::vector<VEKRef<VEKBaseUnknown>>();
}

} // namespace

HRESULT VEKGuiBasicUtilitiesServices::VEKKFLDecodeBrepPourMultiSel(
    VEKKFLUIFeatureAgent* featureAgent, VEKPathElementAgent* pathAgent, VEKListValVEKISpecObject_var& oFeatures,
    VEKListValVEKISpecObject_var& oSupports, const VEKISpecObject_var& defaultFeature,
    const VEKISpecObject_var& defaultSupport, VEKBoolean& ioIsDefault, VEKRawCollint& ioKinds,
    const VEKISpecObject_var& reference)
{
    if (!featureAgent || !pathAgent)
        return E_FAIL;
    oFeatures.RemoveAll();
    oSupports.RemoveAll();

    Decoder decoder{oFeatures, oSupports, ioIsDefault, ioKinds, reference};
    for (const VEKRef<VEKBaseUnknown>& selected : SelectionOf(*featureAgent, *pathAgent))
        if (const auto* path = VEKQuery<VEKPathElement>(selected.Get()); path && !decoder.Decode(*path))
            return E_FAIL;

    if (oFeatures.IsEmpty() && VEKIKvoBRep_var(defaultFeature))
        decoder.Append(defaultFeature, defaultSupport);
    ioKinds.RemoveAll();
    return S_OK;
}
