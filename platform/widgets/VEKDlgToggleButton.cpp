/*
 * Stores the state before notifying, so listeners read the new one.
 */
#include <widgets/VEKDlgToggleButton.h>

void VEKDlgToggleButton::SetState(unsigned long state, int notify)
{
    _state = state;
    NotifyFatherIf(notify, *_modify);
}
