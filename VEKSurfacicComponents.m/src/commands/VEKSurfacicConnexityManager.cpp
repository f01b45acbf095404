#include <quorlith/commands/VEKSurfacicConnexityManager.h>

#include <foundation/VEKError.h>
#include <foundation/VEKMsgCatalog.h>
#include <quorlith/commands/VEKKFLUINonConnex.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <shape/VEKIKFLAssemble.h>
#include <shape/VEKIKFLTrim.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgNotify.h>

VEK_IMPLEMENT_COMPONENT(VEKSurfacicConnexityManager, VEKBaseUnknown);

namespace {

constexpr VEKDlgStyle QuestionBoxStyle = 0x2800000;

bool IsMeantToBeInPieces(const VEKISpecObject_var& feature)
{
    if (VEKIKFLAssemble_var(feature))
        return true;
    int mode = VEKIKFLTrim::Standard;
    if (const VEKIKFLTrim_var trim = feature)
        trim->GetMode(mode);
    return mode == VEKIKFLTrim::Pieces;
}

bool UserAgreesToResolve(int resultCount)
{
    VEKDlgDocument* mainWindow = VEKApplicationFrame::FindMainWindow();
    if (!mainWindow)
        return false;
    const char* catalog = VEKSurfacicConnexityManager::ClassName();
    auto* box = new VEKDlgNotify(mainWindow, "Notify", QuestionBoxStyle);
    const int answer = box->DisplayBlocked(
        VEKMsgCatalog::BuildMessage(catalog, "QXTNeeded.Message", {VEKUnicodeString::FromNumber(resultCount)}),
        VEKMsgCatalog::BuildMessage(catalog, "QXTNeeded.Title"));
    box->RequestDelayedDestruction();
    return answer != VEKDlgNotify::AnswerNo;
}

std::vector<VEKDialogTransition*> EndingTransitionsOf(VEKDialogState* state)
{
    std::vector<VEKDialogTransition*> endings;
    if (!state)
        return endings;
    state->InitTransitionList();
    while (VEKDialogTransition* transition = state->GetNextTransition())
        if (transition->GetInitialState(1) == state && !transition->GetFinalState())
            endings.push_back(transition);
    return endings;
}

VEKString CommandName(int number)
{
    const std::string name = VEKKFLUINonConnex::BaseName;
    return number == 1 ? name : name + "." + std::to_string(number);
}

} // namespace

VEKSurfacicConnexityManager::VEKSurfacicConnexityManager(VEKStateCommand* command) : _command(VEKShare(command)) {}

VEKSurfacicConnexityManager::~VEKSurfacicConnexityManager() = default;

HRESULT VEKSurfacicConnexityManager::SetSpecsToManage(const VEKListValVEKISpecObject_var& features)
{
    _features = features;
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::SetStateCmdInfo(VEKKFLUIStateCmdInfo* info)
{
    _info = info;
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::SetActionToExecute(VEKDiaAction* action)
{
    _action = VEKShare(action);
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::SetIntermediateState(const VEKBoolean& waits)
{
    _waits = waits;
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::SetCtxAgregatedMode(const VEKBoolean& aggregated)
{
    _aggregates = aggregated;
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::GetConnexityCmdLaunched(VEKBoolean& oLaunched) const
{
    oLaunched = _hasLaunched;
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::GetWaitingAgent(VEKDialogAgent*& oAgent) const
{
    oAgent = VEKRef(_waitingAgent).Detach();
    return S_OK;
}

HRESULT VEKSurfacicConnexityManager::RunConnexity()
{
    if (!_command)
        return E_FAIL;
    const VEKList<NonConnexResult> results = FindNonConnexResults();
    if (results.IsEmpty() || (results.Size() > 1 && !UserAgreesToResolve(results.Size())))
        return S_OK;
    if (const HRESULT inserted = _waits ? InsertWaitingState() : S_OK; FAILED(inserted))
        return inserted;
    Launch(results);
    return S_OK;
}

VEKList<VEKSurfacicConnexityManager::NonConnexResult> VEKSurfacicConnexityManager::FindNonConnexResults() const
{
    VEKList<NonConnexResult> results;
    for (const VEKISpecObject_var& feature : _features) {
        int pieces = 0;
        if (feature && !VEKPyvUtilitiesServices::HasUsableVertices(feature, pieces) && !IsMeantToBeInPieces(feature))
            results.Append(NonConnexResult{feature, pieces});
    }
    return results;
}

HRESULT VEKSurfacicConnexityManager::InsertWaitingState()
{
    const std::vector<VEKDialogTransition*> endings = EndingTransitionsOf(_command->GetCurrentState());
    if (endings.empty())
        return S_OK;

    VEKDialogState* waiting = _command->AddDialogState("WaitingState");
    _waitingAgent = VEKMake<VEKDialogAgent>("WaitingAgent", VEKAgentRepeats, VEKCommandModeAgent);
    if (!waiting || !_waitingAgent)
        return VEKError::GetReturn(false, ClassName(), __LINE__);
    waiting->AddDialogAgent(_waitingAgent.Get());
    for (VEKDialogTransition* ending : endings) {
        ending->SetFinalState(waiting);
        _command->AddTransition(waiting, nullptr, _action.Get());
    }
    return S_OK;
}

void VEKSurfacicConnexityManager::Launch(const VEKList<NonConnexResult>& results)
{
    if (!_info) {
        if (!_defaultInfo)
            _defaultInfo = std::make_shared<VEKKFLUIStateCmdInfo>();
        _info = _defaultInfo.get();
        _info->SetContextualAgregMode(_aggregates ? VEKKFLUIStateCmdInfo::Aggregated
                                                  : VEKKFLUIStateCmdInfo::NotAggregated);
    }
    // The command made last runs first, so the user meets the results in their order.
    for (int number = results.Size(); number >= 1; --number) {
        auto* resolution = new VEKKFLUINonConnex(CommandName(number), 0, VEKCommandModeStacked);
        if (!resolution)
            continue;
        resolution->SetResultToProcess(results[number].feature, _info, results[number].pieces, number == 1);
        resolution->_heldInfo = _defaultInfo;
        _hasLaunched = true;
    }
}
