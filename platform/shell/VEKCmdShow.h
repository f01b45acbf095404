#pragma once

#include <commands/VEKCommand.h>

class VEKSO;

/// Hides or shows objects. It is made with `new`, does its work in `SetPathAndState` and then ends by itself.
class VEK_API VEKCmdShow : public VEKCommand
{
    VEK_CLASS(VEKCmdShow, VEKCommand);

    explicit VEKCmdShow(const VEKString& name = {}) : VEKCommand(nullptr, name) {}

    /// Gives the leaf of every path of the set that show attribute: 0 shown, 1 hidden.
    void SetPathAndState(VEKSO* paths, int state);
};
