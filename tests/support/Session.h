#pragma once

#include <commands/VEKTransaction.h>
#include <host/PartBuilder.h>
#include <host/PartWindow.h>
#include <host/SimulatedUser.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmWindow.h>
#include <widgets/VEKDlgDocument.h>

#include <gmock/gmock.h>

/// The application with one window on an empty part, and a user at it. Everything is closed when the test ends.
class Session : public testing::Test
{
protected:
    Session();
    ~Session() override;

    static VEKDlgDocument* MainWindow() { return VEKApplicationFrame::FindMainWindow(); }
    /// The command that receives the user's picks, or null.
    static VEKCommand* ActiveCommand();

    /// Makes a command in an action of its own, as a header would, so that it has started when this returns.
    template <class Command, class... Arguments>
    static VEKWeak<Command> Launch(Arguments&&... arguments)
    {
        const VEKTransaction transaction;
        return new Command(std::forward<Arguments>(arguments)...);
    }

    /// Ends the application early, for a test that goes on without one.
    void Quit();

    VEKRef<VEKApplicationFrame> frame = VEKMake<VEKApplicationFrame>();
    SimulatedUser user;
    /// These three read null once the window is closed.
    VEKWeak<VEKFrmWindow> window = OpenPartWindow();
    VEKWeak<VEKFrmEditor> editor = window->GetEditor();
    VEKWeak<VEKViewer> viewer = window->GetViewer();
    VEKISpecObject_var part = editor->GetUIActiveObject().GetLeaf();
    PartBuilder build{part};
};
