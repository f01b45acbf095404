#include <shape/VEKOqaContextualSubMenu.h>

#include <shape/VEKIExternalLink.h>
#include <shell/VEKCmdStarter.h>

VEKRef<VEKCmdAccess> VEKOqaContextualSubMenu::AddStarter(VEKCmdAccess* last, const VEKString& header)
{
    VEKRef<VEKCmdAccess> starter = VEKMake<VEKCmdStarter>(header, VEKCmdAccess::Volatile);
    if (last)
        last->SetNext(starter.Get());
    return starter;
}

void VEKOqaContextualSubMenu::UpdateFirstAndLast(VEKCmdAccess* added, VEKRef<VEKCmdAccess>& ioFirst,
                                                 VEKCmdAccess*& ioLast)
{
    if (!added)
        return;
    if (!ioFirst)
        ioFirst = VEKShare(added);
    ioLast = added->GetLast();
}

void VEKOqaContextualSubMenu::AddLinkItems(VEKCmdAccess* last, const VEKIExternalLink& link,
                                           VEKRef<VEKCmdAccess>& ioFirst, VEKCmdAccess*& ioLast)
{
    const bool broken = link.GetStatus() == VEKIExternalLink::Broken;
    UpdateFirstAndLast(AddStarter(last, broken ? "ReconnectLink" : "OpenPointedDocument").Get(), ioFirst, ioLast);
    if (link.GetStatus() == VEKIExternalLink::OutOfDate)
        UpdateFirstAndLast(AddStarter(ioLast, "SynchronizeLink").Get(), ioFirst, ioLast);
}
