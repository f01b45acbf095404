/*
 * Clamps a number to its range and reports changes; SetRange and Type both store through SetValue.
 */
#include <widgets/VEKDlgSpinner.h>

#include <widgets/NumberText.h>

#include <algorithm>

void VEKDlgSpinner::SetRange(double minimum, double maximum, double step, int notify)
{
    _minimum = minimum;
    // std::clamp is undefined when the lower bound exceeds the upper one, so a reversed range of 5
    // to 2 becomes 5 to 5.
    _maximum = std::max(minimum, maximum);
    _step = step;
    if (_value < _minimum || _value > _maximum)
        SetValue(_value, notify);
}

VEKUnicodeString VEKDlgSpinner::GetText() const
{
    return NumberToText(_format == "%d" ? std::round(_value) : _value);
}

void VEKDlgSpinner::SetValue(double value, int notify)
{
    _value = std::clamp(value, _minimum, _maximum);
    NotifyFatherIf(notify, *_modify);
}

bool VEKDlgSpinner::Type(double value)
{
    // NaN would pass through std::clamp unchanged.
    if (!IsReachable() || !std::isfinite(value))
        return false;
    SetValue(value, VEKDlgNotifying);
    return true;
}
