/*
 * Keeps the viewpoints of a viewer and passes redraw requests to its support, or drops them once
 * the support is gone.
 */
#include <scene/VEKVizViewer.h>

VEKVizViewer::VEKVizViewer(VEKCommand* father, const VEKString& name)
    : VEKCommand(father, name), _main3DViewpoint(VEKMake<VEK3DViewpoint>()), _mainViewpoint(_main3DViewpoint),
      _font(VEKMake<VEKCharacterFont>())
{}

void VEKVizViewer::SetMainViewpoint(VEKViewpoint& viewpoint)
{
    _mainViewpoint = VEKShare(&viewpoint);
    if (auto* spatial = VEKQuery<VEK3DViewpoint>(&viewpoint))
        _main3DViewpoint = VEKShare(spatial);
    // Sent last, so callbacks find both viewpoints up to date.
    GetCallbackManager().DispatchCallbacks(VIEWER_MAINVIEWPOINT_CHANGED);
}

void VEKVizViewer::AnimateViewpoint(const VEK3DViewpoint& view)
{
    *_main3DViewpoint = view;
    Update();
}

void VEKVizViewer::Update()
{
    if (_support)
        _support->Update();
}
