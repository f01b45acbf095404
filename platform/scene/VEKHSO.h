#pragma once

#include <scene/VEKXSO.h>

/// An editor's highlighted set of objects.
class VEK_API VEKHSO : public VEKXSO
{
    VEK_CLASS(VEKHSO, VEKXSO);
};
