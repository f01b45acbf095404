#include <shell/VEKFrmToolbar.h>

#include <shell/VEKCmdContainer.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKCommandHeader.h>
#include <widgets/VEKDlgSeparator.h>

VEKFrmToolbar::VEKFrmToolbar(VEKDialog* parent, VEKCmdContainer& container) : VEKDlgFrame(parent, container.GetName())
{
    Fill(*this, container);
}

void VEKFrmToolbar::RequestDelayedDestruction()
{
    for (const Shown& shown : std::exchange(_shown, {}))
        if (shown.header)
            shown.header->DestroyToolbarRep(shown.starter.Get());
    VEKDlgFrame::RequestDelayedDestruction();
}

void VEKFrmToolbar::Fill(VEKDialog& frame, const VEKCmdContainer& container)
{
    frame.SetTitle(container.GetTitle());
    for (VEKCmdAccess* access = container.GetChild(); access; access = access->GetNext()) {
        if (auto* starter = VEKQuery<VEKCmdStarter>(access))
            Show(frame, *starter);
        else if (const auto* group = VEKQuery<VEKCmdContainer>(access))
            Fill(*new VEKDlgFrame(&frame, group->GetName()), *group);
        else
            new VEKDlgSeparator(&frame, access->GetName());
    }
}

void VEKFrmToolbar::Show(VEKDialog& frame, VEKCmdStarter& starter)
{
    VEKCommandHeader* header = VEKCommandHeader::GetHeaderFromList(starter.GetHeaderID());
    if (!header || !header->GetVisibility())
        return;
    _shown.push_back({header, VEKShare(&starter)});
    header->CreateToolbarRep(&starter, &frame);
}
