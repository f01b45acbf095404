#pragma once

#include <foundation/Types.h>
#include <quorlith/Export.h>

class VEKPathElement;

/// Decides what a pick inside a concept feature selects.
class QUORLITH_API VEKQONUIPathElementServices
{
public:
    enum VEKSurfPathElementFilterMode : int
    {
        UserFiltersOnly = 0,
        StopAtFunctionalSets = 1 ///< A pick inside a functional set selects the outermost such set.
    };

    VEKQONUIPathElementServices() = default;
    ~VEKQONUIPathElementServices() = default;

    /// Lets every user filter on the path, from the leaf up, replace it. The caller releases `oPath`, which is the
    /// very path given when no filter replaced it; that path is then also the one that gets cut.
    /// Answers E_FAIL when a filter leaves no path.
    static HRESULT FilterPathElement(VEKPathElement* iPath, VEKSurfPathElementFilterMode iMode, VEKPathElement*& oPath);
};
