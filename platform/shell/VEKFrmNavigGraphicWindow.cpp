#include <shell/VEKFrmNavigGraphicWindow.h>

#include <scene/VEK3DViewer.h>

VEKFrmNavigGraphicWindow::VEKFrmNavigGraphicWindow(VEKFrmEditor* editor) : VEKFrmWindow(editor)
{
    SetViewer(new VEK3DViewer);
}
