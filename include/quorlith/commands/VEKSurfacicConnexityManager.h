#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

#include <memory>

class VEKDiaAction;
class VEKDialogAgent;
class VEKKFLUIStateCmdInfo;
class VEKStateCommand;

/// Finds the results of a command that fall into several pieces, and stacks a VEKKFLUINonConnex for each. Instead of
/// ending, the command then waits in a state of its own until it accepts the waiting agent.
///
/// The manager holds its command, so a command that keeps the manager must let it go when it ends.
class QUORLITH_API VEKSurfacicConnexityManager : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(VEKSurfacicConnexityManager);

    explicit VEKSurfacicConnexityManager(VEKStateCommand* command);
    VEKSurfacicConnexityManager(const VEKSurfacicConnexityManager&) = delete;
    VEKSurfacicConnexityManager& operator=(const VEKSurfacicConnexityManager&) = delete;
    ~VEKSurfacicConnexityManager() override;

    HRESULT SetSpecsToManage(const VEKListValVEKISpecObject_var& features);
    /// It must outlive the launched commands. Without one they share a default.
    HRESULT SetStateCmdInfo(VEKKFLUIStateCmdInfo* info);
    /// What runs when the waiting state is left.
    HRESULT SetActionToExecute(VEKDiaAction* action);
    /// With 0 the command does not wait: the resolutions run after its end.
    HRESULT SetIntermediateState(const VEKBoolean& waits);
    /// The aggregation mode of the default information object.
    HRESULT SetCtxAgregatedMode(const VEKBoolean& aggregated);

    /// To be called from the action of the command's ending transition. For several results the user is asked first.
    HRESULT RunConnexity();

    /// Once set it stays so.
    HRESULT GetConnexityCmdLaunched(VEKBoolean& oLaunched) const;
    /// The latest one, with a reference for the caller; null before any.
    HRESULT GetWaitingAgent(VEKDialogAgent*& oAgent) const;

private:
    struct NonConnexResult
    {
        VEKISpecObject_var feature;
        int pieces = 0;
    };

    VEKList<NonConnexResult> FindNonConnexResults() const;
    HRESULT InsertWaitingState();
    void Launch(const VEKList<NonConnexResult>& results);

    VEKRef<VEKStateCommand> _command;
    VEKListValVEKISpecObject_var _features;
    VEKRef<VEKDialogAgent> _waitingAgent;
    bool _hasLaunched = false;
    VEKKFLUIStateCmdInfo* _info = nullptr;
    std::shared_ptr<VEKKFLUIStateCmdInfo> _defaultInfo; // The launched commands may outlive the manager.
    bool _waits = true;
    bool _aggregates = false;
    VEKRef<VEKDiaAction> _action;
};
