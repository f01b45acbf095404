#pragma once

#include <foundation/Handles.h>

/// Asks those who show a feature to show it again.
class VEK_API VEKIRedrawEvent : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIRedrawEvent, VEKBaseUnknown);

    /// The events to subscribe to, on the feature.
    static constexpr const char* RedrawEvent = "Redraw";
    static constexpr const char* RedrawTreeEvent = "RedrawTree";

    virtual void Redraw() = 0;
    /// For the feature's place in the tree, rather than its look.
    virtual void RedrawTree() = 0;
};

using VEKIRedrawEvent_var = VEKVar<VEKIRedrawEvent>;
