// The datum mode of a feature command: the result stays, and the feature that computed it goes.

#include <quorlith/commands/VEKSurfacicUIStateCommand.h>

#include "FeatureQueries.h"

#include <foundation/VEKError.h>
#include <model/VEKICutAndPastable.h>
#include <model/VEKIDescendants.h>
#include <model/VEKISpecScan.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <shape/VEKIGraphicProperties.h>
#include <shape/VEKIKFLDatum.h>
#include <shape/VEKIKFLFactory.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKIZEBNotifier.h>
#include <shape/VEKKvoTopoServices.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejShapeBodyServices.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKTopData.h>

#include <new>

using namespace FeatureQueries;

/// What is left to do once the sources are gone, noted while they can still be asked.
struct VEKSurfacicUIStateCommand::DatumWork
{
    // Pairs a main input with the datum that is to take its place once the source is gone.
    struct Replacement
    {
        VEKISpecObject_var input;
        VEKISpecObject_var datum;
    };

    std::vector<Replacement> replacements;
    Features inputsToHide;
};

namespace {

constexpr const char* InconsistentDatumMode = "Erreur dans la gestion du mode datum";
constexpr int NoKeepModeKnown = 4;

/// A copy of a datum's result, with the names of its cells.
struct CopiedResult
{
    VEKRef<VEKBody> body;
    VEKRawCollint keys;
    VEKListValVEKUnicodeString names;
};

// Copies body, keys and names, so the result outlives the datum it came from. Without a scope or
// topological data the body stays null, which callers must test before using the rest.
CopiedResult CopyResult(const VEKISpecObject_var& datum, const VEKTopData* topData)
{
    CopiedResult copy;
    const VEKIKvoScopeAccess_var scope = datum;
    if (!scope || !topData)
        return copy;
    VEKRawCollint keys;
    // Two sets of keys are in play: the initiating ones are given to the duplication, which fills
    // copy.keys for the new body.
    VEKKvoGNServices::GetInitiatingScopeKey(scope->GetScope(), keys, copy.names);
    copy.body = VEKKvoTopoServices::DuplicateBody(VEKPyvUtilitiesBody::GetFirstBody(datum), keys,
                                                  VEKPyvUtilitiesBody::GetGeoFactory(datum), copy.keys,
                                                  topData->GetSoftwareConfiguration());
    return copy;
}

VEKISpecObject_var CreateEmptyDatum(VEKGeometryType type)
{
    const VEKIKFLFactory_var factory = VEKGuiBasicUtilitiesServices::GetCurrentKFLFactory();
    if (!factory)
        return nullptr;
    switch (type) {
    case VEKCurveGeometry: return factory->CreateCurveDatum();
    case VEKSurfaceGeometry: return factory->CreateSurfaceDatum();
    case VEKVolumeGeometry: return factory->CreateVolumeDatum();
    // Other geometry types give null, which SubstituteDatum treats like a failed creation.
    default: return nullptr;
    }
}

/// Both answer the feature that holds the geometry now, or nothing when the old datum is as it was.
VEKISpecObject_var RefillDatum(const VEKISpecObject_var& datum, const CopiedResult& result)
{
    const VEKIKvoScopeAccess_var scope = datum;
    if (!scope)
        return nullptr;
    scope->Reset();
    return SUCCEEDED(scope->SetResult(result.keys, result.names, result.body)) ? datum : nullptr;
}

// Builds a datum of the new type in place of the old one. It is filled before the old datum is
// touched, so a failure costs only the substitute.
VEKISpecObject_var SubstituteDatum(const VEKISpecObject_var& oldDatum, VEKGeometryType type, const CopiedResult& result)
{
    VEKISpecObject_var substitute = CreateEmptyDatum(type);
    const VEKIKvoScopeAccess_var scope = substitute;
    if (!scope || FAILED(scope->SetBody(result.body))) {
        VEKPyvUtilitiesServices::Remove(substitute);
        return nullptr;
    }
    // The order matters: the position can be asked only while the old datum is in the tree, and
    // references must be moved to the substitute before the old one is removed.
    if (const VEKIDescendants_var father = oldDatum->GetFather())
        father->AddChildAtPosition(substitute, father->GetPosition(oldDatum));
    VEKPyvUtilitiesServices::Replace(oldDatum, substitute);
    VEKPyvUtilitiesServices::Remove(oldDatum);
    return substitute;
}

void CutFromContainer(const VEKISpecObject_var& feature)
{
    const VEKICutAndPastable_var container = IsAlive(feature) ? feature->GetFeatContainer() : nullptr;
    if (!container)
        return;
    VEKListValVEKBaseUnknown_var extracted;
    // What is removed is the extracted set and not just the feature handed in, so the container
    // decides what leaves with it.
    container->Extract({feature.GetImpl()}, extracted);
    container->Remove(extracted);
}

void CopyContextualFlag(const VEKIVopContextualManager_var& source, const VEKListValVEKISpecObject_var& datums)
{
    VEKBoolean flag = VEKFalse;
    if (!source || FAILED(source->GetContextualFlag(flag)))
        return;
    for (const VEKIVopContextualManager_var datum : datums)
        if (datum)
            datum->SetContextualFlag(flag);
}

bool IsShown(const VEKIGraphicProperties_var& feature)
{
    // A feature without graphic properties counts as shown, which keeps it out of the list of
    // hidden inputs in RetireSource.
    return !feature || feature->IsShown();
}

// True when exactly one feature points to this one and its father is a tool. FinalizeDatum then
// removes the input rather than hiding it.
bool IsHeldOnlyByItsTool(const VEKISpecObject_var& feature)
{
    const VEKISpecScan_var scan = feature;
    return scan && scan->GetPointingFeatures().Size() == 1 && IsOfType(feature->GetFather(), VEKShapeType::Tool);
}

} // namespace

// This default places nothing. FinalizeDatum does not read the answer, so E_FAIL does not stop the
// datums from being finalized.
HRESULT VEKSurfacicUIStateCommand::InsertInCurrentContext(const VEKISpecObject_var&, const VEKISpecObject_var&, int)
{
    return E_FAIL;
}

// Makes datums from the feature and remembers it as a source to be retired later. S_FALSE means
// that nothing was converted; since SUCCEEDED accepts S_FALSE, callers have to compare with S_OK.
HRESULT VEKSurfacicUIStateCommand::ConvertToDatum(const VEKISpecObject_var& feature)
{
    ResetTemporaryProperties();
    const VEKIKFLDatum_var maker = feature;
    if (!maker)
        return S_FALSE;
    // The non-throwing form returns null when memory runs out, which the next test reports.
    if (!_datums)
        _datums.reset(new (std::nothrow) Features);
    if (!_datums) {
        VEKSysLogAbend("erreur alloc memoire");
        return E_FAIL;
    }

    // Marks where this call's datums begin, for the rollback. With 2 datums before and 2 added by
    // a failing call, positions 4 and 3 are removed and the first two stay.
    const int countBefore = _datums->Size();
    if (FAILED(maker->CreateDatums(*_datums, true))) {
        for (; _datums->Size() > countBefore; _datums->RemovePosition(_datums->Size()))
            VEKPyvUtilitiesServices::Remove(_datums->Last());
        if (_datums->IsEmpty())
            _datums.reset();
        return S_FALSE;
    }

    _sourceGeometryTypes.Append(VEKPyvUtilitiesBody::GetGeometryType(feature));
    // Reached only after a successful creation, so a failed conversion leaves no source to retire.
    if (!_sources)
        _sources = std::make_unique<Features>();
    _sources->Append(feature);
    return S_OK;
}

HRESULT VEKSurfacicUIStateCommand::CreationDatumJournaling(const VEKISpecObject_var&, int)
{
    const VEKISpecObject_var feature = GiveMyFeature();
    const VEKIKFLDatum_var maker = feature;
    return maker && !IsMultiSelection(feature) ? maker->JournalDatums(_datums.get()) : E_FAIL;
}

HRESULT VEKSurfacicUIStateCommand::GetListDatumSpecs(VEKListValVEKISpecObject_var*& oDatums)
{
    // The list stays owned by the command, and the pointer is null as long as no datum has been
    // made.
    oDatums = _datums.get();
    return S_OK;
}

// Ends the datum mode in a fixed order: retire the sources, insert the datums, pick the current
// feature, then carry out the noted replacements and hide the remaining inputs. On return,
// ioFeature is the first datum, or unchanged if there is none.
HRESULT VEKSurfacicUIStateCommand::FinalizeDatum(VEKISpecObject_var& ioFeature)
{
    if (!_datums)
        return S_OK;
    if (_datums->IsEmpty())
        VEKSysLogAbend(InconsistentDatumMode);

    DatumWork work;
    const VEKISpecObject_var feature = ioFeature;
    // Comes first because the father and the keep modes can be read only while the sources exist.
    // The father found is the context for the insertions below.
    const VEKISpecObject_var context = RetireSources(feature, work);
    // By position: an override may add to the list.
    for (int position = 1; position <= _datums->Size(); ++position)
        InsertInCurrentContext(VEKISpecObject_var((*_datums)[position]), context, 1);
    // During a repetition the multi-selection is still needed; RemoveOriginalFeatAfterRepetition
    // removes it later.
    if (const VEKIKFLMultiSel_var multiSelection = feature; multiSelection && !_repeats) {
        std::ranges::for_each(multiSelection->GetElements(), &VEKPyvUtilitiesServices::Remove);
        VEKPyvUtilitiesServices::Remove(feature);
    }

    if (!_datums->IsEmpty())
        ioFeature = (*_datums)[1];
    // Goes backwards and stops at the first success. With three datums of which the third is
    // outside any shape body, the second becomes current.
    for (int position = _datums->Size(); position >= 1; --position)
        if (MakeCurrentInShapeBody((*_datums)[position]))
            break;

    for (const auto& [input, datum] : work.replacements)
        ReplaceByDatum(input, datum);
    for (const VEKISpecObject_var& input : work.inputsToHide) {
        if (IsHeldOnlyByItsTool(input))
            VEKPyvUtilitiesServices::Remove(input);
        else
            VEKKFLUINoShow(input, HideUnlessMainInput);
    }
    return S_OK;
}

/// Answers the father under which the datums belong.
VEKISpecObject_var VEKSurfacicUIStateCommand::RetireSources(const VEKISpecObject_var& feature, DatumWork& work)
{
    if (!_sources)
        return nullptr;
    if (_sources->IsEmpty())
        VEKSysLogAbend(InconsistentDatumMode);

    const VEKISpecObject_var firstSource = _sources->IsEmpty() ? nullptr : (*_sources)[1];
    // For a multi-selection it is the grouping feature that has a place in the tree, so its father
    // counts and not that of the first member.
    const VEKISpecObject_var placed = IsMultiSelection(feature) ? feature : firstSource;
    VEKISpecObject_var context = placed ? placed->GetFather() : nullptr;
    if (context) {
        const DescriptionInEffect inEffect(*this);
        CopyContextualFlag(firstSource, *_datums);
        for (int position = 1; position <= _sources->Size(); ++position) {
            // Planning has to precede retiring for each position, because it asks the source for
            // its keep mode and inputs, and retiring may cut it from its container.
            PlanReplacement(position, work);
            RetireSource((*_sources)[position]);
        }
    }
    // A repetition keeps the list, as the sources have not been cut yet and are looked up there on
    // resumption.
    if (!_repeats)
        _sources->RemoveAll();
    return context;
}

/// Without keep, a datum takes the place of the main input of the feature that it was made from.
void VEKSurfacicUIStateCommand::PlanReplacement(int position, DatumWork& work) const
{
    const VEKISpecObject_var& source = (*_sources)[position];
    // Sources and datums are paired by position, which makes sense only for lists of equal length:
    // 2 sources that gave 3 datums lead to no replacement.
    if (KeepModeOf(source, NoKeepModeKnown) != VEKIKFLFeatureType::NoKeep || _sources->Size() != _datums->Size() ||
        !(Modifies(source) || ModifiesInPlace(source)))
        return;

    const VEKISpecObject_var mainInput = MainInputOf(source);
    for (const VEKISpecObject_var& input : ListModifiedFeatures(source))
        if (input != mainInput && IsDatum(input))
            work.inputsToHide.Append(input);
    // The datum must have the same dimension as the input it replaces; a curve does not take the
    // place of a surface.
    if (VEKPyvUtilitiesBody::GetHigherDimFromSpec(mainInput) == VEKPyvUtilitiesBody::GetHigherDimFromSpec(source))
        work.replacements.push_back({mainInput, (*_datums)[position]});
}

void VEKSurfacicUIStateCommand::RetireSource(const VEKISpecObject_var& source)
{
    if (!source)
        return;
    // Noted before the cut, since afterwards there is no telling which inputs had been hidden.
    Features hiddenInputs = ListModifiedFeatures(source);
    hiddenInputs.RemoveIf(&IsShown);
    // The automatic name can pass to the datum only when there is a single one to receive it.
    if (_datums->Size() == 1)
        VEKUjoSwapAutoNaming(source.GetImpl(), (*_datums)[1].GetImpl());
    if (!_repeats)
        CutFromContainer(source);

    // Removing a feature may show its inputs again, although the datum has taken its place.
    for (const VEKISpecObject_var& input : hiddenInputs) {
        if (!IsShown(input))
            continue;
        VEKIGraphicProperties_var(input)->SetShown(0);
        if (const VEKIZEBNotifier_var notifier = input)
            notifier->NotifyVisibility(WithChildren);
    }
}

// Answers whether the feature was made current, so that FinalizeDatum can stop its search at the
// first datum that lies in a shape body.
bool VEKSurfacicUIStateCommand::MakeCurrentInShapeBody(const VEKISpecObject_var& feature)
{
    if (!VEKRejShapeBodyServices::BelongsToShapeBody(feature))
        return false;
    SetCurrentFeature(feature);
    return true;
}

void VEKSurfacicUIStateCommand::ReplaceByDatum(const VEKISpecObject_var& replaced, const VEKISpecObject_var& datum)
{
    if (!IsAlive(replaced) || !IsAlive(datum) || !VEKIKvo3DBehavior_var(replaced))
        return;
    // A computed input has its references moved to the datum, outside a shape body only if the
    // preferences ask for it. An input that is itself a datum takes over the new geometry instead,
    // and the new datum is then superfluous.
    if (!IsDatum(replaced)) {
        if (IsFeatureInShapeBody(replaced) || PrefersReplacing(Preferences()))
            VEKPyvUtilitiesServices::Replace(replaced, datum);
    } else if (TakeGeometryOver(replaced, datum)) {
        VEKPyvUtilitiesServices::Remove(datum);
    }
}

/// When it answers false, both datums are as they were.
bool VEKSurfacicUIStateCommand::TakeGeometryOver(const VEKISpecObject_var& oldDatum, const VEKISpecObject_var& newDatum)
{
    const CopiedResult result = CopyResult(newDatum, _topData.get());
    if (!result.body)
        return false;

    const VEKGeometryType type = VEKPyvUtilitiesBody::GetGeometryType(newDatum);
    // With equal types the old datum keeps its identity and gets new content; a curve that becomes
    // a surface needs another feature.
    const VEKISpecObject_var holder = VEKPyvUtilitiesBody::GetGeometryType(oldDatum) == type
                                          ? RefillDatum(oldDatum, result)
                                          : SubstituteDatum(oldDatum, type, result);
    if (!holder)
        return false;
    // The old datum is the one looked up, even when a substitute holds the geometry, because the
    // list was filled before the exchange.
    if (!_inputsHiddenBeforeOK.Contains(oldDatum))
        VEKKFLUIShow(holder);
    // Marked as out of date so that the update that follows has something to do.
    holder->SetUpToDate(false);
    VEKPyvUtilitiesServices::Update(holder);
    MakeCurrentInShapeBody(holder);
    return true;
}

// Does the removal that RetireSource and FinalizeDatum skip while the command repeats. Emptying
// the list makes a further call harmless to the sources.
HRESULT VEKSurfacicUIStateCommand::RemoveOriginalFeatAfterRepetition()
{
    if (!_sources)
        return S_OK;
    const VEKISpecObject_var feature = GiveMyFeature();
    std::ranges::for_each(*_sources, &CutFromContainer);
    if (IsMultiSelection(feature))
        VEKPyvUtilitiesServices::Remove(feature);
    _sources->RemoveAll();
    return S_OK;
}
