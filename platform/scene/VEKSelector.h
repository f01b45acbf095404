#pragma once

#include <commands/VEKCommand.h>

/// The sender of what the user does on the objects of a viewer, which is its father.
class VEK_API VEKSelector : public VEKCommand
{
    VEK_CLASS(VEKSelector, VEKCommand);

    explicit VEKSelector(VEKCommand* father) : VEKCommand(father, "Selector") {}
};

/// The sender of the clicks in a viewer's empty space. Its notifications carry no path.
class VEK_API VEK3DIndicator : public VEKCommand
{
    VEK_CLASS(VEK3DIndicator, VEKCommand);

    explicit VEK3DIndicator(VEKCommand* father) : VEKCommand(father, "Indicator") {}
};
