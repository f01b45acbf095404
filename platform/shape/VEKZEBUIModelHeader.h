#pragma once

#include <shell/VEKCommandHeader.h>

/// A header of the solid workbench. Its state says, bit by bit, in which kinds of body the command may work.
class VEK_API VEKZEBUIModelHeader : public VEKCommandHeader
{
    VEK_CLASS(VEKZEBUIModelHeader, VEKCommandHeader);

    VEKZEBUIModelHeader(const VEKString& id, const VEKString& loadName, const VEKString& className, void* argument,
                        int state)
        : VEKCommandHeader(id, loadName, className, argument, state)
    {}
};
