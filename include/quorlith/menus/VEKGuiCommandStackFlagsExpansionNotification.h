#pragma once

#include <commands/VEKNotification.h>
#include <quorlith/Export.h>

/// Asks for the flags of every live feedback label to be expanded or collapsed.
class QUORLITH_API VEKGuiCommandStackFlagsExpansionNotification : public VEKNotification
{
    VEK_DECLARE_CLASS(VEKGuiCommandStackFlagsExpansionNotification);

    enum FlagsExpansionMode : int
    {
        NoChange = -1,
        CollapseAll = 0,
        ExpandAll = 1
    };

    explicit VEKGuiCommandStackFlagsExpansionNotification(FlagsExpansionMode mode = NoChange);

    void GetExpansionMode(FlagsExpansionMode& oMode) const { oMode = _mode; }
    void SetExpansionMode(const FlagsExpansionMode& mode) { _mode = mode; }

private:
    FlagsExpansionMode _mode;
};
