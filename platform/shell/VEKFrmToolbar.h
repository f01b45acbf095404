#pragma once

#include <widgets/VEKDlgFrame.h>

class VEKCmdAccess;
class VEKCmdContainer;
class VEKCmdStarter;
class VEKCommandHeader;

/// Shows a container of starters as a row of buttons, made in chain order; an inner container becomes a frame.
/// A starter whose header is missing or invisible is left out.
class VEK_API VEKFrmToolbar : public VEKDlgFrame
{
    VEK_CLASS(VEKFrmToolbar, VEKDlgFrame);

    VEKFrmToolbar(VEKDialog* parent, VEKCmdContainer& container);

    /// The headers lose their buttons at once, in the order they made them.
    void RequestDelayedDestruction() override;

private:
    struct Shown
    {
        VEKWeak<VEKCommandHeader> header;
        VEKRef<VEKCmdStarter> starter;
    };

    void Fill(VEKDialog& frame, const VEKCmdContainer& container);
    void Show(VEKDialog& frame, VEKCmdStarter& starter);

    std::vector<Shown> _shown;
};
