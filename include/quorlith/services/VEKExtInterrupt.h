#pragma once

#include <quorlith/Export.h>
#include <shell/VEKIInterrupt.h>

/// A ready-made VEKIInterrupt for the features of sibling libraries.
///
/// Its interrupt function shows the progress in thousandths and, when the user interrupts, sets the interrupt mode of
/// the shape settings. A plain function has no instance to ask, so the progress window is one for the whole process:
/// the last one set, on any instance.
class QUORLITH_API VEKExtInterrupt : public VEKIInterrupt
{
public:
    HRESULT SetProgressTaskUI(VEKIProgressTaskUI* window) override;
    HRESULT GetProgressTaskUI(VEKIProgressTaskUI*& oWindow) override;
    HRESULT GetInteruptFunction(VEKInterruptFunction& oFunction) override;
    HRESULT GetProgressBarState(VEKBoolean& oShown) override;
    HRESULT GetAppearanceDelay(double& oDelay) override;
};
