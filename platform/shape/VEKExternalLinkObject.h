#pragma once

#include <foundation/VEKString.h>
#include <shape/VEKIExternalLink.h>

/// How an external link is presented to the user.
class VEKExternalLinkObject
{
public:
    explicit VEKExternalLinkObject(VEKIExternalLink_var link) : _link(std::move(link)) {}

    /// Empty while the link's status is unknown.
    VEKUnicodeString GetAssociatedMask() const
    {
        switch (_link->GetStatus()) {
        case VEKIExternalLink::Synchronized: return "I_MaskLinkSynchronized";
        case VEKIExternalLink::OutOfDate: return "I_MaskLinkOutOfDate";
        case VEKIExternalLink::Broken: return "I_MaskLinkBroken";
        default: return {};
        }
    }

private:
    VEKIExternalLink_var _link;
};
