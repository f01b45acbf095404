/*
 * Defines the interface's identity and creates its implementation by component name, so callers
 * need not know the implementing class.
 */
#include <quorlith/workbench/VEKISurfacicWBTransformationServices.h>

#include <foundation/VEKDictionary.h>

VEK_IMPLEMENT_INTERFACE(VEKISurfacicWBTransformationServices, VEKBaseUnknown, "{6B9FD357-8A41-4A93-BAE6-2653068D2F8D}");

HRESULT VEKCreateVEKISurfacicWBTransformationServices(VEKISurfacicWBTransformationServices** oServices)
{
    return VEKInstantiateComponent("VEKSurfacicWBTransformationServicesExt", oServices);
}
