#pragma once

#include <widgets/VEKDialog.h>
#include <widgets/VEKDlgNotifications.h>

#include <limits>

/// A number that stays within its range and that two arrows change by steps.
class VEK_API VEKDlgSpinner : public VEKDialog
{
    VEK_CLASS(VEKDlgSpinner, VEKDialog);

    VEKDlgSpinner(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDialog(parent, name, style)
    {}

    /// Brings the value into the new range, and reports that only when it had to move.
    void SetRange(double minimum, double maximum, double step, int notify = VEKDlgSilently);
    double GetMinimum() const { return _minimum; }
    double GetMaximum() const { return _maximum; }
    double GetStep() const { return _step; }

    /// "%d" shows the nearest whole number; any other format shows the value as it is.
    void SetFormat(const VEKString& format) { _format = format; }
    const VEKString& GetFormat() const { return _format; }
    VEKUnicodeString GetText() const;

    void SetValue(double value, int notify = VEKDlgSilently);
    double GetValue() const { return _value; }

    VEKNotification* GetModifyNotification() { return _modify.Get(); }

    bool Type(double value);
    /// The user's clicks on the arrows: upwards when positive.
    bool Spin(int steps) { return Type(_value + steps * _step); }

private:
    double _minimum = std::numeric_limits<double>::lowest();
    double _maximum = std::numeric_limits<double>::max();
    double _step = 1;
    double _value = 0;
    VEKString _format;
    VEKRef<VEKNotification> _modify = VEKMake<VEKDlgModifyNotification>();
};
