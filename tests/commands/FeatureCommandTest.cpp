/*
 * Follows a feature command from its start to OK or Cancel and checks what it leaves behind in the
 * part, the settings and the display. Create, Edit and Launch start it on a feature built by the
 * test; OK settles the keep mode and the place of the result and runs the closing update, and
 * either ending undoes temporary changes of the display. Several tests run more than one pass on
 * the same features, so a pass relies on the one before having put things back.
 */
#include "FeatureSession.h"

#include <foundation/VEKError.h>
#include <foundation/VEKSysSettingRepository.h>
#include <model/LifeCycleObject.h>
#include <model/VEKIVisProperties.h>
#include <model/VEKVyrList.h>
#include <scene/VEKHSO.h>
#include <scene/VEKISO.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIVop3DShapeGPAndVisuBehaviors.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>
#include <shape/VEKIZEBNotifier.h>
#include <shape/VEKMecModServices.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKRejShapeBodyServices.h>
#include <shape/VEKUpdateUI.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKIInterrupt.h>
#include <shell/VEKProgressWindow.h>

#include <cstdlib>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using KeepMode = VEKIKFLFeatureType;
using Management = VEKRejShapeBodyServices;

using FeatureCommand = FeatureSession;

int KeepModeOf(const VEKIKFLFeatureType_var& feature)
{
    int mode = -1;
    feature->GetKeepMode(mode);
    return mode;
}

TEST_F(FeatureCommand, KeepModeDecidesWhatBecomesOfTheInputsAndLastsForOneFeature)
{
    // Each row gives the setting, the way the command starts, and the outcome. A choice for one
    // feature falls back to 0 after OK and the permanent keep leaves 1. A stacked command stores
    // Keep in spite of the no-keep setting, which it leaves at 2.
    const struct
    {
        int setting;
        VEKCommandMode start;
        int stored;
        bool inputShown;
        int settingAfterwards;
    } cases[] = {
        {VEKKFLSettings::KeepModeNone, VEKCommandModeExclusive, KeepMode::HideInputs, false, 0},
        {VEKKFLSettings::KeepModeKeep, VEKCommandModeExclusive, KeepMode::Keep, true, 0},
        {VEKKFLSettings::KeepModeNoKeep, VEKCommandModeExclusive, KeepMode::NoKeep, false, 0},
        {VEKKFLSettings::KeepModePermanentKeep, VEKCommandModeExclusive, KeepMode::Keep, true, 1},
        {VEKKFLSettings::KeepModeNoKeep, VEKCommandModeStacked, KeepMode::Keep, true, 2},
    };
    for (const auto& expected : cases) {
        // The row number, worked out from addresses; expected has to be a reference into cases, as
        // a copy would lie elsewhere.
        SCOPED_TRACE(&expected - cases);
        const Feature input = build.Point();
        const Feature modifier = build.Modifier({input});
        Settings().SetKeepMode(expected.setting);
        Launch<BareCommand>(modifier, &info, expected.start);
        user.PressOK();
        EXPECT_EQ(KeepModeOf(modifier), expected.stored);
        EXPECT_EQ(PartBuilder::IsShown(input), expected.inputShown);
        EXPECT_EQ(Settings().GetKeepMode(), expected.settingAfterwards);
    }
}

TEST_F(FeatureCommand, InputsStayShownWhenAbsorbedAndUnderAShapeFeature)
{
    Info shapeInfo(Info::DatumOff, Info::ShapeFeature);
    const Feature underShape = build.Point();
    Launch<BareCommand>(build.Modifier({underShape}), &shapeInfo);
    user.PressOK();
    EXPECT_TRUE(PartBuilder::IsShown(underShape));

    const Feature outside = build.Point();
    // The set starts between the two points. The first lies outside it and is hidden; the second
    // lies inside, is absorbed by the modifier and stays shown.
    build.Tool(VEKShapeType::OrderedSet);
    const Feature absorbed = build.Point();
    Create(build.Modifier({absorbed, outside}));
    user.PressOK();
    EXPECT_TRUE(PartBuilder::IsShown(absorbed));
    EXPECT_FALSE(PartBuilder::IsShown(outside));
}

TEST_F(FeatureCommand, EditionShowsTheHiddenInputsUntilItEnds)
{
    const Feature input = build.Point();
    const Feature modifier = build.Modifier({input});
    PartBuilder::Hide(input);
    for (const bool inputsDisplay : {false, true})
        for (const bool byOK : {false, true}) {
            inputsDisplay ? setenv("WBQ_INPUTSDISPLAY", "1", 1) : unsetenv("WBQ_INPUTSDISPLAY");
            Edit(modifier);
            EXPECT_TRUE(IsVisible(input));
            // With the variable set, the input is drawn without being switched to shown, so it is
            // visible while IsShown stays false. Without it, the edition really shows the input
            // and has to hide it at the end.
            EXPECT_EQ(PartBuilder::IsShown(input), !inputsDisplay);
            byOK ? user.PressOK() : user.PressCancel();
            EXPECT_FALSE(IsVisible(input));
        }
}

TEST_F(FeatureCommand, AnEditedFeatureGivesItsInputsBackUntilItEnds)
{
    const Feature input = build.Point();
    const Feature modifier = build.Modifier({input});
    const auto modifiersOfInput = [&input] {
        VEKListValVEKISpecObject_var modifiers;
        VEKMecModServices::GetInverseModified(modifiers, input);
        return modifiers;
    };
    for (const bool byOK : {false, true}) {
        Edit(modifier);
        // The input counts as unmodified while the modifier is edited. Both endings must restore
        // the link, and exactly once, or the list would not equal the one modifier.
        EXPECT_TRUE(modifiersOfInput().IsEmpty());
        byOK ? user.PressOK() : user.PressCancel();
        EXPECT_EQ(modifiersOfInput(), VEKListValVEKISpecObject_var{modifier});
    }
}

TEST_F(FeatureCommand, MembersAddedByAnEditionTakeTheKeepModeOfTheFirst)
{
    const Feature first = build.Modifier({build.Point()});
    VEKIKFLFeatureType_var(first)->SetKeepMode(KeepMode::Keep);
    const Feature multiSelection = build.MultiSelection({});
    Edit(multiSelection); // Without a first member.
    user.PressOK();

    // The first member joins before the edition and the second during it, so the second alone is
    // new to the command and takes over Keep from the first.
    VEKIDescendants_var(multiSelection)->Append(first);
    Edit(multiSelection);
    const Feature input = build.Point();
    const Feature added = build.Modifier({input});
    VEKIDescendants_var(multiSelection)->Append(added);
    user.PressOK();
    EXPECT_EQ(KeepModeOf(added), KeepMode::Keep);
    EXPECT_TRUE(PartBuilder::IsShown(input));
}

TEST_F(FeatureCommand, EditionInAShapeBodyMovesTheCurrentFeatureAndPutsItBack)
{
    VEKStartUp::Declare({.type = "KFLLoft", .parent = VEKShapeType::Solid, .baseName = "Loft"});
    const Feature outside = build.Point();
    build.Tool(VEKShapeType::HybridBody);
    const Feature firstBox = build.Box();
    const Feature surface = build.Point();
    const Feature secondBox = build.Box();
    const Feature loft = build.Make("KFLLoft", Pieces(1));
    const Feature last = build.Point();

    // The body holds, in order, a box, a point, a box, a loft and a point. The second box is
    // edited with the point before it as current; the first box has nothing before it in the body,
    // and last stays current. The loft derives from Solid, yet becomes current itself. The outside
    // point lies before the body and changes nothing.
    const std::pair<Feature, Feature> currentWhileEdited[] = {
        {outside, last}, {surface, surface}, {secondBox, surface}, {loft, loft}, {firstBox, last}};
    for (const auto& [edited, current] : currentWhileEdited) {
        SCOPED_TRACE(NameOf(edited));
        const bool isManaged = edited != outside;
        EXPECT_EQ(Edit(edited)->LockFeatureTypeInOGS(), isManaged);
        EXPECT_EQ(Current(), NameOf(current));
        EXPECT_EQ(Management::GetManagement(edited.Get()),
                  isManaged ? Management::EditionBegins : Management::NeverManaged);
        const bool isShape = edited->IsSubTypeOf(VEKShapeType::Solid);
        // The datum mode follows the kind of the edited feature: here it is available for those
        // that derive from Solid.
        EXPECT_EQ(VEKCommandHeader::GetHeaderFromList("VEKTorvaneDatumMode")->IsAvailable(), isShape);
        user.PressOK();
        EXPECT_EQ(Current(), NameOf(last));
        EXPECT_EQ(Management::GetManagement(edited.Get()),
                  isManaged ? Management::EditionEnds : Management::NeverManaged);
    }
}

TEST_F(FeatureCommand, TheDescriptionSwitchIsOffOnlyForALoftUnderAShapeFeature)
{
    VEKStartUp::Declare({.type = "KFLLoft", .parent = VEKShapeType::Solid, .baseName = "Loft"});
    Info shapeInfo(Info::DatumOff, Info::ShapeFeature);
    const Feature loft = build.Make("KFLLoft", Pieces(1));
    const Feature point = build.Point();
    // The answer is 0 for a loft under a shape feature and 1 when either half is missing. The
    // first and last rows differ in the variable alone and agree, so it does not decide that case.
    const struct
    {
        bool isSet;
        Info* info;
        Feature feature;
        short answer;
    } cases[] = {
        {true, &shapeInfo, loft, 0},
        {true, &shapeInfo, point, 1},
        {true, &info, loft, 1},
        {false, &shapeInfo, loft, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        if (expected.isSet)
            setenv("WBQ_NO_SWITCH_INPUTDESC", "1", 1);
        else
            unsetenv("WBQ_NO_SWITCH_INPUTDESC");
        EXPECT_EQ(Launch<BareCommand>(expected.feature, expected.info)->WBQ_NO_SWITCH_INPUTDESC(), expected.answer);
        user.PressCancel();
    }
}

TEST_F(FeatureCommand, FeatureThatDoesNotFitItsShapeBodyIsReportedOnlyWhenItsInputsAreNew)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature input = build.Point();
    build.Modifier({input});
    // Both modifiers consume the same point, so the second has no place in a linear structure.
    const Feature rival = build.Modifier({input});

    Create(rival);
    user.PressOK();
    EXPECT_THAT(user.TakeBoxes().at(0).text.Str(), testing::StartsWith("Feature insertion in linear structure"));
    Edit(rival);
    user.PressOK();
    EXPECT_THAT(user.TakeBoxes(), IsEmpty());

    // Comes after rival in the set, so it is a new input and an unfitting one. It is assigned
    // while the edition runs, because the inputs are compared with those found at its start.
    const Feature later = build.Point();
    Edit(rival);
    VEKISpecAttrAccess_var(rival)->SetSpecObject("Inputs", later, 1);
    user.PressOK();
    EXPECT_EQ(user.TakeBoxes().size(), 1U);
    EXPECT_EQ(ActiveCommand(), nullptr);
}

TEST_F(FeatureCommand, AnEditionBegunOnASelectionOfOneComparesTheInputsOfThatOne)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature input = build.Point();
    build.Modifier({input});
    const Feature rival = build.Modifier({input});
    const Feature selection = build.MultiSelection({rival});

    // The command settles on the element itself by the time the user presses OK.
    const VEKWeak command = Edit(selection);
    command->feature = rival;
    user.PressOK();
    // If the inputs of the selection itself had been taken at the start, those of rival would look
    // new at OK and a box would appear.
    EXPECT_THAT(user.TakeBoxes(), IsEmpty());
}

TEST_F(FeatureCommand, ResultTakesThePlaceOfItsMainInputWhenTheUserPrefersSo)
{
    const Feature input = build.Point();
    const Feature line = build.Line(input, build.Point({1, 0, 0}));
    Preferences()->SetReplaceMode(1);
    const Feature modifier = build.Modifier({input});
    Create(modifier);
    user.PressOK();
    EXPECT_EQ(InputOf(line, "First"), "Modifier.1");
    // The modifier is left out of the replacement: pointing its own input at itself would close a
    // loop.
    EXPECT_EQ(InputOf(modifier, "Inputs", 1), "Point.1");
    EXPECT_TRUE(line->IsUpToDate());
}

TEST_F(FeatureCommand, OKOutsideAShapeBodyRecordsThatTheReplacePreferenceWasUsed)
{
    // Tool, preference and mark. In the geometrical set OK sets the mark whatever the preference;
    // in the ordered set it stays clear even at 1.
    const std::tuple<const char*, int, int> cases[] = {
        {VEKShapeType::GeometricalSet, 0, 1}, {VEKShapeType::GeometricalSet, 1, 1}, {VEKShapeType::OrderedSet, 1, 0}};
    for (const auto& [tool, preference, used] : cases) {
        SCOPED_TRACE(tool);
        build.Tool(tool);
        Preferences()->SetReplaceMode(preference); // Which clears the mark.
        Create(build.Modifier({build.Point()}));
        user.PressOK();
        EXPECT_EQ(VEKSysSettingRepository::GetRepository("Part")->GetInteger("ReplaceModeUsed", -1), used);
    }
}

TEST_F(FeatureCommand, ManualUpdateRebuildsThePartOnlyAfterACreationInAPartThatWasUpToDate)
{
    using Setting = VEKIVopPartInfrastructureSettingAtt;
    VEKInstantiateComponent<Setting>(Setting::Controller)->SetUpdateMode(0);
    const Feature point = build.Point();
    const Feature other = build.Line();
    // The other feature goes out of date after the command has started, so at the start the part
    // was still as the steps before left it.
    const auto isRebuiltAtOK = [&] {
        other->SetUpToDate(false);
        user.PressOK();
        return other->IsUpToDate();
    };
    // The three runs build on one another. The first brings the other feature up to date again,
    // the edition leaves it stale, and so the second creation starts in a part that is not up to
    // date and rebuilds nothing.
    Create(point);
    EXPECT_TRUE(isRebuiltAtOK());
    Edit(point);
    EXPECT_FALSE(isRebuiltAtOK());
    Create(point);
    EXPECT_FALSE(isRebuiltAtOK());
}

TEST_F(FeatureCommand, ClosingUpdateReportsWhatCannotBeBuiltAndAStackedCommandKeepsTheReport)
{
    const Feature point = build.Point();
    const Feature lost = build.Point({1, 0, 0});
    build.Line(point, lost);
    VEKPyvUtilitiesServices::Remove(lost);
    // The exclusive run comes first and fills the report. The stacked run must leave the same text
    // to be read.
    for (const VEKCommandMode mode : {VEKCommandModeExclusive, VEKCommandModeStacked}) {
        Launch<BareCommand>(point, &info, mode);
        user.PressOK();
        EXPECT_TRUE(VEKUpdateUI::GetReport().Contains("Line.1: Line.1 lacks the geometry of its input Second."));
    }
}

// Holds the progress window that it is lent, without owning it, and hands it on through the static
// member to the computation in the test.
class Interruptible : public VEKExtension<VEKIInterrupt>
{
public:
    HRESULT SetProgressTaskUI(VEKIProgressTaskUI* lent) override { return window = lent, S_OK; }
    HRESULT GetProgressTaskUI(VEKIProgressTaskUI*& oWindow) override { return oWindow = window, S_OK; }
    HRESULT GetInteruptFunction(VEKInterruptFunction&) override { return E_NOTIMPL; }
    HRESULT GetProgressBarState(VEKBoolean&) override { return S_OK; }
    HRESULT GetAppearanceDelay(double&) override { return S_OK; }

    static inline VEKIProgressTaskUI* window = nullptr;
};

TEST_F(FeatureCommand, InterruptedComputationIsNotStartedOverByTheClosingUpdate)
{
    VEKExtend<Interruptible>("SlowFeature");
    const Feature slow = build.Make("SlowFeature", Pieces(1));
    for (const bool interrupts : {true, false}) {
        // The lambda plays the feature's computation. It captures interrupts by reference, so it
        // has to run before this pass ends. An interruption is passed on twice, as E_FAIL and as
        // the interrupt mode in the settings.
        Edit(slow)->computation = [&] {
            if (interrupts)
                VEKQuery<VEKProgressWindow>(Interruptible::window)->PressInterrupt();
            VEKBoolean interrupted = VEKFalse;
            Interruptible::window->IsInterrupted(&interrupted);
            Settings().SetInterruptMode(interrupted);
            return interrupted ? E_FAIL : S_OK;
        };
        slow->SetUpToDate(false);
        user.PressOK();
        EXPECT_EQ(slow->IsUpToDate(), !interrupts);
        // The mode must be back at 0 in both cases, or it would weigh on the next command.
        EXPECT_EQ(Settings().GetInterruptMode(), 0);
        EXPECT_EQ(ActiveCommand(), nullptr);
    }
}

TEST_F(FeatureCommand, DefaultsAreSavedTwiceAtOKAndAHostWithoutSettingsStillEnds)
{
    Settings().SetSaveAsDefaultMode(1);
    Create(build.Point());
    user.PressOK();
    EXPECT_EQ(BareCommand::savedDefaults, 2);

    // Without settings nothing more is saved, so the count stays at 2, and the input is hidden as
    // with the default keep mode.
    VEKKFLSettings::SetPresent(false);
    const Feature input = build.Point();
    Create(build.Modifier({input}));
    user.PressOK();
    EXPECT_EQ(BareCommand::savedDefaults, 2);
    EXPECT_FALSE(PartBuilder::IsShown(input));
}

TEST_F(FeatureCommand, EveryTemporaryChangeOfTheDisplayEndsWithTheCommand)
{
    setenv("WBQ_INPUTSDISPLAY", "1", 1);
    const Feature hidden = build.Point();
    const Feature shown = build.Point();
    const Feature inverted = build.Line();
    const Feature inverse = build.Inverse(inverted);
    build.Tool(VEKShapeType::OrderedSet);
    const Feature absorbed = build.Point();
    const Feature modifier = build.Modifier({absorbed});
    PartBuilder::Hide(hidden);

    for (const bool byOK : {false, true}) {
        const VEKWeak command = Edit(modifier);
        // Shows the hidden point. The next call on it must not overwrite the remembered state, or
        // the point would stay visible at the end.
        command->VEKKFLUIShowTemp(hidden, VEKFalse);
        command->VEKKFLUIShowTemp(hidden, VEKTrue); // Only the first state is remembered.
        command->VEKKFLUIShowTemp(shown, VEKTrue);
        command->HideOrShow(0, shown, 0);
        command->SetTemporaryShowProperty(modifier, 0);
        // Set on the inverse, the properties land on the element it inverts, as the checks on
        // inverted show.
        command->SetTemporaryPickProperty(inverse, 0);
        command->SetTemporaryOpacityProperty(inverse, 255);
        EXPECT_TRUE(IsVisible(hidden) && !IsVisible(shown) && !IsVisible(modifier));
        EXPECT_TRUE(HasTemporaryProperties(inverted) && !HasTemporaryProperties(inverse));
        EXPECT_FALSE(IsPickable(inverted));
        EXPECT_TRUE(HasTemporaryProperties(absorbed));
        EXPECT_EQ(editor->GetISO()->GetSize(), 1);

        byOK ? user.PressOK() : user.PressCancel();
        EXPECT_TRUE(!IsVisible(hidden) && IsVisible(shown) && IsVisible(modifier));
        EXPECT_FALSE(HasTemporaryProperties(inverted) || HasTemporaryProperties(absorbed));
        EXPECT_TRUE(IsPickable(inverted));
        EXPECT_EQ(editor->GetISO()->GetSize(), 0);
    }
}

TEST_F(FeatureCommand, OneFeatureGetsItsDisplayBackBeforeTheEndAndTheOthersWait)
{
    const Feature first = build.Point();
    const Feature second = build.Point();
    const Feature inverted = build.Line();
    const Feature inverse = build.Inverse(inverted);
    const VEKWeak command = Create(build.Point());
    command->SetTemporaryShowProperty(first, 0);
    command->SetTemporaryShowProperty(second, 0);
    command->SetTemporaryPickProperty(inverse, 0);

    // The inverse leads back to the line it inverts, and resetting the first point again, with
    // nothing left to reset, is still a success.
    for (const Feature& feature : {first, inverse, first})
        EXPECT_EQ(command->ResetTemporaryProperties(feature), S_OK) << feature->GetName().Str();
    EXPECT_TRUE(IsVisible(first) && IsPickable(inverted));
    EXPECT_FALSE(IsVisible(second));
    user.PressCancel();
    EXPECT_TRUE(IsVisible(second));
}

TEST_F(FeatureCommand, AFeatureShownAgainAfterTheShownOnesWereForgottenIsHiddenAgainAtTheEnd)
{
    const Feature hidden = build.Point();
    PartBuilder::Hide(hidden);
    const VEKWeak command = Create(build.Point());
    command->VEKKFLUIShowTemp(hidden, VEKFalse);
    // After these two calls the command must have forgotten the point. Otherwise the next show
    // would be taken for a repeated one and the point would not be hidden at OK.
    EXPECT_EQ(command->RestoreShowProperties(), S_OK);
    command->EndRestoreShowProperties();
    EXPECT_FALSE(IsVisible(hidden));

    command->VEKKFLUIShowTemp(hidden, VEKFalse);
    EXPECT_TRUE(IsVisible(hidden));
    user.PressOK();
    EXPECT_FALSE(IsVisible(hidden));
}

TEST_F(FeatureCommand, ALocalInverseWhoseElementWasRemovedTakesThePropertiesMeantForItsSource)
{
    const Feature element = build.Line();
    const Feature inverse = build.Inverse(element);
    // With its element removed, the inverse has nothing to pass the property on to and carries it
    // itself.
    LifeCycleObject_var(element)->Remove();
    const VEKWeak command = Create(build.Point());
    command->SetTemporaryPickProperty(inverse, 0);
    EXPECT_FALSE(IsPickable(inverse));
    EXPECT_EQ(command->ResetTemporaryProperties(inverse), S_OK);
    EXPECT_TRUE(IsPickable(inverse));
}

TEST_F(FeatureCommand, DisplayServicesRefuseBadArgumentsAndChangeNothing)
{
    const Feature point = build.Point();
    const VEKWeak command = Create(point);
    // The bad values lie just outside the ranges: 2 and -1 for a switch, 256 and -1 for an
    // opacity. The restore call fails because one feature comes with two states. All the calls are
    // made before the first check, since the list is built first.
    for (const HRESULT result :
         {command->SetTemporaryShowProperty(point, 2), command->SetTemporaryPickProperty(point, -1),
          command->SetTemporaryOpacityProperty(point, 256), command->SetTemporaryOpacityProperty(point, -1),
          command->ResetTemporaryProperties(nullptr), command->VEKKFLUIShow(nullptr),
          command->VEKKFLUINoShow(nullptr, 0), command->VEKKFLUIShowTemp(nullptr, VEKTrue),
          command->GenericRestoreShowProperties({point}, {0, 0}, 1), command->VEKKFLUIHighlight(nullptr, VEKTrue),
          command->VEKKFLUINoHighlight(nullptr, VEKTrue)})
        EXPECT_EQ(result, E_FAIL);
    EXPECT_TRUE(IsVisible(point) && !HasTemporaryProperties(point));
}

TEST_F(FeatureCommand, MainInputInAShapeBodyIsHiddenOnlyWhenTheCallerInsists)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature input = build.Point();
    const VEKWeak command = Create(build.Modifier({input}));
    command->VEKKFLUINoShow(input, BareCommand::HideUnlessMainInput);
    EXPECT_TRUE(IsVisible(input));
    command->VEKKFLUINoShow(input, BareCommand::HideAlways);
    EXPECT_FALSE(IsVisible(input));
}

TEST_F(FeatureCommand, AbsorbedInputsFollowTheFeatureAndAreHighlightedWhereTheyAreShown)
{
    setenv("WBQ_INPUTSDISPLAY", "1", 1);
    build.Tool(VEKShapeType::OrderedSet);
    const Feature former = build.Point();
    const Feature input = build.Point();
    const Feature removed = build.Point();
    const Feature modifier = build.Modifier({former});
    VEKPyvUtilitiesServices::Remove(removed);

    const VEKWeak command = Edit(modifier);
    // The edition began with former as the input. The refresh has to drop its temporary properties
    // as well as give them to the new input.
    VEKISpecAttrAccess_var(modifier)->SetSpecObject("Inputs", input, 1);
    command->DisplayFeatureAbsorbedInputsInOGSMode();
    EXPECT_TRUE(HasTemporaryProperties(input) && !HasTemporaryProperties(former));

    VEKVyrList<VEKISpecObject> features;
    VEKVyrIter<VEKISpecObject> iterator;
    // The removed point goes first, so a walk that stopped at its failure would highlight nothing.
    // The call reports E_FAIL and still highlights the input.
    features.Append(removed.Get());
    features.Append(input.Get());
    EXPECT_EQ(command->VEKKFLUIHighlightAll(features, iterator, nullptr, VEKTrue), E_FAIL);
    EXPECT_EQ(editor->GetHSO()->GetSize(), 2); // In the part, and in the interactive set.
    command->VEKKFLUINoHighlightAll(features, iterator, nullptr, VEKTrue);
    EXPECT_EQ(editor->GetHSO()->GetSize(), 0);
}

TEST_F(FeatureCommand, TreeIsToldOfTheStatusOfAFeatureEditedInAShapeBodyAsTheEditionBeginsAndEnds)
{
    const Feature outside = build.Modifier({build.Point()});
    build.Tool(VEKShapeType::OrderedSet);
    const Feature inside = build.Modifier({build.Point()});
    // The modifier inside the set is reported twice, at the start and at the end of its edition,
    // the one outside once.
    for (const auto& [edited, told] : {std::pair{inside, 2}, {outside, 1}}) {
        int events = 0;
        const auto listener = VEKMake<VEKEventSubscriber>();
        listener->AddCallback(edited.Get(), VEKIZEBNotifier::StatusEvent, [&events](const VEKEvent&) { ++events; });
        Edit(edited);
        user.PressOK();
        EXPECT_EQ(events, told) << NameOf(edited);
    }
}

TEST_F(FeatureCommand, TreeIsToldOfTheMainInputWithAndWithoutTheDescriptionSwitch)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature input = build.Point();
    const Feature modifier = build.Modifier({input});
    Names events;
    const auto listener = VEKMake<VEKEventSubscriber>();
    // The event name is captured by value, because the loop variable changes, and the list by
    // reference, so both kinds land in one list in the order they come.
    for (const char* event : {VEKIZEBNotifier::MainInputEvent, VEKIZEBNotifier::ChildEvent})
        listener->AddCallback(input.Get(), event, [&events, event](const VEKEvent&) { events.emplace_back(event); });

    VEKVisPropertiesValues red;
    red.SetColor(255, 0, 0);
    VEKIVisProperties_var(input)->SetPropertiesAtt(red, VEKVPColor);
    VEKIVop3DShapeGPAndVisuBehaviors_var(part)->SetColorMode(VEKIVop3DShapeGPAndVisuBehaviors::ColorOnNode);
    Create(modifier);
    user.PressOK();
    EXPECT_EQ(VEKIVisProperties_var(modifier)->GetPropertiesAtt(red, VEKVPColor), S_OK);

    // From here the variable is set. The list is not cleared in between, so the two runs together
    // must give one event of each kind, the main input first.
    setenv("WBQ_NO_SWITCH_INPUTDESC", "1", 1);
    Create(modifier);
    user.PressOK();
    EXPECT_THAT(events, ElementsAre(VEKIZEBNotifier::MainInputEvent, VEKIZEBNotifier::ChildEvent));
}

} // namespace
