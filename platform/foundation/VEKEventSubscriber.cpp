#include <foundation/VEKEventSubscriber.h>

VEKCallback VEKCallbackManager::AddCallback(VEKBaseUnknown* subscriber, VEKCallbackEvent event, Handler handler)
{
    static VEKCallback lastId = 0;
    // Sweeping only when the list is about to grow keeps a long run of additions linear.
    if (_subscriptions.size() == _subscriptions.capacity())
        DropEnded();
    _subscriptions.push_back(std::make_shared<Subscription>(++lastId, subscriber, event, std::move(handler)));
    return lastId;
}

void VEKCallbackManager::RemoveCallback(VEKCallback id)
{
    for (const auto& subscription : _subscriptions)
        if (subscription->id == id)
            subscription->subscriber = nullptr;
    DropEnded();
}

void VEKCallbackManager::RemoveCallbacksOn(const VEKBaseUnknown* subscriber, VEKCallbackEvent event)
{
    for (const auto& subscription : _subscriptions)
        if (subscription->subscriber == subscriber && (!event || subscription->event == event))
            subscription->subscriber = nullptr;
    DropEnded();
}

void VEKCallbackManager::DropEnded()
{
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->subscriber; });
}

void VEKCallbackManager::DispatchCallbacks(VEKCallbackEvent event, VEKNotification* notification,
                                           VEKBaseUnknown* onBehalfOf)
{
    std::vector<std::shared_ptr<Subscription>> due;
    for (const auto& subscription : _subscriptions)
        if (subscription->event == event)
            due.push_back(subscription);

    const VEKRef publisher = VEKShare(&_publisher);
    for (const auto& subscription : due)
        if (const VEKRef subscriber = VEKShare(subscription->subscriber.Get()))
            subscription->handler({event, onBehalfOf ? onBehalfOf : publisher.Get(), notification});
}

VEKCallback VEKEventSubscriber::AddCallback(VEKBaseUnknown* publisher, VEKCallbackEvent event,
                                            VEKCallbackManager::Handler handler)
{
    return publisher ? publisher->GetCallbackManager().AddCallback(this, event, std::move(handler)) : 0;
}

void VEKEventSubscriber::RemoveCallback(VEKBaseUnknown* publisher, VEKCallback id)
{
    if (publisher)
        publisher->GetCallbackManager().RemoveCallback(id);
}

void VEKEventSubscriber::RemoveCallbacksOn(VEKBaseUnknown* publisher, VEKCallbackEvent event)
{
    if (publisher)
        publisher->GetCallbackManager().RemoveCallbacksOn(this, event);
}
