#pragma once

#include <foundation/Handles.h>

class VEKPathElement;

/// Questions about the bodies whose order is their history.
class VEK_API VEKZEBServicesForLinearBody
{
public:
    /// S_OK when the two paths meet in a shape body, which is written; the position is then 1 when the first leaf
    /// exists by the time of the second, else -1. S_FALSE when nothing orders them; E_FAIL for a null path.
    static HRESULT ComparePosition(const VEKPathElement* first, const VEKPathElement* second, int& oPosition,
                                   VEKBaseUnknown_var& oCommon);
};
