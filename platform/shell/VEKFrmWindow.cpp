#include <shell/VEKFrmWindow.h>

#include <model/VEKDocument.h>
#include <scene/VEKHSO.h>
#include <scene/VEKPSO.h>
#include <scene/VEKViewer.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>

VEKFrmWindow::VEKFrmWindow(VEKFrmEditor* editor) : _editor(VEKShare(editor)) {}

VEKFrmWindow::~VEKFrmWindow()
{
    SetViewer(nullptr);
}

VEKFrmEditor* VEKFrmWindow::GetEditor() const
{
    return _editor.Get();
}

void VEKFrmWindow::SetViewer(VEKViewer* viewer)
{
    if (_viewer && _viewer != viewer)
        _viewer->RequestDelayedDestruction();
    _viewer = viewer;
    if (VEKFrmLayout::FindCurrentWindow() == this)
        VEKViewer::SetCurrentViewer(viewer);
    if (!viewer || !_editor)
        return;
    viewer->SetFather(_editor.Get());
    // The paths of picks, like those that features build, hold no document.
    VEKPathElement root = _editor->GetUIActiveObject();
    root.RemoveElement(_editor->GetDocument());
    viewer->SetRoot(root);
    viewer->SetISO(_editor->GetISO());
    viewer->SetHighlightSets(_editor->GetHSO(), _editor->GetPSO());
}
