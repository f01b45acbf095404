#pragma once

#include <commands/VEKCommand.h>

class VEKViewer;
class VEKViewerEvent;
class VEKVizViewer;

/// Turns a viewer's navigation events into moves of a viewpoint. This one ignores them all.
class VEK_API VEKViewpointEditor : public VEKCommand
{
    VEK_CLASS(VEKViewpointEditor, VEKCommand);

    explicit VEKViewpointEditor(const VEKString& name) : VEKCommand(nullptr, name) {}

    /// The press, each move and the release of a gesture; and a key, whose step stands in the event's position.
    using VEKCommand::Activate;
    virtual void Activate(const VEKViewerEvent& event);
    virtual void Manipulate(const VEKViewerEvent& event);
    virtual void EndManipulate(const VEKViewerEvent& event);
    virtual void PressKey(const VEKViewerEvent& event);

    /// The viewer it was last installed in, or null.
    VEKVizViewer* GetVizViewer() const { return _viewer; }

private:
    friend VEKViewer;

    VEKWeak<VEKVizViewer> _viewer;
};
