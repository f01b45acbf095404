#pragma once

#include <foundation/VEKString.h>
#include <quorlith/Export.h>

/// Locks or unlocks the viewpoint of the current 3D viewer. Constructing one does all the work.
///
/// Nothing happens without a current 3D viewer, or while its main viewpoint is a 2D one.
class QUORLITH_API VEKSurfacicLockViewPointManipulation
{
public:
    static constexpr int Unlock = 1;
    static constexpr int Lock = 2;

    static constexpr const char* LockName = "Translate_Rotate_Zoom";
    static constexpr const char* UnlockName = "Default_ViewManip";

    /// Null, or any name but those two, does nothing.
    explicit VEKSurfacicLockViewPointManipulation(const VEKString* iName);
    VEKSurfacicLockViewPointManipulation(const VEKSurfacicLockViewPointManipulation&) = default;
    VEKSurfacicLockViewPointManipulation& operator=(const VEKSurfacicLockViewPointManipulation&) = default;
    virtual ~VEKSurfacicLockViewPointManipulation() = default;

    /// Locking installs a VEKSurfacicBasic3DViewpointEditor; unlocking puts back the editor that it replaced.
    static void SetManipulationMode(int iMode);

    /// Whether the current 3D viewer has the restricted editor. With `remove` it is then taken out, whatever the
    /// main viewpoint.
    static bool IsRestrictedEditorInstalled(bool remove);
};
