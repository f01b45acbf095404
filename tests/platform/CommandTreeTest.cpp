/*
 * Checks how notifications travel up a tree of commands, how callbacks and commands may change
 * during a dispatch, and when time-outs fire. Nodes are linked by their fathers; a notification
 * starts at the command passed to SendNotification, while the object it is called on is the
 * sender. Callbacks note what they receive in a shared list, which the tests compare with the
 * expected path. The time-out test instead moves the application's clock by hand, so it needs no
 * real waiting.
 */
#include <commands/VEKApplication.h>
#include <commands/VEKCommand.h>
#include <commands/VEKTransaction.h>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Ping : public VEKNotification
{
    VEK_CLASS(Ping, VEKNotification);
    using VEKNotification::VEKNotification;
};

std::vector<std::string> heard;

class Node : public VEKCommand
{
public:
    using VEKCommand::VEKCommand;

    virtual void Hear(VEKCommand* sender, VEKNotification*, VEKCommandClientData)
    {
        // An entry reads receiver<sender, so top<leaf means that top was called for a notification
        // sent by leaf.
        heard.push_back(GetName().Str() + "<" + sender->GetName().Str());
    }
    // The client data is a pointer to a function object that belongs to the test, so that object
    // must outlive each dispatch that can reach this callback.
    void Do(VEKCommand*, VEKNotification*, VEKCommandClientData action)
    {
        (*static_cast<std::function<void()>*>(action))();
    }
    VEKNotifPropagationMode AnalyseNotification(VEKCommand*, VEKNotification*) override { return verdict; }

    VEKNotifPropagationMode verdict = VEKNotifTransmitToFather;
};

class CommandTree : public testing::Test
{
protected:
    Node top{nullptr, "top"};
    Node middle{&top, "middle"};
    Node leaf{&middle, "leaf"};
    Ping ping;
};

TEST_F(CommandTree, ANotificationClimbsWithItsSenderUntilTheFirstMatchConsumesIt)
{
    // A null sender matches whoever sends, and a class name matches whichever Ping is sent. The
    // registrations on middle name one sender and one object, and so match less.
    top.AddAnalyseNotificationCB(nullptr, Ping::ClassName(), &Node::Hear);
    middle.AddAnalyseNotificationCB(&top, &ping, &Node::Hear);
    // middle listens for top as sender, so it does not match and the climb goes on to top.
    EXPECT_TRUE(leaf.SendNotification(&leaf, &ping));

    middle.AddAnalyseNotificationCB(&leaf, &ping, &Node::Hear);
    // Registering the same callback twice must give one entry, not two.
    middle.AddAnalyseNotificationCB(&leaf, &ping, &Node::Hear);
    leaf.SendNotification(&leaf, &ping);
    // This is another Ping than the one middle was registered for, so it passes middle and reaches
    // top by its class name.
    leaf.SendNotification(&leaf, new Ping(VEKNotificationDeleteOn));

    leaf.verdict = VEKNotifDontTransmitToFather;
    leaf.SendNotification(&leaf, &ping);
    EXPECT_THAT(heard, ElementsAre("top<leaf", "middle<leaf", "top<leaf"));
}

TEST_F(CommandTree, ACallbackDispatchesVirtually)
{
    struct Deaf : Node
    {
        void Hear(VEKCommand*, VEKNotification*, VEKCommandClientData) override { heard.emplace_back("override"); }
    } deaf;
    // The pointer names Node's method, yet the call has to reach the override, as it does for a
    // pointer to a virtual member.
    deaf.AddAnalyseNotificationCB(nullptr, &ping, &Node::Hear);
    leaf.SendNotification(&deaf, &ping);
    EXPECT_THAT(heard, ElementsAre("override"));
}

TEST_F(CommandTree, CallbacksRemovedOrAddedDuringADispatchDoNotRunInIt)
{
    // The first dispatch removes Hear before its turn and adds another, and neither may run, so
    // the list stays empty. In the second dispatch the added one runs; adding it again then makes
    // no second entry.
    std::function<void()> edit = [&] {
        top.RemoveAnalyseNotificationCB(nullptr, Ping::ClassName());
        top.AddAnalyseNotificationCB(&leaf, &ping, &Node::Hear);
    };
    top.AddAnalyseNotificationCB(&leaf, &ping, &Node::Do, &edit);
    top.AddAnalyseNotificationCB(nullptr, Ping::ClassName(), &Node::Hear);
    leaf.SendNotification(&top, &ping);
    EXPECT_THAT(heard, IsEmpty());
    leaf.SendNotification(&top, &ping);
    EXPECT_THAT(heard, ElementsAre("top<leaf"));
}

TEST_F(CommandTree, DelayedDestructionWaitsForTheOutermostDispatchAndForHeldReferences)
{
    const VEKWeak<Node> doomed = new Node(&top, "doomed");
    const VEKWeak<Node> held = new Node(&top, "held");
    const VEKWeak<Ping> passing = new Ping(VEKNotificationDeleteOn);
    VEKRef hold = VEKShare(held.Get());
    // leaf is a member of the fixture, so the end of its new father must detach it and not delete
    // it.
    leaf.SetFather(doomed);

    std::function<void()> destroy = [&] {
        doomed->RequestDelayedDestruction();
        doomed->RequestDelayedDestruction();
        held->RequestDelayedDestruction();
        // This inner dispatch ends while the outer one is still running a callback of doomed.
        // Destroying at the end of just any dispatch would delete the command under its own
        // callback.
        middle.SendNotification(&middle, passing);
        EXPECT_TRUE(doomed && passing);
    };
    doomed->AddAnalyseNotificationCB(&leaf, &ping, &Node::Do, &destroy);
    leaf.SendNotification(&leaf, &ping);

    EXPECT_FALSE(doomed || passing);
    EXPECT_EQ(leaf.GetFather(), nullptr);
    // The reference taken before the dispatch still holds this one, so the request takes effect
    // only when that reference is dropped.
    EXPECT_TRUE(held);
    hold = nullptr;
    EXPECT_FALSE(held);
}

TEST(TimeOuts, FireOnceInOrderUnlessRemovedOrOrphaned)
{
    VEKApplication& application = *VEKApplication::MainApplication();
    VEKCommand client;
    std::vector<int> fired;
    application.AddTimeOut(75, &client, [&] {
        fired.push_back(75);
        // The new delay counts from the moment of firing, 75 + 75 = 150, not from the end of the
        // clock's move. That is why it still fires within the single advance below.
        application.AddTimeOut(75, &client, [&] { fired.push_back(150); });
    });
    application.AddTimeOut(100, &client, [&] { fired.push_back(100); });
    application.AddTimeOut(20, &client, [&] { fired.push_back(-1); });
    // The client is a temporary that dies at the end of this statement, so the time-out has lost
    // its owner before the clock moves.
    application.AddTimeOut(10, VEKMake<VEKCommand>().Get(), [&] { fired.push_back(-2); });
    application.RemoveTimeOut(20, &client);

    application.AdvanceClock(74);
    EXPECT_THAT(fired, IsEmpty());
    application.AdvanceClock(1000);
    EXPECT_THAT(fired, ElementsAre(75, 100, 150));
    EXPECT_EQ(application.CountTimeOuts(), 0);
}

} // namespace
