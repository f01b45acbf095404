#pragma once

#include <model/VEKIStandardUIObject.h>

class VEKDlgFrame;
class VEKIStandardManager;

/// The host's editor of standards.
class VEK_API VEKStandardEditor
{
public:
    /// Empty for an object that no standard manager has loaded.
    static VEKIStandardUIObject_var CreateUIObject(const VEKIStandardObject_var& object);

    /// The panel that a library has registered for the object, as a child of the parent; null when there is none.
    static VEKDlgFrame* CreatePanel(const VEKIStandardObject_var& object, VEKDlgFrame* parent);

    /// The editor's OK: commits the panel, then saves the standard of that key, which its editors have changed.
    static HRESULT Commit(VEKDlgFrame& panel, VEKIStandardManager& manager, const VEKUnicodeString& key,
                          const VEKUnicodeString& path);

    /// The editor's Cancel: reads the standard's file anew, so that what its editors changed is neither read nor
    /// saved by anyone later. The panels shown on the old standard are to be closed.
    static HRESULT Cancel(VEKIStandardManager& manager, const VEKUnicodeString& fileName, const VEKUnicodeString& type);
};
