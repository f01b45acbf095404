#pragma once

#include <foundation/Handles.h>

class VEKCmdContainer;
VEK_DECLARE_HANDLE(VEKIQONConceptSteadyFormingWorkbenchServices);

/// Gives a workbench the commands of concept modelling. Variants 0 and 1 get them all, any other only the basic ones.
class VEK_API VEKIQONConceptSteadyFormingWorkbenchServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIQONConceptSteadyFormingWorkbenchServices, VEKBaseUnknown);

    virtual HRESULT CreateConceptHeaders(void* iArgument, int iVariant) = 0;
    /// Adds the toolbar to the caller's container.
    virtual HRESULT CreateConceptToolbar(void* iUnused, VEKCmdContainer** ioContainer, int iVariant) = 0;
};
