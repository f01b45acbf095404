#pragma once

#include <foundation/Handles.h>

/// For a command that does without VEKPyvInputDescriptionSwitch: marks on the feature itself that it was opened.
class VEK_API VEKIInputDescriptionPro : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIInputDescriptionPro, VEKBaseUnknown);

    virtual void SetEditedFlag(int edited) = 0;
    virtual int GetEditedFlag() const = 0;
};

VEK_DECLARE_HANDLE(VEKIInputDescriptionPro);
