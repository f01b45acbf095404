#pragma once

#include <commands/VEKNotification.h>
#include <scene/VEKPathElement.h>
#include <scene/VEKPickPath.h>
#include <scene/VEKViewport.h>

/// The keys that are held, as bits of an event's modifier.
inline constexpr int VEKShiftModifier = 1;
inline constexpr int VEKControlModifier = 2;

/// What the pointer did in a viewer, and over what. It lives until the end of the transaction.
class VEK_API VEKViewerEvent : public VEKNotification
{
    VEK_CLASS(VEKViewerEvent, VEKNotification);

    /// What a move of the viewpoint is meant to do.
    enum class Gesture
    {
        None,
        Focus,
        Translate,
        Rotate,
        Zoom,
    };

    VEKPixel position;
    int modifier = 0;
    Gesture gesture = Gesture::None;
    /// The object that the foremost hit designates. None in empty space and on a manipulator.
    VEKRef<VEKPathElement> path;
};
