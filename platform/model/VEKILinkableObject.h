#pragma once

#include <foundation/Handles.h>

class VEKDocument;

/// An object that belongs to a document.
class VEK_API VEKILinkableObject : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKILinkableObject, VEKBaseUnknown);

    /// Null once the document is closed.
    virtual VEKDocument* GetDocument() const = 0;
};

using VEKILinkableObject_var = VEKVar<VEKILinkableObject>;
