#pragma once

#include <foundation/Handles.h>

/// The tree of features that a window shows beside its viewer.
class VEK_API VEKNavigBox : public VEKBaseUnknown
{
    VEK_CLASS(VEKNavigBox, VEKBaseUnknown);

    /// Scrolls the tree to the node of that object.
    void CenterOn(VEKBaseUnknown* object) { _centre = object; }
    VEKBaseUnknown* GetCentre() const { return _centre; }

private:
    VEKWeak<VEKBaseUnknown> _centre;
};
