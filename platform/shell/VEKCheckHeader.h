#pragma once

#include <shell/VEKCommandHeader.h>

/// A header with a state, shown as a check button.
///
/// A click calls `StartCommand` without toggling first: the button shows whatever state that leaves.
class VEK_API VEKCheckHeader : public VEKCommandHeader
{
    VEK_CLASS(VEKCheckHeader, VEKCommandHeader);

    /// Published by the header when its state is changed with `Notifying`.
    static constexpr VEKCallbackEvent CHECK_CHANGED = "CHECK_CHANGED";

    /// The last argument of `SetCheck`: whether the change counts as the user's.
    enum Notify
    {
        Silently = 0,
        Notifying = 1
    };

    explicit VEKCheckHeader(const VEKString& id, const VEKString& className = {}, int state = VEKFrmAvailable);

    VEKCommandHeader* Clone() override;
    VEKString GetResourceFile(int index) const override;
    /// Toggles the state as the user would, and starts nothing.
    VEKCommand* StartCommand() override;

    bool IsChecked() const { return _checked; }
    virtual void SetCheck(int state, int notify);
    /// True while the second click of a double click is being served.
    bool IsModifiedWithDoubleClick() const { return _inDoubleClick; }

    /// Whether the button comes to the front of its group of icons when it is checked.
    void SetIconBoxAutoSelect(int on) { _iconBoxAutoSelect = on != 0; }
    bool GetIconBoxAutoSelect() const { return _iconBoxAutoSelect; }

    /// The second click of the user's double click, which always leaves the header checked.
    void OnDoubleClick();

protected:
    explicit VEKCheckHeader(VEKCheckHeader* original);

    VEKDialog* MakeButton(VEKDialog* parent, const VEKString& name, ButtonListener& listener) override;
    void UpdateButton(VEKDialog& button) const override;

private:
    bool _checked = false;
    bool _inDoubleClick = false;
    bool _iconBoxAutoSelect = false;
};
