#pragma once

#include <commands/VEKCommand.h>
#include <commands/VEKUndoEngine.h>

/// Runs the exclusive and stacked commands of one editor: a chain whose top is active and whose others are suspended.
class VEK_API VEKCommandSelector : public VEKBaseUnknown
{
    VEK_CLASS(VEKCommandSelector, VEKBaseUnknown);

    VEKCommandSelector() = default;
    VEKCommandSelector(const VEKCommandSelector&) = delete;
    VEKCommandSelector& operator=(const VEKCommandSelector&) = delete;

    /// The selector that new commands join. While no editor's is current, it is the application's own.
    static VEKCommandSelector& GetCurrent();
    void MakeCurrent();
    static void ResetCurrent();

    /// The command that receives the user's picks; null when none runs.
    VEKCommand* GetActiveCommand() const;

    /// The chain, from the command that began it to the top; one that is still waiting for its turn counts.
    std::vector<VEKCommand*> GetCommands() const;

    /// Aborts every command, from the top down. The owner calls it before it lets the selector go.
    void EndAll();

    VEKUndoEngine& GetUndoEngine() { return _undoEngine; }

private:
    friend class VEKCommand;

    enum class Ending
    {
        Finished,
        Aborted,
    };

    enum class Status
    {
        Waiting,
        Active,
        Suspended,
    };

    struct Link
    {
        VEKRef<VEKCommand> command;
        Status status;
    };

    void Enrol(VEKCommand& command);
    void End(VEKCommand& command, Ending ending);
    void EndTop(Ending ending);
    Link* Find(const VEKCommand& command);
    void SettleLater();
    void PushNewcomers();
    void ActivateTop();
    void Activate(VEKCommand& command, bool isFirst);

    std::vector<Link> _chain;
    std::vector<VEKWeak<VEKCommand>> _newcomers;
    VEKUndoEngine _undoEngine;
};
