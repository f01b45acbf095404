#pragma once

#include <foundation/Handles.h>

#include <functional>
#include <map>

/// The application's event loop, as far as time goes: time-outs on a clock that only moves when it is told to.
class VEK_API VEKApplication
{
public:
    static VEKApplication* MainApplication();

    /// Fires once, in a transaction of its own, unless the client has ended by then.
    void AddTimeOut(int milliseconds, VEKBaseUnknown* client, std::function<void()> callback);

    /// Removes the client's time-outs that were added with that delay.
    void RemoveTimeOut(int milliseconds, const VEKBaseUnknown* client);

    /// Moves the clock and fires what falls due, in order, those added on the way included.
    void AdvanceClock(int milliseconds);

    int CountTimeOuts() const;

private:
    struct TimeOut
    {
        int delay;
        VEKWeak<VEKBaseUnknown> client;
        std::function<void()> callback;
    };

    std::int64_t _now = 0;
    std::multimap<std::int64_t, TimeOut> _timeOuts;
};
