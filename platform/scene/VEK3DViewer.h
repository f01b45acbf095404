#pragma once

#include <scene/VEKViewer.h>

/// A viewer whose viewpoint the user moves: it starts with a VEKBasic3DViewpointEditor.
class VEK_API VEK3DViewer : public VEKViewer
{
    VEK_CLASS(VEK3DViewer, VEKViewer);

    explicit VEK3DViewer(VEKCommand* father = nullptr, const VEKString& name = "Viewer");
};
