#pragma once

#include <quorlith/Export.h>
#include <shape/VEKZEBUIContextualSubMenu.h>

/// The contextual sub-menu of the workbench's geometry features. A sibling library registers a class derived from it
/// for its late types; each feature chooses its entries through VEKIKFLContextualMenuAvailability.
///
/// The adapter owns the chain of its last call. A copy starts without one.
class QUORLITH_API VEKKFLGeomContextualSubMenuAdpt : public VEKZEBUIContextualSubMenu
{
public:
    /// Null for a feature that does not answer the availability interface; the last chain then stays.
    VEKCmdAccess* GetContextualSubMenu() override;

private:
    class Builder;
};
