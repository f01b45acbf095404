// The OK of a stack state command, and the computation that it runs.

#include <quorlith/commands/VEKKFLUIStackStateCommand.h>

#include <foundation/VEKScopeExit.h>
#include <model/VEKIAlias.h>
#include <model/VEKIIcon.h>
#include <quorlith/commands/VEKGuiCommandStack.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKYekEnvValueManager.h>
#include <shell/VEKIInterrupt.h>
#include <shell/VEKIProgressTask.h>
#include <shell/VEKIProgressTaskUI.h>
#include <shell/VEKTaskController.h>

#include <span>

namespace {

/// The commands of these features run their computation themselves.
constexpr const char* selfComputedTypes[] = {"KFLUnfold", "KFLOffset",     "KFLAssemble",  "KFLHealing",
                                             "KFLFillet", "KFLMidSurface", "KFLSilhouette"};

/// These hold features without using them.
constexpr const char* holderTypes[] = {"KFLTool", "HybridBody", "ASMPRODUCT", "MechanicalPart", "MechanicalTool"};

/// The first command and one that it has stacked.
constexpr int linesWithOneStacked = 2;

bool IsOfAnyType(const VEKISpecObject_var& feature, std::span<const char* const> types)
{
    return std::ranges::any_of(types, [&](const char* type) { return feature->IsSubTypeOf(type); });
}

bool IsRunActionWanted()
{
    static const bool removed =
        VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_KFL_STACK_STATE_CMD_REMOVE_RUNACTION");
    return !removed;
}

bool IsUsed(const VEKISpecObject_var& feature)
{
    VEKListPtrVEKSpecPointing pointings;
    feature->GetPointings(pointings);
    return std::ranges::any_of(pointings, [](const VEKSpecPointing& pointing) {
        return pointing.GetAccess() && !IsOfAnyType(pointing.GetAccess(), holderTypes);
    });
}

bool IsContextual(const VEKIVopContextualManager_var& feature)
{
    int mode = VEKIVopContextualManager::Kept;
    return feature && SUCCEEDED(feature->GetContextualMode(mode)) && mode == VEKIVopContextualManager::Contextual;
}

/// All windows share the stack, and what a chain in another part has made may not have reached its field yet.
bool IsOutside(const VEKISpecObject_var& part, const VEKISpecObject_var& feature)
{
    return part && part->GetFeatContainer() != feature->GetFeatContainer();
}

} // namespace

VEKBoolean VEKKFLUIStackStateCommand::OkAction(void* data)
{
    if (IsStartedByHeader())
        RemoveUnUsedContextFeat();

    if (const VEKISpecObject_var feature = GiveMyFeature(); feature && !IsOfAnyType(feature, selfComputedTypes)) {
        if (const VEKIInterrupt_var interrupt = feature)
            ScheduleTask(*interrupt);
        else if (IsRunActionWanted())
            RunAction(data);
    }
    return VEKZEBUIPanelStateCmd::OkAction(data);
}

VEKBoolean VEKKFLUIStackStateCommand::UpdateOKAction(void* data)
{
    const VEKGuiCommandStack* stack = VEKGuiCommandStack::Instance(nullptr, nullptr);
    VEKBoolean storeUndo = VEKTrue;
    stack->GetStoreStackUndoMode(storeUndo);
    if (!storeUndo && stack->GetSize() == linesWithOneStacked)
        _purgeUndoAtDestruction = true;
    return VEKZEBUIPanelStateCmd::UpdateOKAction(data);
}

HRESULT VEKKFLUIStackStateCommand::UpdateCurrentFeature(VEKISpecObject_var feature, int firstOption, int secondOption)
{
    _pendingUpdate = {feature, firstOption, secondOption};
    if (const VEKIInterrupt_var interrupt = GiveMyFeature())
        return ScheduleTask(*interrupt);
    return RunUpdate(feature, firstOption, secondOption);
}

HRESULT VEKKFLUIStackStateCommand::PerformTask(VEKIProgressTaskUI* window, void* data)
{
    const VEKIInterrupt_var interrupt = GiveMyFeature();
    if (!window || !interrupt)
        return E_FAIL;
    if (const VEKIAlias_var alias = interrupt)
        window->SetObject(alias->GetAlias());

    interrupt->SetProgressTaskUI(window);
    const VEKScopeExit takeWindowBack([&] { interrupt->SetProgressTaskUI(nullptr); });
    if (IsRunActionWanted())
        RunAction(data);
    return RunUpdate(_pendingUpdate.feature, _pendingUpdate.firstOption, _pendingUpdate.secondOption);
}

HRESULT VEKKFLUIStackStateCommand::GetCatalogName(VEKString* oCatalog)
{
    if (oCatalog)
        *oCatalog = "VEKInterruptCatalog";
    return S_OK;
}

HRESULT VEKKFLUIStackStateCommand::GetIcon(VEKString* oIcon)
{
    if (const VEKIIcon_var icon = GiveMyFeature(); icon && oIcon) {
        VEKUnicodeString name;
        icon->GetIconName(name);
        *oIcon = name.Str();
    }
    return S_OK;
}

void VEKKFLUIStackStateCommand::RemoveUnUsedContextFeat()
{
    VEKListValVEKISpecObject_var features;
    VEKGuiCommandStack::Instance(nullptr, nullptr)->GetContextualFeatures(features);
    for (const VEKISpecObject_var& feature : features)
        if (IsContextual(feature) && !IsOutside(GetPart(), feature) && !IsUsed(feature))
            VEKPyvUtilitiesServices::Remove(feature);
}

HRESULT VEKKFLUIStackStateCommand::ScheduleTask(VEKIInterrupt& interrupt)
{
    constexpr VEKBoolean withWindow = VEKTrue;
    constexpr VEKBoolean interruptible = VEKTrue;
    VEKBoolean withProgressBar = VEKTrue;
    double delay = 0;
    interrupt.GetProgressBarState(withProgressBar);
    interrupt.GetAppearanceDelay(delay);
    return VEKTaskController().Schedule(VEKQuery<VEKIProgressTask>(this), withWindow, nullptr, interruptible,
                                        withProgressBar, delay, VEKTaskController::TaskDecides);
}
