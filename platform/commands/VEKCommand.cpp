/*
 * Carries notifications up the command tree and passes a command's end on to its selector. A
 * receiver runs its matching callbacks first; AnalyseNotification is asked when none matched, and
 * the father comes next if that does not consume the notification. Callbacks on one sender sit in
 * that sender's list, the others in the subscriber's own, and delivery merges the two in order of
 * subscription. Without a selector, the calls that end a command have no chain to act on.
 */
#include <commands/VEKCommand.h>

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <foundation/VEKLateType.h>

namespace {

// One counter serves every command, so ids from two lists can be compared. The first id given is
// 1, which leaves 0 to mean no callback.
VEKCallback lastCallbackId = 0;

} // namespace

struct VEKCommand::Delivery
{
    VEKCommand* sender;
    VEKNotification* notification;
    const VEKLateType* type;
};

struct VEKCommand::Callback
{
    VEKCallback id;
    VEKWeak<VEKCommand> subscriber;
    Topic topic;
    VEKCommandMethod method;
    VEKCommandClientData data;

    bool HasEnded() const { return !subscriber || (!topic.type && !topic.object); }

    /// The oldest callback of the list that is younger than `after` and takes the delivery at that receiver.
    static const Callback* Find(const std::vector<Callback>& callbacks, VEKCallback after, const VEKCommand* receiver,
                                const Delivery& delivery)
    {
        // Ids rise along the list, because Subscribe appends and erasing keeps the order, so the
        // first match is the oldest.
        for (const Callback& callback : callbacks)
            if (callback.id > after && callback.subscriber == receiver &&
                (callback.topic.type == delivery.type || callback.topic.object == delivery.notification))
                return &callback;
        return nullptr;
    }
};

VEKCommand::Topic::Topic(VEKNotification* notification) : object(notification) {}

VEKCommand::Topic::Topic(const char* className) : type(className ? &VEKLateType::Named(className) : nullptr) {}

VEKCommand::VEKCommand(VEKCommand* father, VEKString name, VEKCommandMode mode)
    : _father(father), _name(std::move(name)), _startMode(mode)
{
    if (mode == VEKCommandModeExclusive || mode == VEKCommandModeStacked) {
        _selector = &VEKCommandSelector::GetCurrent();
        _selector->Enrol(*this);
    }
}

VEKCommand::~VEKCommand() = default;

bool VEKCommand::SendNotification(VEKCommand* receiver, VEKNotification* notification)
{
    return receiver && receiver->ReceiveNotification(this, notification);
}

bool VEKCommand::ReceiveNotification(VEKCommand* sender, VEKNotification* notification)
{
    if (!notification)
        return false;
    const VEKTransaction transaction{VEKTransaction::Dispatch()};
    // A callback may drop the last other reference to either, and the fathers still to come need
    // both.
    const VEKRef heldSender = VEKShare(sender);
    const VEKRef heldNotification = VEKShare(notification);
    const Delivery delivery{sender, notification, &notification->GetMetaObject()->AsLateType()};

    // The father is read after the receiver has had its turn, so a handler that calls SetFather
    // changes the rest of the route.
    for (VEKRef receiver = VEKShare(this); receiver; receiver = VEKShare(receiver->GetFather()))
        if (receiver->RunCallbacks(delivery) ||
            receiver->AnalyseNotification(sender, notification) == VEKNotifDontTransmitToFather)
            return true;
    return false;
}

bool VEKCommand::RunCallbacks(const Delivery& delivery)
{
    // Each callback is looked for afresh, since the one before it may have added or removed any.
    const VEKCallback newest = lastCallbackId;
    VEKCallback done = 0;
    // With ids 3 and 7 in the receiver's own list and 5 in the sender's, the order is 3, 5, 7. If
    // 7 was the newest id at the start, a callback added on the way gets 8 and waits for the next
    // delivery.
    while (true) {
        const Callback* next = Callback::Find(_callbacksOnAny, done, this, delivery);
        if (delivery.sender)
            if (const Callback* own = Callback::Find(delivery.sender->_callbacksOnThis, done, this, delivery))
                next = next && next->id < own->id ? next : own;
        if (!next || next->id > newest)
            return done != 0;
        // The callback may change either list and leave `next` dangling, so everything needed from
        // it is read before the call.
        done = next->id;
        const VEKCommandMethod method = next->method;
        (this->*method)(delivery.sender, delivery.notification, next->data);
    }
}

VEKNotifPropagationMode VEKCommand::AnalyseNotification(VEKCommand*, VEKNotification*)
{
    return VEKNotifTransmitToFather;
}

std::vector<VEKCommand::Callback>& VEKCommand::CallbacksOn(VEKCommand* sender)
{
    return sender ? sender->_callbacksOnThis : _callbacksOnAny;
}

VEKCallback VEKCommand::Subscribe(VEKCommand* sender, const Topic& topic, VEKCommandMethod method,
                                  VEKCommandClientData data)
{
    if (!topic.type && !topic.object)
        return 0;
    std::vector<Callback>& callbacks = CallbacksOn(sender);
    std::erase_if(callbacks, [](const Callback& callback) { return callback.HasEnded(); });
    for (const Callback& known : callbacks)
        if (known.subscriber == this && known.topic == topic && known.method == method && known.data == data)
            return known.id;
    callbacks.push_back({++lastCallbackId, this, topic, method, data});
    return lastCallbackId;
}

void VEKCommand::Unsubscribe(VEKCommand* sender, const Topic& topic)
{
    // The sender picks the list, so it must be the one given on subscribing: a callback on any
    // sender is not found under a particular one. Method and data are not compared.
    std::erase_if(CallbacksOn(sender),
                  [&](const Callback& callback) { return callback.subscriber == this && callback.topic == topic; });
}

void VEKCommand::RemoveAnalyseNotificationCB(VEKCommand* sender, VEKNotification* notification)
{
    Unsubscribe(sender, Topic(notification));
}

void VEKCommand::RemoveAnalyseNotificationCB(VEKCommand* sender, const char* className)
{
    Unsubscribe(sender, Topic(className));
}

VEKRef<VEKBaseUnknown> VEKCommand::SendCommandSpecificObject(const char*, VEKNotification*)
{
    return nullptr;
}

VEKStatusChangeRC VEKCommand::Activate(VEKCommand*, VEKNotification*)
{
    return VEKStatusChangeRCCompleted;
}

VEKStatusChangeRC VEKCommand::Desactivate(VEKCommand*, VEKNotification*)
{
    return VEKStatusChangeRCCompleted;
}

VEKStatusChangeRC VEKCommand::Cancel(VEKCommand*, VEKNotification*)
{
    return VEKStatusChangeRCCompleted;
}

void VEKCommand::EnterStage(Stage) {}

void VEKCommand::RequestStatusChange(VEKCommandMsg, VEKCommand*)
{
    if (_selector)
        _selector->End(*this, VEKCommandSelector::Ending::Aborted);
}

void VEKCommand::Finish()
{
    if (_selector)
        _selector->End(*this, VEKCommandSelector::Ending::Finished);
}

void VEKCommand::RequestDelayedDestruction()
{
    // Set before the request below, because the selector's EndTop calls this method again; the
    // early return keeps the reference from being released twice.
    if (std::exchange(_destructionRequested, true))
        return;
    RequestStatusChange(VEKCommandMsgCancel);
    VEKTransaction::ReleaseLater(this);
}
