#pragma once

#include <model/VEKIStandardUIObject.h>

class VEKDlgFrame;

/// The host's editor of standards.
class VEK_API VEKStandardEditor
{
public:
    /// Empty for an object that no standard manager has loaded.
    static VEKIStandardUIObject_var CreateUIObject(const VEKIStandardObject_var& object);

    /// The panel that a library has registered for the object, as a child of the parent; null when there is none.
    static VEKDlgFrame* CreatePanel(const VEKIStandardObject_var& object, VEKDlgFrame* parent);
};
