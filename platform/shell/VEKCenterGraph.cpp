#include <shell/VEKCenterGraph.h>

#include <scene/VEKPathElement.h>
#include <scene/VEKVisContextualManager.h>
#include <shell/VEKNavigBox.h>

void VEKCenterGraph::CenterGraph(const VEKString& mode, VEKNavigBox* tree)
{
    const VEKVisContextualManager* manager = VEKVisContextualManager::GetContextualManager();
    if (mode == "OnPSO" && tree && manager && manager->GetSelection())
        tree->CenterOn(manager->GetSelection()->GetLeaf());
}
