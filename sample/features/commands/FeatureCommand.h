#pragma once

#include "Fields.h"

#include <foundation/VEKDictionary.h>
#include <model/VEKIEdit.h>
#include <model/VEKSpecObject.h>
#include <quorlith/agents/VEKKFLUIFeatureAgent.h>
#include <quorlith/commands/VEKSurfacicUIStateCommand.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>

#include <initializer_list>

namespace sample {

/// How a command comes to run: with an information object it creates a feature, with a feature it edits that one.
struct Launch
{
    /// What a header gives.
    Launch(VEKKFLUIStateCmdInfo* headerArgument);
    Launch(VEKKFLUIStateCmdInfo* info, VEKISpecObject_var edited, VEKCommandMode mode);

    VEKKFLUIStateCmdInfo* info;
    VEKISpecObject_var edited;
    VEKCommandMode mode;
};

/// What the sample's commands share: one feature, a panel with a field for each of its inputs, and OK.
/// A concrete command only says, in `BuildPanel`, which fields there are.
class FeatureCommand : public VEKSurfacicUIStateCommand
{
public:
    ~FeatureCommand() override;

    VEKISpecObject_var GiveMyFeature() override { return _feature; }
    VEKDialog* GiveMyDialogPanel() override;
    void BuildGraph() final;
    void ActivateCommand() override;
    VEKBoolean OkAction(void* data) override;
    HRESULT InsertInCurrentContext(const VEKISpecObject_var& datum, const VEKISpecObject_var& context, int) override;

protected:
    /// The panel is named after the command, with "Panel" added, and so is the catalog that holds its texts.
    FeatureCommand(const VEKString& name, const char* featureType, const Launch& launch);

    virtual void BuildPanel() = 0;

    /// A field for the input in the attribute of that name. Its menu offers these wireframe items; the caller tells
    /// the agent what may be picked.
    template <class Kind = SingleField>
    VEKKFLUIFeatureAgent& AddInput(const char* attribute, std::initializer_list<const char*> creationItems = {})
    {
        return AddField(attribute, std::make_unique<Kind>(PlaceField(attribute, creationItems)));
    }

    /// A spinner for the number in the attribute of that name.
    void AddNumber(const char* attribute);

    /// Gives the first field the selected element, if its agent accepts it.
    void TakeSelection();

private:
    struct Input
    {
        const char* attribute;
        std::unique_ptr<Field> field;
        VEKRef<VEKKFLUIFeatureAgent> agent;
    };

    void CreateFeature(const VEKISpecObject_var& part);
    FieldPlace PlaceField(const char* attribute, std::initializer_list<const char*> creationItems) const;
    VEKKFLUIFeatureAgent& AddField(const char* attribute, std::unique_ptr<Field> field);
    void BuildStates();
    void TakePick(std::size_t input);
    void MoveToEmptyField();
    void MakeFieldCurrent(std::size_t input);
    void Refresh();
    std::size_t FindInput(const VEKCommand* fieldOrItsLine) const;

    void OnFieldChosen(VEKCommand* sender, VEKNotification*, void*);
    void OnFieldCleared(VEKCommand* sender, VEKNotification*, void*);
    void OnDirectionSet(VEKCommand* sender, VEKNotification*, void*);
    void OnNumberTyped(VEKCommand* sender, VEKNotification*, void*);

    const char* _featureType;
    VEKISpecObject_var _feature;
    VEKWeak<VEKDlgDialog> _panel;
    std::vector<Input> _inputs;
    std::size_t _currentInput = 0;
    VEKRef<VEKDialogAgent> _fieldChanged = VEKMake<VEKDialogAgent>("FieldChanged", VEKAgentRepeats);
    int _datumPosition = 0; // Where the feature stood, and its datums will.
};

/// Makes `Command` the one that creates and edits the features of a type: from a menu, or by a double click.
template <class Command>
bool OfferCommand(const char* featureType)
{
    struct RunCommand : VEKExtension<VEKIKFLRunCommand>
    {
        static VEKCommandMode Mode(int stacked) { return stacked ? VEKCommandModeStacked : VEKCommandModeExclusive; }

        VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo* info, const VEKString&, int, int stacked) override
        {
            return new Command({info, nullptr, Mode(stacked)});
        }
        VEKCommand* RunEditionCommand(const VEKISpecObject_var& feature, const VEKString&, int, int stacked) override
        {
            return new Command({nullptr, feature, Mode(stacked)});
        }
    };
    struct Edit : VEKExtension<VEKIEdit, VEKSpecObject>
    {
        VEKCommand* Activate(VEKPathElement*) override
        {
            return new Command({nullptr, &this->Impl(), VEKCommandModeExclusive});
        }
    };
    return VEKExtend<RunCommand>(featureType) && VEKExtend<Edit>(featureType);
}

/// Lets the headers start the command by its class name, and the features of that type start it too.
#define SAMPLE_REGISTER_COMMAND(Command, featureType)                                                                  \
    VEK_REGISTER_COMMAND(Command, VEKKFLUIStateCmdInfo);                                                               \
    [[maybe_unused]] static const bool offerOf##Command = sample::OfferCommand<Command>(featureType)

} // namespace sample
