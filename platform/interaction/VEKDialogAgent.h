#pragma once

#include <commands/VEKCommand.h>

class VEKFrmEditor;

/// The bits of a behaviour word that the engine knows. Others are kept for whoever reads them.
using VEKBehavior = std::uint64_t;
inline constexpr VEKBehavior VEKAgentRepeats = 0x40;       ///< It is no longer valued once its state has reacted.
inline constexpr VEKBehavior VEKAgentHighlights = 0x800;   ///< It shows its values in the editor's sets.
inline constexpr VEKBehavior VEKAgentTakesOne = 0x20000;   ///< It is handed one object, by SetValue.
inline constexpr VEKBehavior VEKAgentTakesMany = 0x40000;  ///< It gathers a list of values.
inline constexpr VEKBehavior VEKAgentPrevalues = 0x800000; ///< It examines what is under the pointer.
inline constexpr VEKBehavior VEKAgentTakesManyWithPalette = VEKBehavior(1) << 43;

/// Waits, in the states it was added to, for one kind of input, and is valued when that comes.
///
/// A state reacts once to each valuation: an agent that stays valued does not fire a transition a second time.
class VEK_API VEKDialogAgent : public VEKCommand
{
    VEK_CLASS(VEKDialogAgent, VEKCommand);

    enum ValuationState
    {
        NotValuated = 1,
        PreValuated = 2,
        Valuated = 3,
    };

    /// What a notification does to the agent.
    enum ValuationMode
    {
        PreValuation = 0,
        Valuation = 1,
        ResetPreValuation = 2,
    };

    explicit VEKDialogAgent(const VEKString& name, VEKBehavior behavior = 0, VEKCommandMode mode = VEKCommandModeAgent);

    VEKBehavior GetBehavior() const { return _behavior; }
    void SetBehavior(VEKBehavior behavior) { _behavior = behavior; }

    /// The editor that was current when the agent was made; null without one, or once it has closed.
    VEKFrmEditor* GetEditor() const;

    /// The agent is valued when that notification, from that sender or from any (null), reaches its command.
    void AcceptOnNotify(VEKCommand* sender, VEKNotification* notification);

    /// Values the agent. When its state is not the current one, or its command is not active, the valuation is kept
    /// until they are.
    void Accept(VEKNotification* notification = nullptr, int reserved = 0);
    virtual void SetValuation() { Accept(); }
    virtual void InitializeAcquisition();
    ValuationState GetValuationState() const { return _valuation; }
    bool IsOutputSet() const { return _valuation == Valuated; }

    /// The agent's catalogs, most derived first, from index 0 until there is none.
    virtual const char* GetResourceFilename(int index) const;
    virtual const char* GetResourceClass(int index) const;
    virtual int IsOtherResourceFile(int index) const;

protected:
    /// A notification reached the command while one of the agent's states was current. Answers whether it is used up.
    virtual bool Examine(VEKCommand* sender, VEKNotification* notification);

    /// The agent's state is left, or its command is suspended or ends.
    virtual void StopWaiting() {}

    void SetValuationState(ValuationState state) { _valuation = state; }

private:
    friend class VEKDialogState;
    friend class VEKStateCommand;

    struct Trigger
    {
        bool fromAnySender;
        VEKWeak<VEKCommand> sender;
        VEKWeak<VEKNotification> notification;
    };

    VEKBehavior _behavior;
    VEKWeak<VEKFrmEditor> _editor;
    std::vector<Trigger> _triggers;
    ValuationState _valuation = NotValuated;
    bool _hasNews = false;    // Valued since a state last reacted.
    bool _isReacting = false; // Its state is trying the transitions for that valuation now.
};
