#pragma once

#include <model/VEKIContainer.h>

/// The side of a container that opens start-up catalogs.
class VEK_API VEKICatalogManager : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKICatalogManager, VEKBaseUnknown);

    /// One start-up for each type of the catalog. Empty for a catalog in which no type is declared.
    virtual VEKIContainer_var GetCatalogContainer(const VEKUnicodeString& catalog) = 0;
};

using VEKICatalogManager_var = VEKVar<VEKICatalogManager>;
