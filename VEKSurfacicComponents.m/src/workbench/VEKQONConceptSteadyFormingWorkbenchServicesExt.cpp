/*
 * Builds the headers and the toolbar of the concept mode from the same command tables. The variant
 * decides between a basic and a full set, and the starters refer to headers by id, so both methods
 * should be called with the same variant. An environment variable adds the reference element to
 * the full set in both places.
 */
#include <foundation/VEKDictionary.h>
#include <quorlith/workbench/VEKTorvaneCommandHeader.h>
#include <shape/VEKDuxCheckHeader.h>
#include <shape/VEKIQONConceptSteadyFormingWorkbenchServices.h>
#include <shape/VEKYekEnvValueManager.h>
#include <workbench/StarterChain.h>

/// The services of the concept-modelling mode, made by name.
class VEKQONConceptSteadyFormingWorkbenchServicesExt final : public VEKIQONConceptSteadyFormingWorkbenchServices
{
    VEK_DECLARE_CLASS(VEKQONConceptSteadyFormingWorkbenchServicesExt);

    HRESULT CreateConceptHeaders(void* iArgument, int iVariant) override;
    HRESULT CreateConceptToolbar(void* iUnused, VEKCmdContainer** ioContainer, int iVariant) override;
};

VEK_IMPLEMENT_COMPONENT(VEKQONConceptSteadyFormingWorkbenchServicesExt, VEKIQONConceptSteadyFormingWorkbenchServices);
VEK_REGISTER_BOA(VEKIQONConceptSteadyFormingWorkbenchServices, VEKQONConceptSteadyFormingWorkbenchServicesExt);
VEK_REGISTER_COMPONENT(VEKQONConceptSteadyFormingWorkbenchServicesExt);

namespace {

constexpr const char* ConceptSwitch = "VEK_QON_CONCEPT_DESIGN";
constexpr const char* ConceptLibrary = "LibConceptDesignUI";
// Two starters may point at this one header, so its id is kept in a single place.
constexpr const char* SketchListHeader = "VEKRejSketchListHdr";
constexpr int SketchListState = 3;

struct ConceptCommand
{
    StarterRow starter;
    const char* loadName;
    const char* className;
};

constexpr ConceptCommand BasicCommands[] = {
    {{"VEKTorvaneConceptGlobal", "VEKTorvaneConceptGlobalStrategiesHdr"},
     ConceptLibrary,
     "VEKQONUIGlobalStrategiesCmd"},
    {{"VEKTorvaneConceptLocal", "VEKTorvaneConceptLocalStrategiesHdr"}, ConceptLibrary, "VEKQONUILocalStrategiesCmd"},
};
// Kept apart from the table because CreateConceptHeaders also needs its header id for a lookup.
constexpr ConceptCommand DisplayOrientation = {
    {"VEKTorvaneDisplayOrientation01", "VEKTorvaneDisplayOrientationHdr"}, "Quorlith", "VEKQONUIDisplayOrientationCmd"};
constexpr ConceptCommand FullSetCommands[] = {
    DisplayOrientation,
    {{"VEKTorvaneOrient", "VEKTorvaneOrientHdr"}, ConceptLibrary, "VEKKFLUIOrientCmd"},
    {{"VEKTorvaneAdvancedFar", "VEKTorvaneAdvancedFarHdr"}, ConceptLibrary, "VEKKFLUIAdvancedFarCmd"},
    {{"VEKTorvaneConceptAssistant", "VEKTorvaneConceptAssistantHdr"}, ConceptLibrary, "VEKQONUIAssistantCmd"},
};
constexpr ConceptCommand ReferenceElement = {
    {"VEKTorvaneConceptRefElem", "VEKTorvaneConceptRefElemHdr"}, ConceptLibrary, "VEKQONUIConceptRefElemCmd"};

// Variants 0 and 1 give the full set; any other number, negative ones included, gives the basic
// one.
bool IsFullSet(int variant)
{
    return variant == 0 || variant == 1;
}

// The argument pointer goes unchanged to each command header made in one call, so what it points
// at must outlive their use of it.
void CreateHeader(const ConceptCommand& command, void* argument)
{
    new VEKTorvaneCommandHeader(command.starter.header, command.loadName, command.className, argument, VEKFrmAvailable,
                                VEKAvailableEverywhere);
}

// The order of the calls is the order of the chain. Variant 2, for example, ends after global,
// local and parameter analysis; variant 0 goes on with the sketch list, the four full-set commands
// and, if switched on, the reference element.
StarterChain MakeStarters(int variant)
{
    StarterChain starters;
    for (const ConceptCommand& command : BasicCommands)
        starters.AddStarter(command.starter);
    starters.AddStarter({"VEKTorvaneParamAnalysis", SketchListHeader});
    if (!IsFullSet(variant))
        return starters;

    starters.AddStarter({"SketchList", SketchListHeader});
    for (const ConceptCommand& command : FullSetCommands)
        starters.AddStarter(command.starter);
    // Read once, on the first full-set call, and kept for the rest of the session.
    static const bool hasReferenceElement = VEKYekEnvValueManager::IsSurfacicVariableSet(ConceptSwitch);
    if (hasReferenceElement)
        starters.AddStarter(ReferenceElement.starter);
    return starters;
}

} // namespace

HRESULT VEKQONConceptSteadyFormingWorkbenchServicesExt::CreateConceptHeaders(void* iArgument, int iVariant)
{
    for (const ConceptCommand& command : BasicCommands)
        CreateHeader(command, iArgument);
    new VEKDuxCheckHeader(SketchListHeader, SketchListState);
    if (!IsFullSet(iVariant))
        return S_OK;

    // A header with this id may already be listed, and its command is stopped before the new one
    // is made. This has to come before the loop, since afterwards the lookup could find the new
    // header instead.
    if (VEKCommandHeader* earlier = VEKCommandHeader::GetHeaderFromList(DisplayOrientation.starter.header))
        earlier->StopCommand();
    for (const ConceptCommand& command : FullSetCommands)
        CreateHeader(command, iArgument);
    // The same condition as in MakeStarters, so that the reference element's starter has a header
    // to call.
    static const bool hasReferenceElement = VEKYekEnvValueManager::IsSurfacicVariableSet(ConceptSwitch);
    if (hasReferenceElement)
        CreateHeader(ReferenceElement, iArgument);
    return S_OK;
}

HRESULT VEKQONConceptSteadyFormingWorkbenchServicesExt::CreateConceptToolbar(void*, VEKCmdContainer** ioContainer,
                                                                             int iVariant)
{
    // Having no container to fill counts as success, and nothing is built.
    if (!ioContainer || !*ioContainer)
        return S_OK;
    StarterChain toolbar;
    // Built from the inside out: the starters go into TorvaneSteadyForming1, that into
    // SteadyFormingSection, and the section becomes a child of the caller's container.
    toolbar.AddContainer("TorvaneSteadyForming1", MakeStarters(iVariant));
    StarterChain section;
    section.AddContainer("SteadyFormingSection", toolbar);
    (*ioContainer)->AddChild(section.First());
    return S_OK;
}
