#include <shell/HostHeaders.h>

#include <model/VEKIVisProperties.h>
#include <model/VEKVisPropertiesValues.h>
#include <scene/VEKPathElement.h>
#include <scene/VEKSO.h>
#include <scene/VEKVisContextualManager.h>
#include <shell/VEKCenterGraph.h>
#include <shell/VEKCmdShow.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmNavigGraphicWindow.h>
#include <shell/VEKOznSelectionModeHeader.h>

namespace {

/// Acts at once, so that the running command goes on undisturbed.
class ImmediateHeader final : public VEKCommandHeader
{
public:
    using Action = void (*)(VEKPathElement& selection);

    ImmediateHeader(const char* id, Action action) : VEKCommandHeader(id, {}, VEKFrmAvailable), _action(action) {}

    VEKCommand* StartCommand() override
    {
        const VEKVisContextualManager* manager = VEKVisContextualManager::GetContextualManager();
        if (IsAvailable() && manager && manager->GetSelection())
            _action(*manager->GetSelection());
        return nullptr;
    }

private:
    Action _action;
};

void SwapHideShow(VEKPathElement& selection)
{
    const VEKIVisProperties_var properties = selection.GetLeaf();
    VEKVisPropertiesValues values;
    int show = VEKShowAttr;
    if (!properties || FAILED(properties->GetPropertiesAtt(values, VEKVPShow)) || FAILED(values.GetShowAttr(show)))
        return;
    VEKSO paths;
    paths.AddElement(&selection);
    (new VEKCmdShow)->SetPathAndState(&paths, show == VEKShowAttr ? VEKNoShowAttr : VEKShowAttr);
}

void CenterTree(VEKPathElement&)
{
    if (const auto* window = VEKQuery<VEKFrmNavigGraphicWindow>(VEKFrmLayout::FindCurrentWindow()))
        VEKMake<VEKCenterGraph>()->CenterGraph("OnPSO", window->GetNavigBox());
}

} // namespace

void CreateHostHeaders()
{
    for (const char* filter : VEKOznSelectionModeHeader::Filters)
        new VEKOznSelectionModeHeader(filter);
    new ImmediateHeader("ImmediatSwapHideShow", &SwapHideShow);
    new ImmediateHeader("CenterGraph", &CenterTree);
}
