#include <commands/VEKApplication.h>

#include <commands/VEKTransaction.h>

#include <algorithm>

VEKApplication* VEKApplication::MainApplication()
{
    // Never destroyed: by then the library of a waiting callback may have been unloaded.
    static auto* const application = new VEKApplication;
    return application;
}

void VEKApplication::AddTimeOut(int milliseconds, VEKBaseUnknown* client, std::function<void()> callback)
{
    // Never due now: a callback that adds itself again must not hold the clock still.
    _timeOuts.emplace(_now + std::max(milliseconds, 1), TimeOut{milliseconds, client, std::move(callback)});
}

void VEKApplication::RemoveTimeOut(int milliseconds, const VEKBaseUnknown* client)
{
    std::erase_if(_timeOuts, [&](const auto& entry) {
        const TimeOut& timeOut = entry.second;
        return !timeOut.client || (timeOut.client == client && timeOut.delay == milliseconds);
    });
}

void VEKApplication::AdvanceClock(int milliseconds)
{
    const std::int64_t end = _now + milliseconds;
    while (!_timeOuts.empty() && _timeOuts.begin()->first <= end) {
        const auto due = _timeOuts.extract(_timeOuts.begin());
        _now = due.key();
        const VEKTransaction transaction;
        if (const VEKRef client = VEKShare(due.mapped().client.Get()))
            due.mapped().callback();
    }
    _now = end;
}

int VEKApplication::CountTimeOuts() const
{
    return static_cast<int>(
        std::ranges::count_if(_timeOuts, [](const auto& entry) { return entry.second.client.Get(); }));
}
