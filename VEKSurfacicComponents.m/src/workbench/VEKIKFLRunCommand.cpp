/*
 * Finds the run command interface for a class id, a feature or the name of a start-up. The lookups
 * by name work from the given container, or the current one if none is given, and return null when
 * they find nothing. Converting between the handle types is what asks an object for the interface.
 */
#include <quorlith/workbench/VEKIKFLRunCommand.h>

#include <foundation/VEKDictionary.h>
#include <model/VEKICatalogManager.h>
#include <model/VEKIContainer.h>
#include <model/VEKISpecObject.h>
#include <model/VEKUjoSUHandler.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <shape/VEKIQONFeatureFactory.h>

VEK_IMPLEMENT_INTERFACE(VEKIKFLRunCommand, VEKBaseUnknown, "{613044B0-E5E0-11D3-84AD-00008633439F}");

namespace {

constexpr const char* ShapeCatalog = "HybridShapeCatalog.feat";

// Searched from top to bottom, and the first catalog with a valid start-up wins, so the order
// decides when a name occurs in several.
constexpr const char* Catalogs[] = {
    ShapeCatalog,
    "AlignmentCatalog.feat",
    "AxisFrameCatalog.feat",
    "SymbolicGroupCatalog.feat",
    "PlyformCatalog.feat",
    "DynamicAnalysisCatalog.feat",
    "SculptFeatureCatalog.feat",
    "ExcavationCatalog.feat",
    "PartFeatureCatalog.feat",
    "PROFILESET.feat",
    "FunctionalCatalog.VEKfct",
    "TessellationCatalog.feat",
    "LatticeCatalog.feat",
    "CrossSectionCatalog.feat",
};

VEKIContainer_var OrCurrent(const VEKIContainer_var& container)
{
    return container ? container : VEKGuiBasicUtilitiesServices::GetCurrentContainer();
}

VEKUnicodeString FindCatalogOf(const VEKUnicodeString& startUpName)
{
    // Compared with S_OK on purpose: that code is zero and would read as false in a plain test.
    for (const char* catalog : Catalogs)
        if (VEKUjoSUHandler(startUpName, {}, catalog).IsValid() == S_OK)
            return catalog;
    return {};
}

} // namespace

VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const GUID& classId)
{
    return VEKCreateInstance<VEKIKFLRunCommand>(classId);
}

VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const VEKISpecObject_var& feature)
{
    return feature;
}

// The empty catalog name makes the next overload search the list of catalogs.
VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const VEKUnicodeString& startUpName,
                                                    const VEKIContainer_var& container)
{
    return GetVEKIKFLRunCommandInterface(startUpName, container, VEKUnicodeString());
}

VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const VEKUnicodeString& startUpName,
                                                    const VEKIContainer_var& container, VEKUnicodeString catalogName)
{
    const VEKIQONFeatureFactory_var factory = OrCurrent(container);
    if (!factory)
        return nullptr;
    // The name was taken by value, so it can be filled in here. It stays empty when no catalog
    // knows the start-up.
    if (catalogName.IsEmpty())
        catalogName = FindCatalogOf(startUpName);
    VEKISpecObject_var startUp;
    factory->GetStartUp(startUpName, catalogName, startUp);
    return startUp;
}

// Searches the shape catalog alone and reports the candidate through startUp. For a listing of A,
// a hole and B, where neither has the interface, the result is null and startUp is B; if A has it,
// the search ends with startUp at A. When no candidate is tried, startUp keeps the caller's value.
VEKIKFLRunCommand_var GetVEKIKFLRunCommandInterface(const char* startUpName, VEKISpecObject_var& startUp,
                                                    const VEKIContainer_var& container)
{
    const VEKICatalogManager_var catalogs = OrCurrent(container);
    const VEKIContainer_var catalog = catalogs ? catalogs->GetCatalogContainer(ShapeCatalog) : nullptr;
    // To a container, an empty type means every type.
    if (!catalog || VEKString(startUpName).IsEmpty())
        return nullptr;

    VEKListValVEKISpecObject_var candidates;
    catalog->ListMembers(startUpName, candidates);
    // A hole in the listing is skipped, so that the caller keeps the last start-up that was really tried.
    for (const VEKISpecObject_var& candidate : candidates) {
        if (!candidate)
            continue;
        startUp = candidate;
        if (VEKIKFLRunCommand_var runCommand = candidate)
            return runCommand;
    }
    return nullptr;
}
