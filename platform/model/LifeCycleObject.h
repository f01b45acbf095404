#pragma once

#include <foundation/Handles.h>

/// An object that can be taken out of its model.
class VEK_API LifeCycleObject : public VEKBaseUnknown
{
    VEK_INTERFACE(LifeCycleObject, VEKBaseUnknown);

    /// Removing it again does nothing.
    virtual void Remove() = 0;
};

using LifeCycleObject_var = VEKVar<LifeCycleObject>;
