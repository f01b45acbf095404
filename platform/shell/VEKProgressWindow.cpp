/*
 * Keeps two copies of the display: the setters change the written one, and Flush copies it to the
 * shown one, at once while auto-flush is on. The interrupt flag stands apart from both, so a press
 * reaches IsInterrupted without a flush.
 */
#include <shell/VEKProgressWindow.h>

#include <algorithm>

namespace {

HRESULT Write(VEKBoolean* destination, bool value)
{
    if (!destination)
        return E_INVALIDARG;
    *destination = value;
    return S_OK;
}

} // namespace

HRESULT VEKProgressWindow::SetRange(long minimum, long maximum)
{
    // SetProgress clamps to these bounds, and std::clamp is undefined for a minimum above the
    // maximum. Equal bounds are accepted.
    if (minimum > maximum)
        return E_INVALIDARG;
    _written.minimum = minimum;
    _written.maximum = maximum;
    // Brings the old progress into the new range: 800 becomes 500 after SetRange(0, 500).
    return SetProgress(_written.progress);
}

HRESULT VEKProgressWindow::SetProgress(long value)
{
    _written.progress = std::clamp(value, _written.minimum, _written.maximum);
    return Changed();
}

HRESULT VEKProgressWindow::IsInterrupted(VEKBoolean* oInterrupted)
{
    return Write(oInterrupted, _interrupted);
}

HRESULT VEKProgressWindow::SetComment(const VEKUnicodeString& comment)
{
    _written.comment = comment;
    return Changed();
}

HRESULT VEKProgressWindow::SetObject(const VEKUnicodeString& name)
{
    _written.object = name;
    return Changed();
}

HRESULT VEKProgressWindow::SetAutoFlush(VEKBoolean automatic)
{
    _autoFlush = automatic;
    // Turning auto-flush on shows what was written while it was off.
    return Changed();
}

HRESULT VEKProgressWindow::GetAutoFlush(VEKBoolean* oAutomatic)
{
    return Write(oAutomatic, _autoFlush);
}

HRESULT VEKProgressWindow::Flush()
{
    _shown = _written;
    return S_OK;
}

HRESULT VEKProgressWindow::Interruptible(VEKBoolean interruptible)
{
    _interruptible = interruptible;
    return S_OK;
}

bool VEKProgressWindow::PressInterrupt()
{
    // Once set, the flag stays set, even if the task later becomes uninterruptible.
    _interrupted = _interrupted || _interruptible;
    return _interruptible;
}
