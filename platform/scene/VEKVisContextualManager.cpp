/*
 * Keeps its own copy of the selected path, and reaches the current manager through the current
 * viewer.
 */
#include <scene/VEKVisContextualManager.h>

#include <scene/VEKViewer.h>

VEKVisContextualManager* VEKVisContextualManager::GetContextualManager()
{
    VEKViewer* viewer = VEKViewer::GetCurrentViewer();
    return viewer ? &viewer->GetContextualManager() : nullptr;
}

void VEKVisContextualManager::SetSelection(const VEKPathElement* path)
{
    _selection = path ? VEKMake<VEKPathElement>(*path) : nullptr;
}
