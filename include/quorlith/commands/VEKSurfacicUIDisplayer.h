#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

class VEKPathElement;
class VEKSurfacicUIModelFor3DRep;

/// Shows features in the current editor's interactive set, where they can be seen and picked although the part does
/// not draw them. While the inputs display is off, every operation answers E_FAIL or null.
class QUORLITH_API VEKSurfacicUIDisplayer
{
public:
    VEKSurfacicUIDisplayer() = delete;

    /// Fails for anything but a wireframe or surface feature, and for one that is already shown.
    static HRESULT AddToISO(const VEKISpecObject_var& feature);
    /// E_NOTIMPL for a feature that is not shown.
    static HRESULT RemoveFromISO(const VEKISpecObject_var& feature);
    static HRESULT RemoveAllFromISO();

    /// Each answers a new path, or null; both move the cursor of the path they are given.
    /// Back to the model, only one element below the feature is carried over.
    static VEKRef<VEKPathElement> ConvertToISOPath(VEKPathElement* modelPath);
    static VEKRef<VEKPathElement> ConvertFromISOPath(VEKPathElement* isoPath);

private:
    static VEKSurfacicUIModelFor3DRep* RetrieveModelRep();
};
