/*
 * Answers the tree's questions about a geometry feature's node: its icon, the mask drawn over it,
 * whether it is up to date, whether it is the part's current feature, and three small fields
 * packed into one model integer. The mask comes from a chain of tests in falling priority, with
 * inactive and unresolved first and the keep mode last. Answers are worked out from the feature at
 * each call, and just the switch for keep masks is fixed at load. Looking for a keep mask may
 * briefly reactivate the feature, which is put back before the call returns.
 */
#include <foundation/VEKScopeExit.h>
#include <model/VEKDocument.h>
#include <model/VEKIIcon.h>
#include <model/VEKILinkableObject.h>
#include <model/VEKIUpdateError.h>
#include <shape/VEKEMechFeatVisuGraph.h>
#include <shape/VEKExternalLinkObject.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKFLAssemble.h>
#include <shape/VEKIKFLDeactivateJWB.h>
#include <shape/VEKIKFLExtractMulti.h>
#include <shape/VEKIKFLExtractSolide.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLPlane.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIMechanicalImportInternal.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKMecModServices.h>
#include <shape/VEKPyvInputDescriptionSwitch.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKYekEnvValueManager.h>
#include <shell/VEKIVisuGraph.h>

/// The look of a geometry feature's node in the tree. The `int` that each operation answers is fixed by the tree's
/// protocol and says nothing of success.
class VEKKFLGeomVisuGraph : public VEKEMechFeatVisuGraph
{
    VEK_DECLARE_CLASS(VEKKFLGeomVisuGraph);

    virtual int GetIconName(VEKUnicodeString& oIcon);
    virtual int GetMaskName(VEKUnicodeString& oMask);
    virtual int GetSpecFlag(int& oUpToDate);
    virtual int IsPartMarkedFeature(int& oMarked);
    virtual int GetModelIntegerField(int field, int& oValue);
    virtual int SetModelIntegerField(int field, int value);

private:
    VEKISpecObject_var Feature() const { return GetImpl(); }
};

VEK_IMPLEMENT_CLASS(VEKKFLGeomVisuGraph, VEKMetaKind::TieExtension, VEKBaseUnknown, "KFLGeom");
VEK_REGISTER_TIE(VEKIVisuGraph, VEKKFLGeomVisuGraph);

namespace {

// Read at load, and never again.
const bool showsKeepMasks = VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_WBQ_KEEP_NOKEEP_MASK");

// The model integer holds three fields of four bits.
constexpr int FieldCount = 3;
constexpr int FieldWidth = 4;
constexpr unsigned FieldBits = 0xF;
constexpr int DefaultModelInteger = 1;

bool IsField(int field)
{
    return field >= 0 && field < FieldCount;
}

// When the read fails, the integer is taken as 1, so field 0 reads 1 and fields 1 and 2 read 0.
// The setter starts from the same value, so a first write to one field also stores these defaults
// for the others.
unsigned ModelIntegerOf(const VEKISpecObject_var& feature)
{
    int value = 0;
    return static_cast<unsigned>(
        SUCCEEDED(VEKPyvUtilitiesServices::GetVisuGraphModelInteger(feature, value)) ? value : DefaultModelInteger);
}

// True just when the status was read and is clean. With no document, or with a failed query, the
// feature counts as not clean and a write may go ahead.
bool IsInCleanDocument(const VEKILinkableObject_var& feature)
{
    const VEKDocument* document = feature ? feature->GetDocument() : nullptr;
    VEKIbzDocDirtyStatus status = VEKIbzDocModified;
    return document && SUCCEEDED(VEKGetDocumentDirtyStatus(document, status)) && status == VEKIbzDocClean;
}

// A feature whose activation status cannot be read counts as active.
bool IsInactive(const VEKISpecObject_var& feature)
{
    int active = 1;
    return SUCCEEDED(VEKMecModServices::ActivationStatus(feature, active)) && active == 0;
}

bool IsUnresolved(const VEKIUpdateError_var& feature)
{
    return feature && feature->HasError();
}

void MaskIsolation(const VEKIKvo3DBehavior_var& feature, VEKUnicodeString& ioMask)
{
    // The test is for exactly S_OK, because S_FALSE would pass SUCCEEDED as well.
    if (feature && feature->IsADatum() == S_OK)
        ioMask = VEKIMechanicalImportInternal_var(feature) ? "I_MaskQUBInternal" : "I_MaskIsolated";
}

// The isolation mask set before this call stays in place when the link hides its mask or has none
// to name.
void MaskLink(const VEKIExternalLink_var& link, VEKUnicodeString& ioMask)
{
    const VEKUnicodeString mask = VEKExternalLinkObject(link).GetAssociatedMask();
    int shown = 0;
    link->IsMaskShown(shown);
    if (shown != 0 && !mask.IsEmpty())
        ioMask = mask;
}

// One sign is enough: a propagation of 1, or at least one federated element. The starting values
// -1 and 0 stand for "not federated" if a query leaves them untouched.
bool IsFederatedAssembly(const VEKIKFLAssemble_var& assembly)
{
    if (!assembly)
        return false;
    int propagation = -1;
    int federatedElements = 0;
    assembly->GetFederationPropagation(propagation);
    assembly->GetFederatedElementsSize(federatedElements);
    return propagation == 1 || federatedElements != 0;
}

bool IsFederatedExtract(const VEKISpecObject_var& feature)
{
    VEKBoolean federated = VEKFalse;
    if (const VEKIKFLExtractMulti_var multiple = feature) {
        VEKListValVEKISpecObject_var elements;
        multiple->GetElements(elements);
        // Positions count from 1. The loop stops at the first federated element, since one is
        // enough to mark the whole extract.
        for (int position = 1; position <= elements.Size() && !federated; ++position)
            multiple->IsFederated(federated, position);
    } else if (const VEKIKFLExtractSolide_var single = feature) {
        single->GetFederation(federated);
    }
    return federated;
}

/// Null unless the keep mode agrees with what the feature does to its inputs.
const char* KeepMaskOf(const VEKISpecObject_var& feature)
{
    const VEKIInputDescription_var description = feature;
    const VEKIKFLFeatureType_var type = feature;
    int kind = 0;
    int keepMode = 0;
    if (!description || FAILED(description->GetFeatureType(kind)) || !type || FAILED(type->GetKeepMode(keepMode)))
        return nullptr;
    // Only two pairings give a mask. A Modification with NoKeep, for instance, fails both tests
    // and gets null.
    if (kind == VEKIInputDescription::Modification && keepMode == VEKIKFLFeatureType::Keep)
        return "I_KFLMaskKeep";
    if (kind == VEKIInputDescription::ModificationInPlace && keepMode == VEKIKFLFeatureType::NoKeep)
        return "I_KFLMaskNoKeep";
    return nullptr;
}

/// The feature is asked afresh, with its keep mode in force, and is left as it was.
void MaskKeepMode(const VEKISpecObject_var& feature, VEKUnicodeString& ioMask)
{
    const VEKIKFLDeactivateJWB_var deactivation = feature;
    // Without the interface the flag is false, so neither `SetDeactivated` call is made through a
    // null handle.
    VEKBoolean deactivated = deactivation ? VEKTrue : VEKFalse;
    if (deactivation)
        deactivation->IsDeactivated(deactivated);
    if (deactivated)
        deactivation->SetDeactivated(VEKFalse);
    VEKPyvInputDescriptionSwitch::ManageInputDescriptionCache(feature, VEKPyvInputDescriptionSwitch::BypassCache);
    // Runs on leaving the function, after the keep mode has been read, and undoes the two steps in
    // reverse order: first the cache, then the deactivation. It captures by reference, so the
    // variables it uses must be declared before it.
    const VEKScopeExit restore([&] {
        VEKPyvInputDescriptionSwitch::ManageInputDescriptionCache(feature, VEKPyvInputDescriptionSwitch::ResumeCache);
        if (deactivated)
            deactivation->SetDeactivated(VEKTrue);
    });

    if (const char* mask = KeepMaskOf(feature))
        ioMask = mask;
}

} // namespace

int VEKKFLGeomVisuGraph::GetIconName(VEKUnicodeString& oIcon)
{
    if (const VEKIIcon_var icon = GetImpl())
        icon->GetIconName(oIcon);
    else
        oIcon = "I_TestandTry";
    return 1;
}

// The first two tests return at once. From there on the isolation mask is a base that later tests
// may replace: a datum that is out of date first gets the isolation mask, then I_MaskToUpdate.
// `oMask` should come in empty, because the keep mode is looked at only if it is still empty at
// the end.
int VEKKFLGeomVisuGraph::GetMaskName(VEKUnicodeString& oMask)
{
    const VEKISpecObject_var feature = Feature();
    if (IsInactive(feature)) {
        oMask = "I_MaskInactive";
        return 0;
    }
    if (IsUnresolved(feature)) {
        oMask = "I_MaskUnresolved";
        return 0;
    }

    MaskIsolation(feature, oMask); // Each mask below takes its place.
    // A link ends the chain even if it shows no mask, so an outdated link is not marked
    // I_MaskToUpdate. For other features the listener is added before the state is asked; if
    // adding it fails, the update test is skipped and the federation tests follow.
    if (const VEKIExternalLink_var link = feature)
        MaskLink(link, oMask);
    else if (SUCCEEDED(AddUpdateListener()) && !feature->IsUpToDate())
        oMask = "I_MaskToUpdate";
    else if (IsFederatedAssembly(feature) || IsFederatedExtract(feature))
        oMask = "I_MaskFederated";
    else if (showsKeepMasks && oMask.IsEmpty())
        MaskKeepMode(feature, oMask);
    return 0;
}

int VEKKFLGeomVisuGraph::GetSpecFlag(int& oUpToDate)
{
    oUpToDate = Feature()->IsUpToDate();
    return 1;
}

int VEKKFLGeomVisuGraph::IsPartMarkedFeature(int& oMarked)
{
    oMarked = 0;
    const VEKIPrtContainer_var container = Feature()->GetFeatContainer();
    // Without a container or a part the feature is not the current one, and the 0 set above
    // stands.
    if (const VEKIPrtPart_var part = container ? container->GetPart() : nullptr)
        oMarked = part->GetCurrentFeature() == Feature();
    return 1;
}

int VEKKFLGeomVisuGraph::GetModelIntegerField(int field, int& oValue)
{
    // An explicit plane reads 1 in each of the three fields, whatever is stored.
    if (const VEKIKFLPlane_var plane = GetImpl(); plane && plane->GetPlaneType() == VEKIKFLPlane::Explicit) {
        oValue = IsField(field) ? 1 : 0;
        return 0;
    }
    // With a stored integer of 0x021, field 0 reads 1, field 1 reads 2 and field 2 reads 0. The
    // range test comes first, so an invalid field never reaches the shift.
    oValue = IsField(field) ? static_cast<int>(ModelIntegerOf(Feature()) >> (field * FieldWidth) & FieldBits) : 0;
    return 1;
}

int VEKKFLGeomVisuGraph::SetModelIntegerField(int field, int value)
{
    // Unfolding a node must not make a saved document ask to be saved again.
    if (!IsField(field) || IsInCleanDocument(GetImpl()))
        return 0;
    const int shift = field * FieldWidth;
    // Clears the target field and keeps its neighbours. Writing 3 to field 1 of 0x021 gives a
    // shift of 4, leaves 0x001 and stores 0x031. Only the low four bits of the value are kept, so
    // 18 would be stored as 2.
    const unsigned others = ModelIntegerOf(Feature()) & ~(FieldBits << shift);
    VEKPyvUtilitiesServices::SetVisuGraphModelInteger(
        Feature(), static_cast<int>(others | (static_cast<unsigned>(value) & FieldBits) << shift));
    return 0;
}
