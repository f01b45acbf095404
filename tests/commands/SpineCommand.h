#pragma once

#include <commands/VEKTransaction.h>
#include <quorlith/commands/VEKKFLUIStackStateCommand.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <shape/VEKEghBasicHandle.h>
#include <support/Session.h>

class VEKKFLUISelector;

/// The smallest command that stacks. It makes or edits a "Spine.N", whose one field, "Input", takes any feature and can
/// create another spine on the fly.
class SpineCommand : public VEKKFLUIStackStateCommand
{
public:
    /// How the next commands are made.
    struct Options
    {
        const char* type = "KFLSpine"; ///< Null for a command without a feature.
        const char* className = "Unknown";
        VEKBehavior behavior = 0;
        VEKBehavior agentBehavior = 0;
        int resultCount = 1;                               ///< How many spines a stacked command leaves selected.
        VEKWeak<VEKBaseUnknown> workbenchObject = nullptr; ///< Becomes active while a stacked command runs.
    };

    static Options options;

    explicit SpineCommand(VEKKFLUIStateCmdInfo* info, VEKCommandMode mode = VEKCommandModeExclusive,
                          VEKISpecObject_var edited = nullptr);
    ~SpineCommand() override;

    void BuildGraph() override;
    VEKDialog* GiveMyDialogPanel() override { return _panel; }
    VEKISpecObject_var GiveMyFeature() override { return _feature; }
    const char* GiveMyClassName() override { return _options.className; }
    VEKListPtrVEKEghBasicHandle* GiveMyManipulators() override
    {
        return new VEKListPtrVEKEghBasicHandle{nullptr, &handle};
    }
    HRESULT ChangeCurrentWorkbench() override;
    VEKBoolean OkAction(void* data) override;
    void ActivateCommand() override { calls.emplace_back("resumed"); }
    void DesactivateCommand() override { calls.emplace_back("suspended"); }
    VEKBoolean RunAction(void* data) override;
    HRESULT RunUpdate(VEKISpecObject_var feature, int firstOption, int secondOption) override;

    using VEKKFLUIStackStateCommand::GetCommandInfo;

    /// The names of the feature's inputs.
    std::vector<std::string> Inputs() const;

    class VEKPathElementAgent* agent = nullptr;
    VEKKFLUISelector* field = nullptr;
    VEKEghBasicHandle handle;
    std::vector<std::string> calls;
    std::function<void()> duringUpdate;

private:
    VEKISpecObject_var MakeFeature() const;
    void TakeInputs();

    const Options _options = options;
    VEKISpecObject_var _feature;
    VEKWeak<VEKDialog> _panel;
};

/// A session in which the user works with spine commands.
class SpineSession : public Session
{
protected:
    static SpineCommand* Start(VEKKFLUIStateCmdInfo* commandInfo) { return Launch<SpineCommand>(commandInfo); }
    SpineCommand* Start() { return Start(&info); }

    /// Answers the command that is active afterwards.
    SpineCommand* CreateOnTheFly();
    static SpineCommand* Active() { return dynamic_cast<SpineCommand*>(ActiveCommand()); }

    /// The stack panel's lines while it shows; the underlined one is between underscores.
    std::vector<std::string> StackLines() const;

    VEKKFLUIStateCmdInfo& info = VEKKFLUIStateCmdInfo::GetLibraryDefault();
};
