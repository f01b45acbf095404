#pragma once

#include <model/VEKIParmPublisher.h>
#include <model/VEKTvrParamFrame.h>

VEK_DECLARE_HANDLE(VEKITvrParamFrame);

/// Makes the editors of a parameter.
class VEK_API VEKITvrParamFrame : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKITvrParamFrame, VEKBaseUnknown);

    /// The editor belongs to its parent. The publisher may be empty.
    virtual VEKTvrParamFrame* CreateEditor(const VEKIParmPublisher_var& publisher, VEKDialog* parent,
                                           VEKTvrOptions options, const VEKString& name) = 0;
};
