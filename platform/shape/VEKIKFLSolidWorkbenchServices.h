#pragma once

#include <foundation/Handles.h>

class VEKCmdAccess;
class VEKKFLUIStateCmdInfo;
VEK_DECLARE_HANDLE(VEKIKFLSolidWorkbenchServices);

/// The surface commands that the solid workbench offers: for each family its headers, and its starters for a
/// toolbar (`Add`) or a menu (`Append`).
///
/// The starters are chained after the node that `ioAccess` points to or, with `iAsChild`, become its children; the
/// pointer then moves to the last of them.
class VEK_API VEKIKFLSolidWorkbenchServices : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLSolidWorkbenchServices, VEKBaseUnknown);

    /// Null gives the commands the settings that suit the solid workbench.
    virtual HRESULT CreateDatumHeaders(VEKKFLUIStateCmdInfo* iInfo) = 0;
    /// Both fill the container that `ioAccess` points to, and leave the pointer there.
    virtual HRESULT AddDatumStarters(VEKCmdAccess** ioAccess) = 0;
    virtual HRESULT AppendDatumStarters(VEKCmdAccess** ioAccess) = 0;

    virtual HRESULT CreateTransformationHeaders() = 0;
    virtual HRESULT AddTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup) = 0;
    virtual HRESULT AppendTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup) = 0;

    virtual HRESULT CreateLoftHeaders() = 0;
    virtual HRESULT AddLoftStarters(VEKCmdAccess** ioAccess, bool iAsChild) = 0;
    virtual HRESULT AppendLoftStarters(VEKCmdAccess** ioAccess) = 0;

    virtual HRESULT CreateBlendCornerHeader() = 0;
    virtual HRESULT AddBlendCornerStarter(VEKCmdAccess** ioAccess, bool iAsChild) = 0;
    virtual HRESULT AppendBlendCornerStarter(VEKCmdAccess** ioAccess) = 0;

    virtual HRESULT CreateWorkOnSupportHeaders() = 0;
    virtual HRESULT AddWorkOnSupportStarter(VEKCmdAccess** ioAccess) = 0;
    virtual HRESULT AppendWorkOnSupportStarter(VEKCmdAccess** ioAccess) = 0;

    /// All three fail while the tool path is switched off.
    virtual HRESULT CreateToolPathHeader() = 0;
    virtual HRESULT AddToolPathStarter(VEKCmdAccess** ioAccess, bool iAsChild) = 0;
    virtual HRESULT AppendToolPathStarter(VEKCmdAccess** ioAccess) = 0;
};
