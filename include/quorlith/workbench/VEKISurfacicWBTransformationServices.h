#pragma once

#include <foundation/Handles.h>
#include <quorlith/Export.h>

class VEKCmdAccess;
class VEKKFLUIStateCmdInfo;
VEK_DECLARE_HANDLE(VEKISurfacicWBTransformationServices);

extern "C" QUORLITH_API const IID IID_VEKISurfacicWBTransformationServices;

/// Gives a workbench the six transformations: translate, rotate, symmetry, scaling, affinity and axis to axis.
///
/// The solid workbench points `ioAccess` to its own container and asks for one group at a time. For the other two the
/// new nodes are chained after the access that `ioAccess` points to, and the pointer moves on to the last of them;
/// when it pointed to null, the reference on the chain's first node is the caller's.
class QUORLITH_API VEKISurfacicWBTransformationServices : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKISurfacicWBTransformationServices);

    enum Workbench
    {
        ShapeDesignWorkbench = 0,
        HybridPartWorkbench = 1,
        SolidWorkbench = 2
    };

    /// The groups of the solid workbench: the transformations that keep sizes, and the two that change them.
    static constexpr std::int64_t MovingGroup = 39;
    static constexpr std::int64_t ResizingGroup = 24;

    /// The information object must outlive the headers. An unknown workbench answers E_INVALIDARG.
    virtual HRESULT CreateTransformationHeaders(VEKKFLUIStateCmdInfo* iInfo, int iWorkbench) = 0;
    /// The starters inside a container, for a toolbar.
    virtual HRESULT AddTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup, int iWorkbench) = 0;
    /// The starters after a separator, for a menu.
    virtual HRESULT AppendTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup, int iWorkbench) = 0;
};

/// Makes the services, which the caller releases. Nothing is written on failure.
QUORLITH_API HRESULT VEKCreateVEKISurfacicWBTransformationServices(VEKISurfacicWBTransformationServices** oServices);
