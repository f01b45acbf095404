#pragma once

#include <scene/VEKPathElement.h>

/// Remembers the object that the entries of a contextual menu are to act on.
class VEK_API VEKVisContextualManager
{
public:
    /// The current viewer's; null without one.
    static VEKVisContextualManager* GetContextualManager();

    /// Keeps a copy. Null clears the selection.
    void SetSelection(const VEKPathElement* path);
    /// Lends the path, or null.
    VEKPathElement* GetSelection() const { return _selection.Get(); }

private:
    VEKRef<VEKPathElement> _selection;
};
