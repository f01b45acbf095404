#pragma once

#include <scene/VEKXSO.h>

/// An editor's preselected set of objects: what the pointer is over.
class VEK_API VEKPSO : public VEKXSO
{
    VEK_CLASS(VEKPSO, VEKXSO);
};
