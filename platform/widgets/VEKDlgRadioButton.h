#pragma once

#include <widgets/VEKDlgToggleButton.h>

/// One of the exclusive choices of its parent.
class VEK_API VEKDlgRadioButton : public VEKDlgToggleButton
{
    VEK_CLASS(VEKDlgRadioButton, VEKDlgToggleButton);

    VEKDlgRadioButton(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgPlain)
        : VEKDlgToggleButton(parent, name, style)
    {}

    /// Checking it unchecks its siblings. When notifying, the one that goes off reports first, with both states set.
    void SetState(unsigned long state, int notify = VEKDlgSilently) override;

    bool Click() override;
};
