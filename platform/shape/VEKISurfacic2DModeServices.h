#pragma once

#include <foundation/VEKDictionary.h>

class VEKCmdAccess;
VEK_DECLARE_HANDLE(VEKISurfacic2DModeServices);

/// Gives a workbench the buttons of the five flat display modes and of the viewpoint lock.
///
/// The starters are chained after the access that `ioAccess` points to, and the pointer moves on to the last new
/// node of that chain. When it pointed to null, the reference on the chain's first node is the caller's.
class VEK_API VEKISurfacic2DModeServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISurfacic2DModeServices, VEKBaseUnknown);

    /// The argument goes to the commands of the five modes.
    virtual HRESULT Create2DModeHeaders(void* iArgument) = 0;
    /// The starters in a container of their own, for a toolbar.
    virtual HRESULT Add2DModeStarters(VEKCmdAccess** ioAccess) = 0;
    /// The starters after a separator, for a menu.
    virtual HRESULT Append2DModeStarters(VEKCmdAccess** ioAccess) = 0;
    /// Brings the buttons and the current viewer back to no mode.
    virtual HRESULT Apply2DModeToViewer() = 0;
};

template <class Class>
class TIE_VEKISurfacic2DModeServices final : public VEKTie<VEKISurfacic2DModeServices, Class>
{
    HRESULT Create2DModeHeaders(void* iArgument) override { return this->Target().Create2DModeHeaders(iArgument); }
    HRESULT Add2DModeStarters(VEKCmdAccess** ioAccess) override { return this->Target().Add2DModeStarters(ioAccess); }
    HRESULT Append2DModeStarters(VEKCmdAccess** ioAccess) override
    {
        return this->Target().Append2DModeStarters(ioAccess);
    }
    HRESULT Apply2DModeToViewer() override { return this->Target().Apply2DModeToViewer(); }
};

/// Makes the services, which the caller releases. Fails when no loaded library has them.
inline HRESULT VEKCreateVEKISurfacic2DModeServices(VEKISurfacic2DModeServices** oServices)
{
    return VEKInstantiateComponent("VEKSurfacic2DModeServices", oServices);
}
