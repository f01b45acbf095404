#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

class VEKPathElement;

/// The side of a part that makes an object usable as the input of its features.
class VEK_API VEKISpecImportManager : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISpecImportManager, VEKBaseUnknown);

    /// Writes the path to select, or else the reason why there is none: parts cannot link to one another. The two
    /// paths say where the user works.
    virtual HRESULT Import(VEKPathElement& path, const VEKPathElement& activeObject, const VEKPathElement& activePath,
                           VEKBaseUnknown_var& oSelected, VEKUnicodeString& oReason) = 0;
};

using VEKISpecImportManager_var = VEKVar<VEKISpecImportManager>;
