#pragma once

#include <shell/VEKExtIContextualSubMenu.h>

class VEKIExternalLink;

/// Builds the contextual sub-menu of a feature. A chain in the making is known by its first entry, which owns it, and
/// by its last; both start empty.
class VEK_API VEKOqaContextualSubMenu : public VEKExtIContextualSubMenu
{
    VEK_CLASS(VEKOqaContextualSubMenu, VEKExtIContextualSubMenu);

protected:
    /// A new starter of that header, placed behind `last` when there is one.
    static VEKRef<VEKCmdAccess> AddStarter(VEKCmdAccess* last, const VEKString& header);

    /// To be called with each entry, or chain of entries, that was added. Null changes nothing.
    static void UpdateFirstAndLast(VEKCmdAccess* added, VEKRef<VEKCmdAccess>& ioFirst, VEKCmdAccess*& ioLast);

    /// Adds the entries that the link's status allows.
    static void AddLinkItems(VEKCmdAccess* last, const VEKIExternalLink& link, VEKRef<VEKCmdAccess>& ioFirst,
                             VEKCmdAccess*& ioLast);
};
