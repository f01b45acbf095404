#pragma once

#include <scene/VEKSO.h>

/// An editor's current set of objects: the selection.
class VEK_API VEKCSO : public VEKSO
{
    VEK_CLASS(VEKCSO, VEKSO);
};
