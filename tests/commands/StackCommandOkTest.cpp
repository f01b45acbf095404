/*
 * Tests how a stacking command computes its feature at OK and how it copies one parameter to many
 * targets. The first fixture runs SpineCommand on feature types with and without an interrupt hook
 * and reads the calls that it recorded. The second gives the command a source, targets and a
 * container, then executes the copy and checks values, tolerances, relations and messages. A
 * command copies the static options when it is built, so a test must set the type before it starts
 * one.
 */
#include "SpineCommand.h"

#include <foundation/VEKError.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmTolerance.h>
#include <model/VEKITvrParm.h>
#include <model/VEKITvrParmFactory.h>
#include <model/VEKITvrRelation.h>
#include <model/VEKITvrRelationFactory.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKStartUp.h>
#include <model/VEKTvrParmServices.h>
#include <quorlith/services/VEKExtInterrupt.h>
#include <shape/VEKIApplyTvrParmToMultiple.h>
#include <shell/VEKIInterrupt.h>
#include <shell/VEKProgressWindow.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// This hook keeps the window that it is handed, offers no interrupt function, and asks for no
// progress bar and a delay of 2. The tests read these answers back from the window's display.
class Interruptible : public VEKExtension<VEKIInterrupt>
{
public:
    HRESULT SetProgressTaskUI(VEKIProgressTaskUI* window) override { return _window = window, S_OK; }
    HRESULT GetProgressTaskUI(VEKIProgressTaskUI*& oWindow) override { return oWindow = _window, S_OK; }
    HRESULT GetInteruptFunction(VEKInterruptFunction&) override { return E_NOTIMPL; }
    HRESULT GetProgressBarState(VEKBoolean& oShown) override { return oShown = VEKFalse, S_OK; }
    HRESULT GetAppearanceDelay(double& oDelay) override { return oDelay = 2, S_OK; }

private:
    VEKIProgressTaskUI* _window = nullptr;
};

// The parent type supplies what is not declared here, such as the icon "I_Curve" that the window
// shows.
VEK_DECLARE_START_UP({.type = "SlowSpine", .parent = "KFLSpine", .baseName = "Slow"});
VEK_EXTEND(Interruptible, "SlowSpine");

/// A sibling's feature that takes the library's ready-made hook as it stands.
class Hooked : public VEKExtension<VEKExtInterrupt>
{};

VEK_DECLARE_START_UP({.type = "HookedSpine", .parent = "KFLSpine", .baseName = "Hooked"});
VEK_EXTEND(Hooked, "HookedSpine");

class StackCommandOk : public SpineSession
{
protected:
    std::vector<std::string> CallsAtOK(const char* type)
    {
        SpineCommand::options.type = type;
        // The shared reference keeps the command alive after OK has ended it, so its calls can
        // still be read.
        const VEKRef command = VEKShare(Start());
        EXPECT_TRUE(user.PressOK());
        EXPECT_EQ(Active(), nullptr);
        return command->calls;
    }

    // Answers null when the hook holds no window, as is expected once an update is over.
    static VEKProgressWindow* WindowOf(const VEKIInterrupt_var& feature)
    {
        VEKIProgressTaskUI* window = nullptr;
        feature->GetProgressTaskUI(window);
        return VEKQuery<VEKProgressWindow>(window);
    }
};

TEST_F(StackCommandOk, TheFeatureDecidesHowItIsComputed)
{
    EXPECT_THAT(CallsAtOK("KFLSpine"), ElementsAre("action"));
    // The hook adds an update after the action. At OK that update gets no feature and the options
    // 1 and 0, which are recorded as "nothing 10".
    EXPECT_THAT(CallsAtOK("SlowSpine"), ElementsAre("action", "update nothing 10"));
    // Neither a type from outside the spine family nor a command without a feature gets an action
    // or an update.
    EXPECT_THAT(CallsAtOK("KFLFillet"), IsEmpty());
    EXPECT_THAT(CallsAtOK(nullptr), IsEmpty());
}

TEST_F(StackCommandOk, TheSwitchRemovesTheActionButNotTheUpdate)
{
    // The variable is set before the commands start. It drops the action of both types, while the
    // update that the hook asks for remains.
    setenv("VEK_KFL_STACK_STATE_CMD_REMOVE_RUNACTION", "1", 1);
    EXPECT_THAT(CallsAtOK("KFLSpine"), IsEmpty());
    EXPECT_THAT(CallsAtOK("SlowSpine"), ElementsAre("update nothing 10"));
}

TEST_F(StackCommandOk, AnInterruptibleUpdateHasAWindowForAsLongAsItRuns)
{
    const VEKISpecObject_var point = build.Point();
    SpineCommand* plain = Start();
    EXPECT_EQ(plain->UpdateCurrentFeature(point, 3, 4), S_FALSE);
    // Without a hook the arguments go straight to the update, and no action is recorded. The
    // options 3 and 4 are written together as "34".
    EXPECT_THAT(plain->calls, ElementsAre("update Point.1 34"));

    SpineCommand::options.type = "SlowSpine";
    SpineCommand* command = Start();
    const VEKISpecObject_var feature = command->GiveMyFeature();
    VEKProgressWindow::Display seen;
    // The display has to be copied during the update, because the window is there only for that
    // time.
    command->duringUpdate = [&] { seen = WindowOf(feature)->GetDisplay(); };
    EXPECT_EQ(command->UpdateCurrentFeature(point, 3, 4), S_FALSE);
    EXPECT_THAT(command->calls, ElementsAre("action", "update Point.1 34"));
    // The bar state and the delay come from the hook. The name is that of the command's own
    // feature, Slow.1, although the update was asked for Point.1.
    EXPECT_THAT(seen, testing::FieldsAre("Computing", "I_Curve", false, 2, "Slow.1", "", 0, 1000, 0));
    EXPECT_EQ(command->PerformTask(nullptr, nullptr), E_FAIL);

    command->duringUpdate = [] { throw VEKError("The update failed."); };
    // The exception reaches the caller, and even so the hook must no longer hold the window
    // afterwards.
    EXPECT_THROW(command->UpdateCurrentFeature(point, 0, 0), VEKError);
    EXPECT_EQ(WindowOf(feature), nullptr);
}

TEST_F(StackCommandOk, TheLibrarysHookShowsTheBarAtOnceAndTheComputationMovesIt)
{
    SpineCommand::options.type = "HookedSpine";
    SpineCommand* command = Start();
    const VEKIInterrupt_var hook = command->GiveMyFeature();
    VEKInterruptFunction advance = nullptr;
    ASSERT_EQ(hook->GetInteruptFunction(advance), S_OK);
    VEKProgressWindow::Display seen;
    command->duringUpdate = [&] {
        // The function is called from within the update, while the hook has its window. Step 3 of
        // 4 puts the progress at 750, three quarters of 1000.
        EXPECT_EQ(advance(3, 4), 0);
        seen = WindowOf(hook)->GetDisplay();
    };
    EXPECT_EQ(command->UpdateCurrentFeature(build.Point(), 0, 0), S_FALSE);
    EXPECT_TRUE(seen.hasProgressBar);
    EXPECT_EQ(seen.appearanceDelay, 0);
    EXPECT_EQ(seen.progress, 750);
    EXPECT_EQ(WindowOf(hook), nullptr);
}

class ApplyToMultiple : public SpineSession
{
protected:
    static VEKITvrParm_var Length(double value)
    {
        // The dictionary must be initialised before its factory is asked for.
        VEKTvrParmServices::ForceDictionaryInit();
        return VEKParmDictionary::GetVolatileFactory()->CreateLength("Length", value);
    }

    static double ValueOf(const VEKIParmAsStored_var& parameter) { return parameter->GetValue(); }

    // Each call also checks that execution without a container answers E_PENDING. The container is
    // set next, and only the result of the second execution is returned.
    HRESULT Apply(const VEKITvrParm_var& source, const VEKListValVEKBaseUnknown_var& targets)
    {
        const VEKIApplyTvrParmToMultiple_var command = Start();
        EXPECT_EQ(command->SetSourceFeature(part, source), S_OK);
        EXPECT_EQ(command->SetTargetFeatureList(targets), S_OK);
        EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), E_PENDING);
        EXPECT_EQ(command->SetFeatureContainer(part->GetFeatContainer()), S_OK);
        return command->ExecuteApplyToMultipleAlgorithm();
    }
};

TEST_F(ApplyToMultiple, CopiesValueAndToleranceAndReportsWhatIsReadOnly)
{
    const VEKITvrParm_var source = Length(5);
    const VEKITvrParm_var target = Length(1);
    const VEKITvrParm_var locked = Length(2);
    VEKIParmTolerance_var(source)->SetTolerance(-1, 2);
    locked->SetUserAccess(false);

    // The locked parameter comes first, so the new value of the second shows that a refusal does
    // not stop the loop. The part is no parameter: mixed with others it goes with E_NOTIMPL, while
    // alone it gives E_FAIL in a later test.
    EXPECT_EQ(Apply(source, {locked, target, part}), E_NOTIMPL);
    EXPECT_EQ(ValueOf(target), 5);
    EXPECT_EQ(ValueOf(locked), 2);
    std::pair<double, double> tolerance;
    VEKIParmTolerance_var(target)->GetTolerance(tolerance.first, tolerance.second);
    EXPECT_EQ(tolerance, std::pair(-1.0, 2.0));
    const auto boxes = user.TakeBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_THAT(boxes[0].text.Str(), testing::EndsWith("read-only:\n"));

    Apply(Length(7), {target});
    // The new source has no tolerance, and that is copied as well: the target loses the one it got
    // from the first source.
    EXPECT_FALSE(VEKIParmTolerance_var(target)->HasTolerance());
    EXPECT_THAT(user.TakeBoxes(), IsEmpty());
}

// The index list pairs each target with a parameter. Point.1 gets index 2, whose parameter is
// locked, so it is named in the box and its panel is not updated. Point.2 gets index 1, so that
// parameter becomes 5 and "panel 1" is recorded. The result is S_OK in spite of the refusal.
TEST_F(ApplyToMultiple, ADerivedCommandFindsEachParameterByItsIndexAndRefusedFeaturesAreNamed)
{
    struct ByIndex : SpineCommand
    {
        ByIndex() : SpineCommand(nullptr) {}
        HRESULT GetParmOfTargetFeature(const VEKBaseUnknown_var&, int index, VEKBaseUnknown_var& oParameter) override
        {
            return oParameter = parameters[index], S_OK;
        }
        HRESULT UpdatePanelForTargetFeature(const VEKBaseUnknown_var&, int index) override
        {
            return calls.push_back("panel " + std::to_string(index)), S_OK;
        }
        // The list counts from 1, so the indexes 1 and 2 reach its two parameters directly.
        VEKList<VEKITvrParm_var> parameters = {Length(1), Length(2)};
    };
    const VEKWeak<ByIndex> command = Launch<ByIndex>();
    command->parameters[2]->SetUserAccess(false);
    command->SetSourceFeature(part, Length(5));
    command->SetFeatureContainer(part->GetFeatContainer());
    command->SetTargetFeatureList({build.Point(), build.Point()});
    command->SetTargetFeatureIndexList({2, 1});

    EXPECT_EQ(command->ExecuteApplyToMultipleAlgorithm(), S_OK);
    EXPECT_EQ(ValueOf(command->parameters[1]), 5);
    EXPECT_THAT(command->calls, ElementsAre("panel 1"));
    EXPECT_THAT(user.TakeBoxes().at(0).text.Str(), testing::EndsWith(":\nPoint.1\n"));
}

TEST_F(ApplyToMultiple, CopiesAFormulaInPlaceOfTheValue)
{
    const VEKITvrParm_var input = Length(4);
    const VEKITvrParm_var source = Length(0);
    const VEKITvrParm_var target = Length(1);
    // The formula is 3 times the input, so 3 * 4 = 12 is what the target must show, rather than
    // the 0 that the source was made with.
    source->SetValuator(VEKITvrRelationFactory_var(part->GetFeatContainer())->CreateFormula(source, 3, input), true);

    Apply(source, {target});
    EXPECT_EQ(ValueOf(target), 12);
    EXPECT_TRUE(target->GetRelation());
    // The target has a relation of its own and does not share the source's.
    EXPECT_NE(target->GetRelation(), source->GetRelation());
}

TEST_F(ApplyToMultiple, ARelationIsCopiedFromAFormulaOnly)
{
    const VEKIApplyTvrParmToMultiple_var command = Start();
    command->SetFeatureContainer(part->GetFeatContainer());
    const VEKITvrParm_var target = Length(1);
    // A parameter without a formula is a valid source with nothing to copy, hence E_FAIL. The part
    // is not a parameter at all, hence E_INVALIDARG.
    const std::pair<VEKBaseUnknown_var, HRESULT> cases[] = {{Length(5), E_FAIL}, {part, E_INVALIDARG}};
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(command->ModifyRelationOfTargetFeature(part, 1, target, source), expected);
    // This source has no formula either, yet the answer is E_INVALIDARG: a target that is no
    // parameter takes precedence over a source with nothing to copy.
    EXPECT_EQ(command->ModifyRelationOfTargetFeature(part, 1, part, Length(5)), E_INVALIDARG);
    EXPECT_EQ(ValueOf(target), 1);
    EXPECT_FALSE(target->GetRelation());
}

TEST_F(ApplyToMultiple, FailsWhenThereIsNothingToCopyOrNowhereToCopyIt)
{
    const VEKITvrParm_var target = Length(1);
    // This parameter is created without a value, so the copy fails and the target keeps its 1.
    EXPECT_EQ(Apply(VEKParmDictionary::GetVolatileFactory()->CreateParameter("Text", nullptr), {target}), E_FAIL);
    EXPECT_EQ(ValueOf(target), 1);
    EXPECT_EQ(Apply(Length(5), {part}), E_FAIL);
}

TEST_F(ApplyToMultiple, TargetsAndIndexesMustGoInPairs)
{
    const VEKIApplyTvrParmToMultiple_var command = Start();
    EXPECT_EQ(command->SetSourceFeature(part, part), E_INVALIDARG);
    // The part itself is refused here, whereas the container it answers is accepted in the other
    // tests.
    EXPECT_EQ(command->SetFeatureContainer(part), E_INVALIDARG);
    EXPECT_EQ(command->SetTargetFeatureList({}), E_INVALIDARG);
    // Indexes may come before targets. Whichever list is set second must match the length of the
    // first, so three targets are refused after two indexes. The reset forgets both lists, and
    // then the same check works the other way round.
    EXPECT_EQ(command->SetTargetFeatureIndexList({4, 5}), S_OK);
    EXPECT_EQ(command->SetTargetFeatureList({part, part, part}), E_INVALIDARG);
    command->ResetApplyToMultipleData();
    EXPECT_EQ(command->SetTargetFeatureList({part, part, part}), S_OK);
    EXPECT_EQ(command->SetTargetFeatureIndexList({4, 5}), E_INVALIDARG);
}

} // namespace
