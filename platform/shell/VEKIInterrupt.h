#pragma once

#include <foundation/Handles.h>

class VEKIProgressTaskUI;

VEK_DECLARE_HANDLE(VEKIInterrupt);

/// Called by a computation as it advances. Answers true when the computation is to stop.
using VEKInterruptFunction = VEKBoolean (*)(int done, int total);

/// Offered by a feature whose computation the user may interrupt.
class VEK_API VEKIInterrupt : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIInterrupt, VEKBaseUnknown);

    /// The window is only lent, for one computation; null takes it back.
    virtual HRESULT SetProgressTaskUI(VEKIProgressTaskUI* window) = 0;
    virtual HRESULT GetProgressTaskUI(VEKIProgressTaskUI*& oWindow) = 0;
    virtual HRESULT GetInteruptFunction(VEKInterruptFunction& oFunction) = 0;
    virtual HRESULT GetProgressBarState(VEKBoolean& oShown) = 0;
    /// In seconds.
    virtual HRESULT GetAppearanceDelay(double& oDelay) = 0;
};
