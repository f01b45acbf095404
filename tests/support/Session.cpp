/*
 * Closes the menu before letting go of the frame, on request and on destruction.
 */
#include <support/Session.h>

#include <commands/VEKCommandSelector.h>

Session::Session() = default;

Session::~Session()
{
    Quit();
}

VEKCommand* Session::ActiveCommand()
{
    return VEKCommandSelector::GetCurrent().GetActiveCommand();
}

void Session::Quit()
{
    user.CloseMenu();
    frame = nullptr;
}
