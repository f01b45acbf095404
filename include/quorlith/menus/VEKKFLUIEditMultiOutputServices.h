#pragma once

#include <foundation/Types.h>
#include <quorlith/Export.h>

class VEKBaseUnknown;
class VEKCommand;
class VEKPathElement;

/// Decides what to edit when a command reports a feature in error.
class QUORLITH_API VEKKFLUIEditMultiOutputServices
{
public:
    VEKKFLUIEditMultiOutputServices() = delete;

    /// Writes the path's multi-output feature when it made the object out of features of that type, else the path's
    /// object of that type, or null. The caller releases it, even when the answer is E_FAIL for a path with nothing
    /// to edit. The command is written only when one is made: for a multi-output feature that the path would not edit
    /// by itself.
    static HRESULT GetErrorCommandOrFeatureToEdit(VEKBaseUnknown* object, VEKPathElement* path, const char* typeName,
                                                  VEKBaseUnknown*& oFeature, VEKCommand*& oCommand);
};
