#pragma once

#include <foundation/VEKBaseUnknown.h>

/// A handle with which the user drags a value of the feature being defined. Sibling libraries derive theirs from it.
class VEK_API VEKEghBasicHandle : public VEKBaseUnknown
{
    VEK_CLASS(VEKEghBasicHandle, VEKBaseUnknown);

    /// An inactive handle ignores the pointer. It looks so at once when `redraw` is set, else at its next drawing.
    virtual void SetActivity(int active, bool /*redraw*/) { _active = active != 0; }
    bool IsActive() const { return _active; }

private:
    bool _active = true;
};
