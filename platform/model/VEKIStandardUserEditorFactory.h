#pragma once

#include <foundation/Handles.h>

class VEKDlgFrame;
class VEKIStandardUIObject;

VEK_DECLARE_HANDLE(VEKIStandardUserEditorFactory);

/// Makes the panel in which the standards editor shows one kind of standard object.
class VEK_API VEKIStandardUserEditorFactory : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIStandardUserEditorFactory, VEKBaseUnknown);

    /// The panel belongs to the parent.
    virtual HRESULT CreateStandardUserFrame(VEKIStandardUIObject* object, VEKDlgFrame* parent,
                                            VEKDlgFrame** oPanel) = 0;
};
