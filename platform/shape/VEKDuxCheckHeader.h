#pragma once

#include <shell/VEKCheckHeader.h>

/// A check header of the part workbenches.
class VEK_API VEKDuxCheckHeader : public VEKCheckHeader
{
    VEK_CLASS(VEKDuxCheckHeader, VEKCheckHeader);

    VEKDuxCheckHeader(const VEKString& id, int state) : VEKCheckHeader(id, {}, state) {}
};
