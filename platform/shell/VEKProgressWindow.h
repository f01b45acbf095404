/*
 * Holds the progress state between a running task and the user. The task writes through the
 * VEKIProgressTaskUI setters, while the user's side reads GetDisplay and calls PressInterrupt.
 * GetDisplay answers the shown copy, so writes that are not yet flushed stay out of sight.
 */
#pragma once

#include <shell/VEKIProgressTaskUI.h>

/// The progress window that VEKTaskController opens for a task.
class VEK_API VEKProgressWindow : public VEKIProgressTaskUI
{
    VEK_CLASS(VEKProgressWindow, VEKIProgressTaskUI);

    /// What the user sees.
    struct Display
    {
        VEKUnicodeString title;
        VEKString icon;
        bool hasProgressBar = true;
        double appearanceDelay = 0;
        VEKUnicodeString object;
        VEKUnicodeString comment;
        long minimum = 0;
        // A task that never calls SetRange reports on this scale, where 250 is a quarter.
        long maximum = 1000;
        long progress = 0;
    };

    explicit VEKProgressWindow(const Display& display) : _written(display), _shown(display) {}

    HRESULT SetRange(long minimum, long maximum) override;
    HRESULT SetProgress(long value) override;
    HRESULT IsInterrupted(VEKBoolean* oInterrupted) override;
    HRESULT SetComment(const VEKUnicodeString& comment) override;
    HRESULT SetObject(const VEKUnicodeString& name) override;
    HRESULT SetAutoFlush(VEKBoolean automatic) override;
    HRESULT GetAutoFlush(VEKBoolean* oAutomatic) override;
    HRESULT Flush() override;
    HRESULT Interruptible(VEKBoolean interruptible) override;

    const Display& GetDisplay() const { return _shown; }

    /// The user's click on the interrupt button. False when the task cannot be interrupted.
    bool PressInterrupt();

private:
    // A setter that changes the display has to end here, or its change waits for the next flush.
    HRESULT Changed() { return _autoFlush ? Flush() : S_OK; }

    // Both copies start out equal, so the window has a valid display before the first write.
    Display _written;
    Display _shown;
    bool _autoFlush = true;
    bool _interruptible = true;
    bool _interrupted = false;
};
