#include <shell/VEKFrmLayout.h>

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <scene/VEKViewer.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmWindow.h>

#include <algorithm>

namespace {

VEKFrmLayout* currentLayout = nullptr;

} // namespace

VEKFrmLayout::VEKFrmLayout()
{
    currentLayout = this;
}

VEKFrmLayout::~VEKFrmLayout()
{
    CloseAllWindows();
    if (currentLayout == this)
        currentLayout = nullptr;
}

VEKFrmLayout* VEKFrmLayout::GetCurrentLayout()
{
    return currentLayout;
}

VEKFrmWindow* VEKFrmLayout::FindCurrentWindow()
{
    return currentLayout ? currentLayout->_current : nullptr;
}

VEKViewer* VEKFrmLayout::FindCurrentViewer()
{
    const VEKFrmWindow* window = FindCurrentWindow();
    return window ? window->GetViewer() : nullptr;
}

std::vector<VEKFrmWindow*> VEKFrmLayout::GetWindows() const
{
    std::vector<VEKFrmWindow*> windows;
    for (const VEKRef<VEKFrmWindow>& window : _windows)
        windows.push_back(window.Get());
    return windows;
}

VEKFrmWindow* VEKFrmLayout::OpenWindow(VEKRef<VEKFrmWindow> window)
{
    const VEKTransaction transaction;
    _windows.push_back(window);
    Announce(VEKFrmWindow::WINDOW_CREATED, window.Get());
    SetCurrentWindow(window.Get());
    return window.Get();
}

void VEKFrmLayout::SetCurrentWindow(VEKFrmWindow* window)
{
    if (window == _current || (window && !IsOpen(window)))
        return;
    const VEKTransaction transaction;
    LeaveCurrentWindow();
    if (!window)
        return;
    _current = window;
    VEKViewer::SetCurrentViewer(window->GetViewer());
    if (const VEKFrmEditor* editor = window->GetEditor())
        editor->GetCommandSelector()->MakeCurrent();
    Announce(VEKFrmWindow::WINDOW_ACTIVATED, window);
}

void VEKFrmLayout::CloseWindow(VEKFrmWindow* window)
{
    if (!IsOpen(window))
        return;
    const VEKWeak<VEKFrmWindow> userWindow = _current == window ? nullptr : _current;
    VEKFrmEditor* closingEditor = IsLastOfItsEditor(*window) ? window->GetEditor() : nullptr;
    if (closingEditor)
        EndCommandsIn(*window);

    const VEKTransaction transaction;
    if (_current == window)
        LeaveCurrentWindow();
    // The window keeps its editor, and so the sets, until the delayed destructions are over.
    VEKCleaner::DeleteOnTransactionEnd(VEKShare(window));
    std::erase(_windows, VEKShare(window));
    if (closingEditor)
        Announce(VEKFrmEditor::EDITOR_CLOSE_ENDED, closingEditor);
    Announce(VEKFrmWindow::WINDOW_DELETED, window);
    if (!_windows.empty())
        SetCurrentWindow(userWindow ? userWindow.Get() : _windows.back().Get());
}

void VEKFrmLayout::CloseAllWindows()
{
    while (!_windows.empty())
        CloseWindow(_windows.back().Get());
}

bool VEKFrmLayout::IsOpen(const VEKFrmWindow* window) const
{
    return std::ranges::find(_windows, window, &VEKRef<VEKFrmWindow>::Get) != _windows.end();
}

bool VEKFrmLayout::IsLastOfItsEditor(const VEKFrmWindow& window) const
{
    return std::ranges::count(GetWindows(), window.GetEditor(), &VEKFrmWindow::GetEditor) == 1;
}

void VEKFrmLayout::EndCommandsIn(VEKFrmWindow& window)
{
    VEKCommandSelector& commands = *window.GetEditor()->GetCommandSelector();
    const VEKTransaction transaction;
    // Commands clean up in whichever editor is current, so theirs must be.
    if (!commands.GetCommands().empty())
        SetCurrentWindow(&window);
    commands.EndAll();
}

void VEKFrmLayout::LeaveCurrentWindow()
{
    if (!_current)
        return;
    Announce(VEKFrmWindow::WINDOW_DEACTIVATED, _current);
    _current = nullptr;
    VEKViewer::SetCurrentViewer(nullptr);
    VEKCommandSelector::ResetCurrent();
}

void VEKFrmLayout::Announce(VEKCallbackEvent event, VEKBaseUnknown* subject)
{
    GetCallbackManager().DispatchCallbacks(event, nullptr, subject);
}
