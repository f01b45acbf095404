#pragma once

#include <model/VEKISpecObject.h>

/// Tells the tree that a feature's relations have changed. Each call publishes its event on the feature it concerns.
class VEK_API VEKIZEBNotifier : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIZEBNotifier, VEKBaseUnknown);

    static constexpr const char* StatusEvent = "StatusChanged";
    static constexpr const char* MainInputEvent = "MainInputChanged";
    static constexpr const char* ChildEvent = "ChildChanged";
    static constexpr const char* VisibilityEvent = "VisibilityChanged";

    /// Both concern this feature, and with a depth above 0 its children too.
    virtual void NotifyStatus(int depth) = 0;
    virtual void NotifyVisibility(int depth) = 0;

    /// Concerns the main input that this feature had, and the one it has.
    virtual void NotifyMainInput(const VEKISpecObject_var& former, const VEKISpecObject_var& present) = 0;

    /// Concerns a feature that the tree shows under this one.
    virtual void NotifyChild(const VEKISpecObject_var& child) = 0;
};

VEK_DECLARE_HANDLE(VEKIZEBNotifier);
