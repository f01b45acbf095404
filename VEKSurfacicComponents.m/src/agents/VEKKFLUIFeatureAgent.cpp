/*
 * Steers a selection agent: where it works, how its picks are featurized, which creation entries
 * its contextual menu offers and how notifications become values. The constructor only stores
 * modes and adopts a working path; PutBehaviors ties the viewer events to valuation and applies
 * the workbench featurization. Menu data gathered beforehand becomes entries when a right-click in
 * the viewer is decoded, and a chosen entry returns through ContextualMenuSelection, which sends
 * its notification to the father. The stored selection holds the members highlighted by group
 * expansion, so that they can be unhighlighted later; each InitializeAcquisition empties it.
 */
#include <quorlith/agents/VEKKFLUIFeatureAgent.h>

#include <foundation/VEKError.h>
#include <quorlith/menus/VEKGuiCommandStackPrivateServices.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKHSO.h>
#include <scene/VEKSelector.h>
#include <scene/VEKVueNotification.h>
#include <shape/VEKIFeaturize.h>
#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIShapeInOutAccess.h>
#include <shape/VEKUILevelManager.h>
#include <shape/VEKYekEnvValueManager.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKBody.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgSeparatorItem.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIFeatureAgent, VEKDuxFilteringPartAgent);

namespace {

constexpr unsigned long WorkbenchFeaturizationMode = 2;

// UZM_BRANCH is asked first and wins if both levels are on, so the two intersection flags are
// never set together. With neither level on, the three base flags stand alone.
unsigned long WorkbenchFeaturization()
{
    const unsigned long modes = KvoPermanentBody | KvoRelimitedFeaturization | KvoSelectingFeatureSupport;
    if (VEKUILevelManager::UZM_BRANCH())
        return modes | KvoFeaturizeIntersection;
    return VEKUILevelManager::UZM_C1BRANCH() ? modes | KvoFeaturizeC1Intersection : modes;
}

/// Under the switch, picked cells hang on the solid that goes into the last feature of the part's own body.
VEKBaseUnknown_var WorkbenchSupport()
{
    // Read once, at the first call; a later change of the variable has no effect while the process
    // runs.
    static const bool linksToResultIn =
        VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_QON_BREP_SUPPORT_LINK_RESULTIN");
    const VEKIPrtPart_var part = linksToResultIn ? VEKGuiBasicUtilitiesServices::GetCurrentPart() : nullptr;
    const VEKIShapeInOutAccess_var body = part ? part->GetMainTool() : nullptr;
    const VEKIGeometricalElement_var result = body ? body->GetResultIN() : nullptr;
    // A missing link anywhere in the chain, or a result without a body, gives a null support, as
    // does the switch being off.
    return result && result->GetBodyResult() ? result : nullptr;
}

bool IsRightClickInViewer(const VEKCommand* sender, const VEKNotification* notification)
{
    return (VEKQuery<VEK3DIndicator>(sender) || VEKQuery<VEKSelector>(sender)) && VEKQuery<VEKContext>(notification);
}

} // namespace

VEKKFLUIFeatureAgent::VEKKFLUIFeatureAgent(const VEKString& name, const char* promptKey, VEKBehavior behavior,
                                           unsigned long featurizationBehavior, const VEKBaseUnknown_var& support,
                                           VEKImplicitSelection implicitMode, VEKConnexSelection connexMode,
                                           unsigned long featurizationMode, VEKContextualCreation contextualCreation)
    : VEKDuxFilteringPartAgent(name, promptKey, behavior, featurizationBehavior, support, featurizationMode),
      _implicitMode(implicitMode), _connexMode(connexMode), _contextualCreation(contextualCreation),
      _storedSelection(VEKMake<VEKSO>())
{
    AdoptWorkingPath();
}

VEKKFLUIFeatureAgent::~VEKKFLUIFeatureAgent() = default;

/// A command stacked from outside the part works where its caller does.
void VEKKFLUIFeatureAgent::AdoptWorkingPath()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    VEKPathElement editorPath = editor ? editor->GetUIActiveObject() : VEKPathElement();
    // A part in the active path means that the command already runs inside one, so its path stays.
    // Without an editor the path is empty and the working path is tried.
    if (editorPath.SearchObject(VEKIPrtPart::ClassName()))
        return;
    const VEKPathElement* workingPath = VEKGuiBasicUtilitiesServices::GetWorkingPath();
    if (workingPath && *workingPath != editorPath)
        SetActiveObjectPath(*workingPath);
}

// FollowFunctionalContext also calls this to return to the workbench featurization, so whatever is
// set here must bear being set again in mid-command.
void VEKKFLUIFeatureAgent::PutBehaviors(VEKBehavior behavior)
{
    SetBehavior(behavior);
    SetBehaviorOnNotify(PreValuation, VEKMove::ClassName());
    SetBehaviorOnNotify(Valuation, VEKActivate::ClassName());
    SetBehaviorOnNotify(PreValuation, VEKContext::ClassName());
    SetBehaviorOnNotify(PreValuation, VEKPreactivate::ClassName());
    SetBehaviorOnNotify(ResetPreValuation, VEKEndPreactivate::ClassName());
    SetAgentBehavior(WorkbenchFeaturization(), WorkbenchSupport(), WorkbenchFeaturizationMode);
}

void VEKKFLUIFeatureAgent::GetAgentBehavior(unsigned long& oBehavior, VEKBaseUnknown_var& oSupport,
                                            unsigned long& oMode) const
{
    oBehavior = GetFeaturizationBehavior();
    oSupport = GetFeaturizationSupport();
    oMode = GetFeaturizationMode();
}

// Adds to the entries already there, unlike SetNewContextualMenu, which replaces them.
void VEKKFLUIFeatureAgent::SetContextualMenu(VEKGuiContextualMenuData data)
{
    _menuData = _menuData | data;
}

void VEKKFLUIFeatureAgent::SetNewContextualMenu(VEKGuiContextualMenuData data)
{
    _menuData = data;
}

void VEKKFLUIFeatureAgent::RemoveContextualMenu(VEKGuiContextualMenuData data)
{
    _menuData = _menuData - data;
}

void VEKKFLUIFeatureAgent::BuildCommandStackContextualMenu(VEKDlgContextualMenu* menu)
{
    if (!menu)
        return;
    const int entries = menu->GetChildCount();
    // Children count from 0: with 3 entries, child 2 is examined. An empty menu, or one that
    // already ends in a separator, gets none.
    if (entries > 0 && !VEKQuery<VEKDlgSeparatorItem>(menu->GetChildFromChildNumber(entries - 1)))
        new VEKDlgSeparatorItem(menu, "Separator");

    VEKGuiCommandStackPrivateServices::FillMenu(
        _menuData, menu, {}, VEKTrue, [this](VEKCommand* entry, VEKNotification* chosen, VEKNotification* toLaunch) {
            // The agent becomes the entry's father and listens to it; the notification to launch
            // travels as the callback's untyped data.
            entry->SetFather(this);
            AddAnalyseNotificationCB(entry, chosen, &VEKKFLUIFeatureAgent::ContextualMenuSelection, toLaunch);
        });
}

void VEKKFLUIFeatureAgent::ContextualMenuSelection(VEKCommand*, VEKNotification*, void* notificationToLaunch)
{
    if (notificationToLaunch)
        SendNotification(GetFather(), static_cast<VEKNotification*>(notificationToLaunch));
}

void VEKKFLUIFeatureAgent::InitializeAcquisition()
{
    VEKDuxFilteringPartAgent::InitializeAcquisition();
    _storedSelection->Empty();
}

// The base result is adopted at once, so it is released if a later step fails; Detach hands the
// reference to the caller on success.
VEKBaseUnknown* VEKKFLUIFeatureAgent::DecodeNotification(VEKCommand* from, VEKNotification* notification)
{
    VEKRef<VEKBaseUnknown> value;
    const bool decoded = VEKFlushErrors([&] {
        value = VEKAdopt(VEKFeatureAgent::DecodeNotification(from, notification));
        if (_contextualCreation == WithContextualCreation && IsRightClickInViewer(from, notification))
            BuildCommandStackContextualMenu(GetContextualMenu());
        // A notification that yields no value takes the highlight off the expanded members.
        if (_multiSelectionMode && !value)
            UnhighlightExpandedMembers();
    });
    return decoded ? value.Detach() : nullptr;
}

void VEKKFLUIFeatureAgent::UnhighlightExpandedMembers()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!editor || _storedSelection->GetSize() == 0)
        return;
    // Removals are gathered and announced together by EndRemoveElements. The stored selection
    // itself keeps its members.
    for (const VEKRef<VEKBaseUnknown>& member : _storedSelection->GetElements())
        editor->GetHSO()->RemoveElements(member.Get());
    editor->GetHSO()->EndRemoveElements();
}
