/*
 * Calls the task's PerformTask directly, with a window whose title, icon and options are settled
 * beforehand, and returns what the task returns.
 */
#include <shell/VEKTaskController.h>

#include <foundation/VEKMsgCatalog.h>
#include <shell/VEKIProgressTask.h>
#include <shell/VEKProgressWindow.h>

HRESULT VEKTaskController::Schedule(VEKIProgressTask* task, VEKBoolean withWindow, void* data, VEKBoolean interruptible,
                                    VEKBoolean withProgressBar, double appearanceDelay, InterruptMode)
{
    if (!task)
        return E_INVALIDARG;
    if (!withWindow)
        return task->PerformTask(nullptr, data);

    VEKProgressWindow::Display display;
    display.hasProgressBar = withProgressBar;
    display.appearanceDelay = appearanceDelay;
    // A task that gives no catalog name still runs, with the default title.
    if (VEKString catalog; SUCCEEDED(task->GetCatalogName(&catalog)))
        display.title = VEKMsgCatalog::BuildMessage(catalog, "ProgressTaskUI.Title");
    task->GetIcon(&display.icon);

    // This reference keeps the window alive until PerformTask returns.
    const auto window = VEKMake<VEKProgressWindow>(display);
    // Has to come before PerformTask, as a new window starts out interruptible.
    window->Interruptible(interruptible);
    return task->PerformTask(window.Get(), data);
}
