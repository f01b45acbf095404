/*
 * Checks how commands built as state machines start, suspend, resume and end, and when their
 * agents' values are acted on. Waiter writes each change to the story, and the tests compare that
 * list with the expected order. Commands made inside a transaction start when it closes, so Start
 * returns a command that has already begun. Relay checks values given ahead of their state, and
 * the last test tries a path agent without any command.
 */
#include <commands/VEKCommandSelector.h>
#include <commands/VEKStateActivateNotification.h>
#include <commands/VEKTransaction.h>
#include <interaction/VEKPathElementAgent.h>
#include <interaction/VEKStateCommand.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> story;

// Hands over the entries and leaves the list empty, so the next expectation sees only what
// happened since.
std::vector<std::string> TakeStory()
{
    return std::exchange(story, {});
}

/// Waits for its agent, then runs `onValue` as the action of its ending transition.
class Waiter : public VEKStateCommand
{
public:
    Waiter(const char* name, VEKCommandMode mode) : VEKStateCommand(name, 0, mode) {}

    void BuildGraph() override
    {
        GetInitialState()->AddDialogAgent(agent.Get());
        // A null target ends the command. The transition is taken when the agent has its output
        // and Act answers true.
        exit = AddTransition(GetInitialState(), nullptr, IsOutputSetCondition(agent.Get()), Action(&Waiter::Act));
    }
    VEKStatusChangeRC Activate(VEKCommand*, VEKNotification* notification) override
    {
        // Type 1 marks a return after a suspension; any other type is told as a beginning.
        const bool resumes = VEKQuery<VEKStateActivateNotification>(notification)->GetType() == 1;
        return Tell(resumes ? "resume " : "begin ");
    }
    VEKStatusChangeRC Desactivate(VEKCommand*, VEKNotification*) override { return Tell("suspend "); }
    VEKStatusChangeRC Cancel(VEKCommand*, VEKNotification*) override { return Tell("end "); }

    VEKRef<VEKDialogAgent> agent = VEKMake<VEKDialogAgent>("Agent");
    // Null until BuildGraph has run, so it may be used only once the command has been set up.
    VEKDialogTransition* exit = nullptr;
    std::function<bool()> onValue = [] { return true; };

private:
    bool Act() const { return onValue(); }
    VEKStatusChangeRC Tell(const char* what)
    {
        story.push_back(what + GetName().Str());
        return VEKStatusChangeRCCompleted;
    }
};

class StateEngine : public testing::Test
{
protected:
    ~StateEngine() override
    {
        // EndAll comes first and Flush then carries out what it left pending, so no command stays
        // in the shared selector for the next test.
        VEKCommandSelector::GetCurrent().EndAll();
        VEKTransaction::Flush();
    }

    static VEKWeak<Waiter> Start(const char* name, VEKCommandMode mode = VEKCommandModeExclusive)
    {
        const VEKTransaction action;
        // The weak reference is made before the action closes and starts the command. It must be
        // weak, since a command goes away by itself when it ends and the tests check for that.
        return new Waiter(name, mode);
    }
};

TEST_F(StateEngine, AStackedCommandSuspendsTheRunningOneWhichResumesAndKeepsWhatItWasGiven)
{
    const auto line = Start("line");
    const auto point = Start("point", VEKCommandModeStacked);
    // The line is accepted while it is suspended. It must not move until the point ends, and then
    // it resumes and ends without a second accept.
    line->agent->Accept();
    EXPECT_THAT(TakeStory(), ElementsAre("begin line", "suspend line", "begin point"));

    point->agent->Accept();
    EXPECT_THAT(TakeStory(), ElementsAre("end point", "resume line", "end line"));
    EXPECT_FALSE(line || point);
}

TEST_F(StateEngine, CommandsMadeInOneActionRunAfterItTheLastFirstWhileTheirMakerWaitsInARedirectedState)
{
    const auto maker = Start("maker");
    const VEKRef waiting = VEKMake<VEKDialogAgent>("Waiting");
    VEKWeak<Waiter> first;
    VEKWeak<Waiter> last;
    maker->onValue = [&] {
        VEKDialogState* state = maker->AddDialogState("Waiting");
        state->AddDialogAgent(waiting.Get());
        // Runs inside the action of this very transition. Giving it a new target now turns the end
        // of the maker into a move to the waiting state, so the maker can still resume later.
        maker->exit->SetFinalState(state);
        maker->AddTransition(state, nullptr);
        first = new Waiter("first", VEKCommandModeStacked);
        last = new Waiter("last", VEKCommandModeStacked);
        story.emplace_back("action over");
        return true;
    };
    maker->agent->Accept();
    // The last command made runs first, so it is accepted first; the one made before it begins
    // only after that.
    last->agent->Accept();
    first->agent->Accept();
    EXPECT_THAT(TakeStory(), ElementsAre("begin maker", "action over", "suspend maker", "begin last", "end last",
                                         "begin first", "end first", "resume maker"));
    waiting->Accept();
    EXPECT_THAT(TakeStory(), ElementsAre("end maker"));
}

TEST_F(StateEngine, EveryEndPassesThroughCancelOnceFromTheTopDown)
{
    const std::function<void(Waiter&)> endings[] = {
        [](Waiter& command) { command.RequestDelayedDestruction(); },
        [](Waiter& command) { command.RequestStatusChange(VEKCommandMsgCancel); },
        [](Waiter&) { VEKCommandSelector::GetCurrent().EndAll(); },
        [](Waiter&) { (new Waiter("next", VEKCommandModeExclusive))->RequestDelayedDestruction(); },
    };
    for (const auto& end : endings) {
        const auto bottom = Start("bottom");
        const auto top = Start("top", VEKCommandModeStacked);
        story.clear();
        // The ending is asked of the bottom command or of the whole selector, yet the stacked one
        // must always go first.
        end(*bottom);
        VEKTransaction::Flush();
        EXPECT_THAT(story, ElementsAre("end top", "end bottom"));
        EXPECT_FALSE(bottom || top);
    }
}

TEST_F(StateEngine, ARefusedActionStaysAndAValuationFiresOnce)
{
    const auto command = Start("command");
    int tries = 0;
    // The count only grows from 0, so the comparison is false and the action refuses each time.
    // The command then stays in its initial state.
    command->onValue = [&] { return ++tries < 0; };
    // This second way leads back to the same state. The count of 1 below shows that coming round
    // does not run the action again for the same accept.
    command->AddTransition(command->GetInitialState(), command->GetInitialState());
    command->agent->Accept();
    EXPECT_EQ(tries, 1);

    command->AddTransition(command->GetInitialState(), command->GetCancelState());
    VEKTransaction::Flush();
    EXPECT_FALSE(command) << "a plain way to the cancel state waits for nobody";
}

TEST_F(StateEngine, ACancelSentBeforeTheStartEndsTheCommandAfterItsActivation)
{
    auto* command = new Waiter("hasty", VEKCommandModeExclusive);
    // The cancel arrives before the command has begun. It has to wait for the activation, so the
    // story shows a beginning and then an end. The bare pointer must not be used after the flush.
    command->SendNotification(command, new VEKNotifyCancel(VEKNotificationDeleteOn));
    EXPECT_THAT(story, IsEmpty()) << "it might still be inside its constructor";
    VEKTransaction::Flush();
    EXPECT_THAT(story, ElementsAre("begin hasty", "end hasty"));
}

/// Waits for one agent, passes through a state without agents, then waits for another.
class Relay : public VEKStateCommand
{
public:
    Relay() : VEKStateCommand("relay", 0, VEKCommandModeExclusive) {}

    void BuildGraph() override
    {
        GetInitialState()->AddDialogAgent(first.Get());
        VEKDialogState* passing = AddDialogState("Passing");
        VEKDialogState* last = AddDialogState("Last");
        last->AddDialogAgent(second.Get());
        AddTransition(GetInitialState(), passing, IsOutputSetCondition(first.Get()), Action([] { Note("first"); }));
        // Without a condition or an agent to wait for, this transition is taken as soon as the
        // state is entered.
        AddTransition(passing, last, Action([] { Note("passing"); }));
        AddTransition(last, nullptr, IsOutputSetCondition(second.Get()), Action([] { Note("second"); }));
    }

    VEKRef<VEKDialogAgent> first = VEKMake<VEKDialogAgent>("First");
    VEKRef<VEKDialogAgent> second = VEKMake<VEKDialogAgent>("Second");

private:
    static void Note(const char* what) { story.emplace_back(what); }
};

TEST_F(StateEngine, AnAcceptMadeBeforeTheStartOrBeforeItsStateIsEnteredIsKept)
{
    VEKWeak<Relay> relay;
    {
        const VEKTransaction action;
        relay = new Relay;
        // The agents are accepted in the reverse of the order in which the states need them. The
        // second value must be kept until the last state is entered, and nothing runs before the
        // action closes.
        relay->second->Accept();
        relay->first->Accept();
        EXPECT_THAT(story, IsEmpty());
    }
    EXPECT_THAT(TakeStory(), ElementsAre("first", "passing", "second"));
    EXPECT_FALSE(relay);
}

TEST(PathElementAgent, DeliversTheTriedValueCutAtItsTypeEvenAfterAnInitialisation)
{
    const VEKRef wanted = VEKMake<VEKCommand>();
    const VEKRef below = VEKMake<VEKNotification>();
    VEKPathElement path{wanted.Get(), below.Get()};
    VEKPathElement other{below.Get()};
    VEKPathElementAgent agent("Agent");
    agent.SetOrderedElementType(VEKCommand::ClassName());

    // This path holds no element of the wanted type, so it is refused, and the valuation that
    // follows has nothing to deliver.
    EXPECT_FALSE(agent.TryValue(&other));
    agent.SetValuation();
    EXPECT_FALSE(agent.IsOutputSet());

    EXPECT_TRUE(agent.TryValue(&path));
    // Initialising between the try and the valuation must not lose the tried path.
    agent.InitializeAcquisition();
    agent.SetValuation();
    EXPECT_EQ(agent.GetValuationState(), 3);
    EXPECT_EQ(agent.GetElementValue(), wanted.Get());
    // The agent answers with the command, though the path ends in the notification below it. The
    // caller's own path must keep both elements.
    EXPECT_EQ(path.GetSize(), 2);
}

} // namespace
