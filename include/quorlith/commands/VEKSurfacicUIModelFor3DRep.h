#pragma once

#include <quorlith/Export.h>
#include <scene/VEKModelForRep3D.h>

/// Carries what VEKSurfacicUIDisplayer shows. The displayer finds it in the interactive set by its class.
class QUORLITH_API VEKSurfacicUIModelFor3DRep : public VEKModelForRep3D
{
    VEK_DECLARE_CLASS(VEKSurfacicUIModelFor3DRep);
};
