#pragma once

#include <commands/VEKCommand.h>
#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

class VEKDialogAgent;
class VEKDialogState;
class VEKGuiCommandStackInfo;
class VEKGuiCommandStackPanel;
class VEKKFLUIStateCmdInfo;

/// The process-wide chain of commands started on the fly. It starts them, remembers what each suspended command was
/// doing, and shows the chain in a small panel from two lines on.
///
/// The stack owns itself and ends with its last line: ask for the instance anew at each use.
class QUORLITH_API VEKGuiCommandStack : public VEKCommand
{
public:
    /// The bit of a command's behaviour word that keeps it off the panel.
    static constexpr std::uint64_t TakesNoLine = std::uint64_t{1} << 35;

    /// The stack, made on first use with the command as its father. It borrows the information object for the commands
    /// it starts; only once that command has ended does it look at the arguments of a later call.
    static VEKGuiCommandStack* Instance(VEKCommand* command, VEKKFLUIStateCmdInfo* info);

    VEKGuiCommandStack(const VEKGuiCommandStack&) = delete;
    VEKGuiCommandStack& operator=(const VEKGuiCommandStack&) = delete;
    ~VEKGuiCommandStack() override;

    /// The callback on VEKGuiCommandStackNotification. What cannot be found starts nothing.
    void StartCommand(VEKCommand* from, VEKNotification* notification, void* data);

    /// A command is being suspended. A null feature is not kept.
    void Increase(VEKDialogState* state, VEKISpecObject_var feature);

    /// A command starts; `reset` begins a new chain. Its line shows the feature or, without one, the name and icon.
    void Increase(VEKISpecObject_var feature, int reset, const char* name, const char* icon, std::uint64_t behavior);

    /// A command ends. The last feature goes, whoever pushed it.
    void Decrease(std::uint64_t behavior);

    /// A command resumes.
    void DecreaseState();

    /// Ends the stack if it has no line.
    void DeleteOnEnd();

    /// The number of lines.
    int GetSize() const { return _lineCount; }

    /// The states of the suspended commands, oldest first; null for one that has ended.
    VEKList<VEKDialogState*> GiveStateList() const;

    /// The path-element agents of the state that was suspended last.
    VEKList<VEKDialogAgent*> GetWaitingAgents() const;

    void GetFeaturesStack(VEKListValVEKISpecObject_var& oFeatures) const { oFeatures = _features; }

    /// The features that were made on the fly.
    void AppendContextualFeatures(const VEKISpecObject_var& feature) { _contextualFeatures.Append(feature); }
    void GetContextualFeatures(VEKListValVEKISpecObject_var& oFeatures) const { oFeatures = _contextualFeatures; }

    /// Whether the next command that starts on the fly is to switch the geometry filter back on.
    void GeometricFilterWasOn(VEKBoolean wasOn) { _geometricFilterWasOn = wasOn; }
    /// For a command made on the fly that ends before it starts: switches the filter back on if it was, as the
    /// command's start would have, and forgets that it was.
    void GiveBackGeometricFilter();

    /// The identifier of the command that began the chain, kept while stacked commands overwrite it.
    void StoreFeatureId(const int& id) { _featureId = id; }
    int GetFeatureId() const { return _featureId; }

    void SetStackPanelAvailability(const VEKBoolean& available) { _panelAvailable = available; }

    /// On: a resumed command can undo the value it received. Off: what a stacked command did cannot be undone apart.
    void SetStoreStackUndoMode(const VEKBoolean& store) { _storeUndo = store; }
    void GetStoreStackUndoMode(VEKBoolean& oStore) const { oStore = _storeUndo; }

private:
    VEKGuiCommandStack(VEKCommand* father, VEKKFLUIStateCmdInfo* info);

    void BorrowInfo(VEKCommand* lender, VEKKFLUIStateCmdInfo* info);
    bool HasLenderEnded() const { return _hasLender && !_lender; }
    VEKKFLUIStateCmdInfo* GetInfo() const { return HasLenderEnded() ? nullptr : _info; }
    VEKKFLUIStateCmdInfo& PrepareInfo(const VEKGuiCommandStackInfo& request);
    void ClearLines();
    void AddLine(const VEKUnicodeString& text, const VEKUnicodeString& icon);
    void RemoveLastLine();

    VEKWeak<VEKGuiCommandStackPanel> _panel; // None without a main window.
    int _lineCount = 0;
    VEKList<VEKWeak<VEKDialogState>> _states;
    VEKKFLUIStateCmdInfo* _info = nullptr;
    VEKWeak<VEKCommand> _lender; // The information object is only known to live as long as this command.
    bool _hasLender = false;
    VEKRawCollint _aggregationModes;
    bool _geometricFilterWasOn = false;
    VEKListValVEKISpecObject_var _features;
    bool _panelAvailable = true;
    bool _storeUndo = true;
    VEKListValVEKISpecObject_var _contextualFeatures;
    int _featureId = 0;
};
