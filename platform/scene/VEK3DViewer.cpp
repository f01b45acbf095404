/*
 * Gives a new viewer its editor, bound to the main 3D viewpoint and in examine mode.
 */
#include <scene/VEK3DViewer.h>

#include <scene/VEKBasic3DViewpointEditor.h>

VEK3DViewer::VEK3DViewer(VEKCommand* father, const VEKString& name) : VEKViewer(father, name)
{
    SetViewpointEditor(
        new VEKBasic3DViewpointEditor("ViewpointEditor", GetMain3DViewpoint(), VEKBasic3DViewpointEditor::ExamineMode));
}
