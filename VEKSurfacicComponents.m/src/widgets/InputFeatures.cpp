/*
 * Answers questions about features by querying the interfaces they implement, and does the list
 * work of the widgets that show them. The predicates build on one another: the tests for inverses
 * serve the tests for edition and for turning round in place. A null or unsuitable feature mostly
 * gives a plain negative answer, since a failed interface query yields a null handle that is
 * tested before use. DistinctLines prepares the line numbers that TakeLines relies on, so they are
 * called in that order.
 */
#include "InputFeatures.h"

#include <foundation/VEKError.h>
#include <model/VEKIBuildPath.h>
#include <model/VEKISpecAttrAccess.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <shape/VEKFiqRestrictedServices.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIKFLAxisExplicit.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLInverse.h>
#include <shape/VEKIKFLInverseLocal.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKKvoBRepServices.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKCurve.h>
#include <topology/VEKPoint.h>
#include <topology/VEKSurface.h>

namespace {

/// The axes up to this number are the model's own.
constexpr int lastFixedAxis = 3;

// The fold stops at the first interface that answers, so the order of the arguments decides how
// many queries are made.
template <class... Interfaces>
bool AnswersAny(const VEKISpecObject_var& feature)
{
    return (VEKQuery<Interfaces>(feature.GetUnknown()) || ...);
}

bool IsLocalInverseOfAnElement(const VEKISpecObject_var& feature)
{
    const VEKIKFLInverseLocal_var localInverse = feature;
    return localInverse && localInverse->GetElement();
}

bool IsTurnedRound(const VEKISpecObject_var& feature)
{
    // A local inverse without an element falls back on the B-rep test; one with an element is
    // judged by its own orientation.
    if (!IsLocalInverseOfAnElement(feature))
        return IsInvertedBRep(feature);
    const VEKIKFLInverse_var inverse = feature;
    return inverse && inverse->GetOrientation() == VEKIKFLInverse::Inverted;
}

bool HasKeepMode(const VEKIKFLFeatureType_var& type)
{
    // Starting from HideInputs makes a feature without a type, or a failed call, count as having
    // no keep mode.
    int mode = VEKIKFLFeatureType::HideInputs;
    return type && SUCCEEDED(type->GetKeepMode(mode)) && mode != VEKIKFLFeatureType::HideInputs;
}

bool IsContextual(const VEKIVopContextualManager_var& manager)
{
    if (!manager)
        return false;
    VEKBoolean flag = false;
    int mode = VEKIVopContextualManager::Standalone;
    manager->GetContextualFlag(flag);
    manager->GetContextualMode(mode);
    return flag || mode == VEKIVopContextualManager::Contextual;
}

/// Yes when the longer list has all of the shorter one, no when they share nothing, and undecided in between.
std::optional<bool> CompareAccesses(VEKListValVEKIBRepAccess_var shorter, VEKListValVEKIBRepAccess_var longer)
{
    // The parameters are taken by value because the shorter list is consumed below. With {a, b}
    // against {a, b, c} nothing is left, so yes; {d} against {a, b} keeps its full size, so no;
    // {a, d} against {a, b} keeps one of two, so undecided.
    if (shorter.Size() > longer.Size())
        std::swap(shorter, longer);
    // Without this test an empty list would look fully contained in the other and give a yes.
    if (shorter.IsEmpty())
        return std::nullopt;
    const int wanted = shorter.Size();
    for (const VEKIBRepAccess_var& access : longer)
        if (access)
            shorter.RemoveValue(access);
    if (shorter.IsEmpty())
        return true;
    return shorter.Size() == wanted ? std::optional(false) : std::nullopt;
}

} // namespace

VEKHSO* CurrentHighlightedSet()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetHSO() : nullptr;
}

VEKRef<VEKPathElement> WorkingPath()
{
    return VEKGuiBasicUtilitiesServices::GetWorkingPathFrmEditor();
}

VEKRef<VEKPathElement> PathOf(const VEKISpecObject_var& feature, const VEKRef<VEKPathElement>& workingPath)
{
    const VEKIBuildPath_var builder = feature;
    return builder && workingPath ? builder->ExtractPathElement(workingPath.Get()) : nullptr;
}

std::optional<int> FindElementDimension(const VEKISpecObject_var& feature)
{
    if (!feature)
        return std::nullopt;
    int dimension = 0;
    VEKFlushErrors([&] { dimension = VEKPyvUtilitiesBody::GetHigherDimFromSpec(feature); });

    // The computed dimension and the interfaces complete each other: a feature whose dimension is
    // not 0, 1 or 2 can still be classed by what it implements. Points are tested first, then
    // curves, then surfaces, so the lowest match wins.
    if (dimension == 0 || AnswersAny<VEKIKvoPoint, VEKIKvoZeroDimResult, VEKPoint>(feature))
        return 0;
    if (dimension == 1 || AnswersAny<VEKIKvoMonoDimResult, VEKCurve>(feature))
        return 1;
    if (dimension == 2 || AnswersAny<VEKIKvoBiDimResult, VEKSurface>(feature))
        return 2;
    return std::nullopt;
}

bool IsInvertedBRep(const VEKISpecObject_var& feature)
{
    return AnswersAny<VEKIKvoBRep>(feature) &&
           VEKKvoBRepServices::GetFeatureBrepInverseMode(feature) == VEKKvoBRepServices::Inverted;
}

bool MayTurnRoundInPlace(const VEKISpecObject_var& feature)
{
    return AnswersAny<VEKIKvoBRep>(feature) || IsLocalInverseOfAnElement(feature);
}

bool IsAboutAnInverse(const VEKNotification* stackNotification)
{
    const auto* request = dynamic_cast<const VEKGuiCommandStackNotification*>(stackNotification);
    if (!request || !request->GetInfo())
        return false;
    const VEKISpecObject_var feature = request->GetInfo()->GetFeature();
    return AnswersAny<VEKIKFLInverseLocal>(feature) || IsInvertedBRep(feature);
}

bool HasEditCommand(const VEKISpecObject_var& feature)
{
    return AnswersAny<VEKIKFLRunCommand>(feature) || IsInvertedBRep(feature);
}

bool IsEditedFromItsField(const VEKISpecObject_var& feature)
{
    return HasKeepMode(feature) || IsTurnedRound(feature) || IsContextual(feature);
}

bool IsLockedAgainstEdition(const VEKISpecObject_var& feature)
{
    const VEKIKFLAxisExplicit_var axis = feature;
    const VEKISpecAttrAccess_var attributes = feature;
    // Axis numbers 1 to 3 are locked and 4 is not, unless the feature carries the NO_MODIFY
    // attribute.
    return (axis && axis->GetAxisNumber() <= lastFixedAxis) || (attributes && attributes->GetAttrKey("NO_MODIFY"));
}

bool IsDatumSketch(const VEKISpecObject_var& feature)
{
    return AnswersAny<VEKISketch>(feature) && VEKFiqRestrictedServices::IsADatum(feature);
}

bool DesignateSameCells(const VEKISpecObject_var& feature, const VEKISpecObject_var& entry)
{
    const VEKIKvoBRep_var featureBRep = feature;
    const VEKIKvoBRep_var entryBRep = entry;
    if (!featureBRep || !entryBRep)
        return false;
    // A decided comparison ends here, whether yes or no. Only the undecided case goes on to ask
    // both features, in both directions, and then also requires the same support.
    if (const std::optional<bool> same = CompareAccesses(featureBRep->GetBReps(), entryBRep->GetBReps()))
        return *same;
    return (entryBRep->IsSameBRep(feature) || featureBRep->IsSameBRep(entry)) &&
           featureBRep->GetSupport() == entryBRep->GetSupport();
}

std::vector<int> DistinctLines(const int* lines, int count, int size)
{
    std::vector<int> distinct;
    if (lines && count > 0)
        std::copy_if(lines, lines + count, std::back_inserter(distinct),
                     [&](int line) { return line >= 0 && line < size; });
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

VEKListValVEKISpecObject_var TakeLines(VEKListValVEKISpecObject_var& features, const std::vector<int>& lines)
{
    VEKListValVEKISpecObject_var taken;
    VEKListValVEKISpecObject_var kept(features.Size());
    for (int line = 0; VEKISpecObject_var & feature : features)
        (std::ranges::binary_search(lines, line++) ? taken : kept).Append(std::move(feature));
    features = std::move(kept);
    return taken;
}
