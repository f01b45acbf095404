/*
 * Gives tests a session with the sample's workbench open and a minimal feature command to drive in
 * it. BareCommand leaves OK handling to its base class, while its public fields let a test choose
 * the results it reports and the outcome of its update. FeatureSession launches that command in
 * three ways that differ in the information object passed: a plain one, one made with DatumOn, or
 * none. The helpers turn features, selections and bodies into names, points and flags that a test
 * can compare.
 */
#pragma once

#include <features/Workbench.h>
#include <foundation/VEKDictionary.h>
#include <model/VEKIDescendants.h>
#include <model/VEKSpecObject.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/commands/VEKSurfacicUIStateCommand.h>
#include <scene/VEKCSO.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKIVopPartInfrastructurePreferencesAtt.h>
#include <shape/VEKKFLSettings.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKRejExternalServices.h>
#include <shell/VEKFrmDialog.h>
#include <support/Session.h>

#include <gmock/gmock.h>

using Feature = VEKISpecObject_var;
using Features = VEKListValVEKISpecObject_var;
using Info = VEKKFLUIStateCmdInfo;
using Names = std::vector<std::string>;

/// The least that a feature command can be: it is handed its feature, and its panel has only the buttons.
class BareCommand : public VEKSurfacicUIStateCommand
{
public:
    BareCommand(Feature feature, Info* info, VEKCommandMode mode = VEKCommandModeExclusive)
        : VEKSurfacicUIStateCommand("Bare", 0, mode, 0, nullptr, nullptr, info), feature(std::move(feature))
    {}
    // The command made the panel with new and asks for its delayed destruction instead of deleting
    // it here.
    ~BareCommand() override { _panel->RequestDelayedDestruction(); }

    Feature GiveMyFeature() override { return feature; }
    Features GiveMyFeatures() override
    {
        // An empty list means that the test set nothing, and the base class answers; a filled one
        // replaces that answer entirely, without touching what GiveMyFeature() returns.
        return results.IsEmpty() ? VEKSurfacicUIStateCommand::GiveMyFeatures() : results;
    }
    VEKDialog* GiveMyDialogPanel() override { return _panel; }
    void BuildGraph() override { GetInitialPanelState("Waiting"); }

    VEKBoolean OkAction(void* data) override
    {
        // The base's return value is dropped: what the caller learns is whether ValidateResult
        // succeeded.
        VEKSurfacicUIStateCommand::OkAction(data);
        return SUCCEEDED(ValidateResult(nullptr, 1));
    }
    HRESULT InsertInCurrentContext(const Feature& datum, const Feature& context, int) override
    {
        // The position argument is ignored, so the datum is appended to the context's descendants;
        // a null context gives E_FAIL.
        return context ? VEKIDescendants_var(context)->Append(datum) : E_FAIL;
    }
    // Without a computation the update succeeds and does nothing, so a test sets one only to act
    // during the update or make it fail.
    HRESULT RunUpdate(Feature, int, int) override { return computation ? computation() : S_OK; }
    HRESULT SaveAsDefaultAction() override { return ++savedDefaults, S_OK; }

    using VEKSurfacicUIStateCommand::SetRepetitionMode;

    Feature feature;
    Features results;
    std::function<HRESULT()> computation;
    // Shared by all instances for the life of the process, so a count left by one test is still
    // there in the next.
    static inline int savedDefaults = 0;

private:
    VEKDialog* _panel = new VEKFrmDialog(nullptr, "BarePanel");
};

/// A session in the sample's workbench.
class FeatureSession : public Session
{
protected:
    FeatureSession() { QuorlithSampleOpenWorkbench(); }
    // The information objects must outlive the commands.
    ~FeatureSession() override { Quit(); }

    // The handle is weak because the command can end on its own; it then tests false.
    VEKWeak<BareCommand> Create(const Feature& feature) { return Launch<BareCommand>(feature, &info); }
    VEKWeak<BareCommand> CreateDatum(const Feature& feature) { return Launch<BareCommand>(feature, &datumInfo); }
    // No information object is passed, so nothing set on info, such as SkipConnexityCheck, reaches
    // this command.
    VEKWeak<BareCommand> Edit(const Feature& feature) { return Launch<BareCommand>(feature, nullptr); }

    static VEKKFLSettings& Settings() { return *VEKKFLSettings::GetKFLSettings(); }
    static VEKIVopPartInfrastructurePreferencesAtt_var Preferences()
    {
        using Interface = VEKIVopPartInfrastructurePreferencesAtt;
        return VEKInstantiateComponent<Interface>(Interface::Controller);
    }

    static std::string NameOf(const Feature& feature) { return feature ? feature->GetName().Str() : "nothing"; }
    static std::string InputOf(const Feature& feature, const char* attribute, int index = 0)
    {
        return NameOf(VEKISpecAttrAccess_var(feature)->GetSpecObject(attribute, index));
    }
    std::string Current() const { return NameOf(VEKIPrtPart_var(part)->GetCurrentFeature()); }
    Names Selected() const
    {
        Names names;
        // Each path is named by its leaf, in the order of the selection, so a test can check that
        // order too.
        for (const auto& path : editor->GetCSO()->GetElements())
            names.push_back(NameOf(VEKQuery<VEKPathElement>(path.Get())->GetLeaf()));
        return names;
    }
    static VEKBodyBuilder::Points VerticesOf(const Feature& feature)
    {
        VEKBodyBuilder::Points points;
        // Dimension 0 asks for the vertices, which keep the order the body lists them in.
        for (const VEKCell* vertex : VEKPyvUtilitiesBody::GetFirstBody(feature)->GetAllCells(0))
            points.push_back(vertex->GetPosition());
        return points;
    }
    /// Whether the feature is drawn, temporary properties included.
    static bool IsVisible(const Feature& feature)
    {
        return EffectivePropertyIs(feature, VEKVPShow, &VEKVisPropertiesValues::GetShowAttr, VEKShowAttr);
    }
    /// Whether a pick may reach the feature, temporary properties included.
    static bool IsPickable(const Feature& feature)
    {
        return EffectivePropertyIs(feature, VEKVPPick, &VEKVisPropertiesValues::GetPickAttr, VEKPickAttr);
    }
    static bool HasTemporaryProperties(const Feature& feature)
    {
        return !VEKSpecObject::Of(feature)->TemporaryVisProperties().empty();
    }

    /// Points at x = 0, 10, 20...
    static VEKRef<VEKBody> Pieces(int count)
    {
        std::vector<VEKRef<VEKBody>> points;
        for (int i = 0; i < count; ++i)
            points.push_back(VEKBodyBuilder::Point({10.0 * i, 0, 0}));
        // Joining does not connect the points: Pieces(3) is one body in three separate pieces.
        return VEKBodyBuilder::Join(points);
    }

    // Members are destroyed after the destructor's body, so both objects still exist while Quit()
    // runs there.
    Info info;
    Info datumInfo{Info::DatumOn};

private:
    static bool EffectivePropertyIs(const Feature& feature, VEKVisPropertyType type,
                                    HRESULT (VEKVisPropertiesValues::*read)(int&) const, int expected)
    {
        VEKVisPropertiesValues values;
        // A getter that writes nothing leaves value as it is, so an unreported property counts as
        // the expected one.
        int value = expected;
        VEKRejExternalServices::GetEffectiveVisProperties(feature, values, type);
        (values.*read)(value);
        return value == expected;
    }
};
