#pragma once

#include <foundation/Handles.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VEKNotification;

/// The name of an event; two events are the same when their texts are.
using VEKCallbackEvent = const char*;

/// Identifies one subscription. It is never 0, so 0 can stand for none.
using VEKCallback = std::uint64_t;

struct VEKEvent
{
    VEKCallbackEvent name;
    VEKBaseUnknown* publisher;
    VEKNotification* notification; ///< May be null.
};

/// The subscriptions to one object's events; any object has one (GetCallbackManager). A subscription ends with its
/// publisher or its subscriber, and may be removed during a dispatch.
class VEK_API VEKCallbackManager
{
public:
    using Handler = std::function<void(const VEKEvent&)>;

    explicit VEKCallbackManager(VEKBaseUnknown& publisher) : _publisher(publisher) {}

    VEKCallback AddCallback(VEKBaseUnknown* subscriber, VEKCallbackEvent event, Handler handler);
    void RemoveCallback(VEKCallback id);

    /// Removes the subscriber's callbacks on one event, or on all of them when the event is null.
    void RemoveCallbacksOn(const VEKBaseUnknown* subscriber, VEKCallbackEvent event);

    /// Calls those who had subscribed when the dispatch began, in the order they did. An object that
    /// relays the events of another names it, and the subscribers see that one as the publisher.
    void DispatchCallbacks(VEKCallbackEvent event, VEKNotification* notification = nullptr,
                           VEKBaseUnknown* onBehalfOf = nullptr);

private:
    struct Subscription
    {
        VEKCallback id;
        VEKWeak<VEKBaseUnknown> subscriber;
        std::string event;
        Handler handler;
    };

    void DropEnded();

    VEKBaseUnknown& _publisher;
    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

/// An object that listens to others' events. A null publisher is ignored, and its subscription is 0.
class VEK_API VEKEventSubscriber : public VEKBaseUnknown
{
    VEK_CLASS(VEKEventSubscriber, VEKBaseUnknown);

    VEKCallback AddCallback(VEKBaseUnknown* publisher, VEKCallbackEvent event, VEKCallbackManager::Handler handler);

    /// The method takes the event, or nothing.
    template <class Class, class... Event>
    VEKCallback AddCallback(VEKBaseUnknown* publisher, VEKCallbackEvent event, void (Class::*method)(Event...))
    {
        return AddCallback(publisher, event, [this, method]([[maybe_unused]] const VEKEvent& received) {
            (static_cast<Class*>(this)->*method)(static_cast<Event>(received)...);
        });
    }

    void RemoveCallback(VEKBaseUnknown* publisher, VEKCallback id);
    void RemoveCallbacksOn(VEKBaseUnknown* publisher, VEKCallbackEvent event);
    void RemoveSubscriberCallbacks(VEKBaseUnknown* publisher) { RemoveCallbacksOn(publisher, nullptr); }
};
