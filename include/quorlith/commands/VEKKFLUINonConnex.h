#pragma once

#include <quorlith/commands/VEKKFLUIStackStateCommand.h>

#include <memory>

class VEKDomain;
class VEKKFLUINonConnexPanel;

/// Asks what to do with a result that is in several pieces: keep the nearest, extract one, extract them all, or leave
/// it. Whatever pointed to the result then points to the new feature.
class QUORLITH_API VEKKFLUINonConnex : public VEKKFLUIStackStateCommand
{
public:
    /// What follows this in a command's name also follows in the name of its panel.
    static constexpr const char* BaseName = "VEKKFLUINonConnex";

    explicit VEKKFLUINonConnex(const VEKString& name = BaseName, std::uint64_t behavior = 0,
                               VEKCommandMode mode = VEKCommandModeExclusive);
    ~VEKKFLUINonConnex() override;

    /// The information object, which may be null, goes to the commands that this one starts; it is set to insert after
    /// the current feature until this command ends. `last` is 1 for the last of several commands made together.
    void SetResultToProcess(VEKISpecObject_var result, VEKKFLUIStateCmdInfo* info, int pieces, int last);

    VEKStatusChangeRC Activate(VEKCommand* from, VEKNotification* notification) override;
    VEKStatusChangeRC Cancel(VEKCommand* from, VEKNotification* notification) override;
    const char* GetResourceFilename(int index) const override;
    void BuildGraph() override;
    /// Takes nothing back: the result stays as it is. The result leaves the selection, and so does whatever entered it
    /// since this command began, so that the command that resumes takes nothing as though this one had made it; what
    /// was selected before stays.
    VEKBoolean CancelAction(void* data) override;
    VEKDialog* GiveMyDialogPanel() override;
    const char* GiveMyClassName() override { return NonConnexClassName; }

protected:
    /// It answers no feature of its own: the result is what it works on, and when that went while it waited, it ends
    /// at its turn as a command whose feature went.
    void EnterStage(Stage stage) override;

private:
    friend class VEKSurfacicConnexityManager;

    bool BuildPanel();
    void AddEditionStates(VEKDialogState* panelState);
    void AddRerouteStates();
    void CancelItself();

    void FillLists();
    bool EditExtractOrNear();
    bool EditPointingFeature();
    bool WantsReroute() const;
    bool ApplyChoice();
    bool StartCreation(const char* startUpName, const char* mode);
    void ExtractAll();
    void ExtractPiece(const VEKBody& body, const VEKDomain& piece);
    void Reroute();
    VEKListValVEKISpecObject_var TakeNewFeatures();
    VEKISpecObject_var FindEarlierResolution() const;
    void KeepSelectionAtStart();

    VEKISpecObject_var _result;
    VEKKFLUIStateCmdInfo* _infoInUse = nullptr;
    int _pieces = 0;
    bool _awaitsReturn = false; // The next resumption is the return of a command that this one started.
    VEKWeak<VEKKFLUINonConnexPanel> _panel;
    VEKRef<VEKDialogAgent> _extractsAndNearsAgent;
    VEKRef<VEKDialogAgent> _pointingFeaturesAgent;
    VEKRef<VEKDialogAgent> _returnAgent;
    std::shared_ptr<VEKKFLUIStateCmdInfo> _heldInfo; // A default: its own, or that of the manager.
    VEKISpecObject_var _earlierResolution;           // The new feature comes after it, rather than after the result.
    VEKRef<VEKSO> _selectionAtStart;
};
