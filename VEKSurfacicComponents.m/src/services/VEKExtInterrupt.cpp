/*
 * Connects a long computation to a progress window: the window is registered here, and the
 * computation calls the function handed out to report its progress and learn whether to stop. The
 * window is held weakly in one shared static, so once it is gone the function answers false and
 * the work goes on.
 */
#include <quorlith/services/VEKExtInterrupt.h>

#include <shape/VEKKFLSettings.h>
#include <shell/VEKIProgressTaskUI.h>

namespace {

constexpr long FullProgress = 1000;

VEKWeak<VEKIProgressTaskUI>& CurrentWindow()
{
    static VEKWeak<VEKIProgressTaskUI> window;
    return window;
}

VEKBoolean ReportProgress(int done, int total)
{
    const VEKIProgressTaskUI_var window = CurrentWindow().Get();
    if (!window)
        return VEKFalse;
    VEKBoolean interrupted = VEKFalse;
    // A failed query counts as an interruption too.
    if (FAILED(window->IsInterrupted(&interrupted)) || interrupted == VEKTrue) {
        if (VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings())
            settings->SetInterruptMode(1);
        return VEKTrue;
    }
    // Scales to 0..1000, so 3 of 8 gives 375. Widening to 64 bits first keeps the product from
    // overflowing, and a zero total never reaches the division.
    if (done != 0 && total != 0)
        window->SetProgress(std::int64_t{done} * FullProgress / total);
    return interrupted;
}

} // namespace

HRESULT VEKExtInterrupt::SetProgressTaskUI(VEKIProgressTaskUI* window)
{
    CurrentWindow() = window;
    return S_OK;
}

HRESULT VEKExtInterrupt::GetProgressTaskUI(VEKIProgressTaskUI*& oWindow)
{
    if (!CurrentWindow())
        return E_FAIL;
    oWindow = CurrentWindow();
    return S_OK;
}

HRESULT VEKExtInterrupt::GetInteruptFunction(VEKInterruptFunction& oFunction)
{
    oFunction = &ReportProgress;
    return S_OK;
}

HRESULT VEKExtInterrupt::GetProgressBarState(VEKBoolean& oShown)
{
    oShown = VEKTrue;
    return S_OK;
}

HRESULT VEKExtInterrupt::GetAppearanceDelay(double& oDelay)
{
    oDelay = 0;
    return S_OK;
}
