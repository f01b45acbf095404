/*
 * Swaps the viewpoint editor of the current 3D viewer for a restricted one and back again, as told
 * by the name given to the constructor. Locking stores the replaced editor inside the restricted
 * one, and unlocking takes it from there. The installed editor is learned by setting another in
 * its place, so even a plain query changes the viewer for a moment and must put the editor back.
 */
#include <quorlith/workbench/VEKSurfacicLockViewPointManipulation.h>

#include <quorlith/workbench/VEKSurfacicBasic3DViewpointEditor.h>
#include <scene/VEK3DViewer.h>
#include <shell/VEKFrmLayout.h>

namespace {

using RestrictedEditor = VEKSurfacicBasic3DViewpointEditor;

constexpr const char* EditorName = "Tmp_ViewpointEditor";

VEK3DViewer* Current3DViewer()
{
    return VEKQuery<VEK3DViewer>(VEKFrmLayout::FindCurrentViewer());
}

/// Installs the editor and ends the one it replaces.
void Reinstall(VEK3DViewer& viewer, VEKViewpointEditor* editor)
{
    viewer.SetViewpointEditor(editor)->RequestDelayedDestruction();
}

/// Swaps the stand-in into the viewer to learn whether the restricted editor is there. With `remove` the restricted
/// editor gives way to the one it saved, or else to the stand-in; any other editor goes back in.
bool SwapOutRestrictedEditor(VEK3DViewer& viewer, VEKViewpointEditor* standIn, bool remove)
{
    VEKViewpointEditor* replaced = viewer.SetViewpointEditor(standIn);
    if (!replaced)
        return false;
    auto* restricted = VEKQuery<RestrictedEditor>(replaced);
    if (!restricted || !remove) {
        Reinstall(viewer, replaced);
        return restricted != nullptr;
    }
    if (VEKViewpointEditor* saved = restricted->GetSavedViewpointEditor())
        Reinstall(viewer, saved);
    restricted->RequestDelayedDestruction();
    return true;
}

void InstallRestrictedEditor(VEK3DViewer& viewer)
{
    auto* editor = new RestrictedEditor(EditorName, viewer.GetMain3DViewpoint(), RestrictedEditor::TurnInScreenPlane);
    VEKViewpointEditor* replaced = viewer.SetViewpointEditor(editor);
    if (!replaced)
        return;
    // A restricted editor already in place is ended and not saved, so unlocking never brings back
    // a lock. Another 3D editor is kept for the unlock. Any other kind goes back into the viewer,
    // which ends the new editor and leaves the viewer unlocked.
    if (replaced->IsAKindOf(RestrictedEditor::MetaObject()))
        replaced->RequestDelayedDestruction();
    else if (replaced->IsAKindOf(VEK3DViewpointEditor::MetaObject()))
        editor->SetSavedViewpointEditor(replaced);
    else
        Reinstall(viewer, replaced);
}

void RestorePreviousEditor(VEK3DViewer& viewer)
{
    // This editor remains only if nothing was installed or the restricted editor had saved none;
    // otherwise SwapOutRestrictedEditor ends it.
    auto* plain =
        new VEKBasic3DViewpointEditor(EditorName, viewer.GetMain3DViewpoint(), VEKBasic3DViewpointEditor::ExamineMode);
    SwapOutRestrictedEditor(viewer, plain, true);
}

} // namespace

VEKSurfacicLockViewPointManipulation::VEKSurfacicLockViewPointManipulation(const VEKString* iName)
{
    // A null or unknown name changes nothing.
    if (iName && *iName == LockName)
        SetManipulationMode(Lock);
    else if (iName && *iName == UnlockName)
        SetManipulationMode(Unlock);
}

void VEKSurfacicLockViewPointManipulation::SetManipulationMode(int iMode)
{
    VEK3DViewer* viewer = Current3DViewer();
    if (!viewer || viewer->GetMainViewpoint().IsAKindOf(VEK2DViewpoint::MetaObject()))
        return;
    if (iMode == Lock)
        InstallRestrictedEditor(*viewer);
    else if (iMode == Unlock)
        RestorePreviousEditor(*viewer);
}

// Tells what was installed before the call, so with `remove` a true result means that the
// restricted editor has just been taken out.
bool VEKSurfacicLockViewPointManipulation::IsRestrictedEditorInstalled(bool remove)
{
    VEK3DViewer* viewer = Current3DViewer();
    return viewer &&
           SwapOutRestrictedEditor(*viewer, new VEK3DViewpointEditor(EditorName, viewer->GetMain3DViewpoint()), remove);
}
