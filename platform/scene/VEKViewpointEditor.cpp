/*
 * Gives the navigation handlers empty defaults, so a subclass overrides just those it needs.
 */
#include <scene/VEKViewpointEditor.h>

void VEKViewpointEditor::Activate(const VEKViewerEvent&) {}

void VEKViewpointEditor::Manipulate(const VEKViewerEvent&) {}

void VEKViewpointEditor::EndManipulate(const VEKViewerEvent&) {}

void VEKViewpointEditor::PressKey(const VEKViewerEvent&) {}
