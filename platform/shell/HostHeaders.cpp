#include <shell/HostHeaders.h>

#include <model/VEKIVisProperties.h>
#include <model/VEKSpecObject.h>
#include <model/VEKVisPropertiesValues.h>
#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKPathElement.h>
#include <scene/VEKSO.h>
#include <scene/VEKViewer.h>
#include <scene/VEKVisContextualManager.h>
#include <shell/OtherSelectionsPanel.h>
#include <shell/PropertiesPanel.h>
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

VEK3DBoundingSphere DrawnBoundsOf(const VEKI3DGeoVisu_var& object)
{
    const VEKRef<VEK3DRep> rep = object ? object->BuildRep() : nullptr;
    return rep ? rep->GetBoundingElement() : VEK3DBoundingSphere();
}

/// A feature that is not drawn itself, such as a sub-element, is looked for where its inputs are.
VEK3DBoundingSphere Locate(VEKBaseUnknown* object)
{
    const VEK3DBoundingSphere own = DrawnBoundsOf(object);
    const auto* feature = VEKQuery<VEKSpecObject>(object);
    if (!own.IsEmpty() || !feature)
        return own;
    std::vector<VEK3DBoundingSphere> ofInputs;
    for (const VEKISpecObject_var& input : feature->GetInputs())
        ofInputs.push_back(DrawnBoundsOf(input));
    return VEK3DBoundingSphere(std::move(ofInputs));
}

void ReframeOn(VEKPathElement& selection)
{
    const VEK3DBoundingSphere bounds = Locate(selection.GetLeaf());
    VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    if (bounds.IsEmpty() || !viewer)
        return;
    VEK3DViewpoint view = viewer->GetMain3DViewpoint();
    view.Reframe(bounds, viewer->GetGraphicSize());
    viewer->AnimateViewpoint(view);
}

template <class Panel>
void Open(VEKPathElement& selection)
{
    new Panel(selection);
}

} // namespace

void CreateHostHeaders()
{
    for (const char* filter : VEKOznSelectionModeHeader::Filters)
        new VEKOznSelectionModeHeader(filter);
    new ImmediateHeader("ImmediatSwapHideShow", &SwapHideShow);
    new ImmediateHeader("CenterGraph", &CenterTree);
    new ImmediateHeader("ReframeOn", &ReframeOn);
    new ImmediateHeader("OpenProperty", &Open<PropertiesPanel>);
    new ImmediateHeader("OtherSelections", &Open<OtherSelectionsPanel>);
}
