#pragma once

#include <foundation/Handles.h>

/// Where a scene is seen from.
class VEK_API VEKViewpoint : public VEKBaseUnknown
{
    VEK_CLASS(VEKViewpoint, VEKBaseUnknown);
};

/// The viewpoint of a flat sheet laid over the viewer. It has no direction to turn.
class VEK_API VEK2DViewpoint : public VEKViewpoint
{
    VEK_CLASS(VEK2DViewpoint, VEKViewpoint);
};
