#pragma once

#include <foundation/Export.h>
#include <foundation/Types.h>

class VEKIProgressTask;

/// Runs long tasks behind a progress window (VEKProgressWindow).
class VEK_API VEKTaskController
{
public:
    /// An interruption is only a request: the task polls for it and decides what to answer.
    enum InterruptMode
    {
        TaskDecides = 0
    };

    /// Runs the task at once and answers its result. Without `withWindow` the task is handed no window.
    HRESULT Schedule(VEKIProgressTask* task, VEKBoolean withWindow, void* data, VEKBoolean interruptible,
                     VEKBoolean withProgressBar, double appearanceDelay, InterruptMode mode);
};
