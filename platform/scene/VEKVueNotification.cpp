/*
 * Resolves the path and the modifier of a user action, with fallbacks where a sender or a viewer
 * event is missing.
 */
#include <scene/VEKVueNotification.h>

#include <commands/VEKCommand.h>

VEKRef<VEKPathElement> VEKVueNotification::GetPath(VEKCommand* sender)
{
    // Kept until the copy is made, since path is only a raw pointer into the sender's object.
    const VEKRef<VEKBaseUnknown> offered =
        sender ? sender->SendCommandSpecificObject(VEKPathElement::ClassName(), this) : nullptr;
    const VEKPathElement* path = VEKQuery<VEKPathElement>(offered.Get());
    if (const VEKViewerEvent* event = GetViewerEvent(); event && !path)
        path = event->path.Get();
    return path ? VEKMake<VEKPathElement>(*path) : nullptr;
}

int VEKVueNotification::GetModifier() const
{
    const VEKViewerEvent* event = GetViewerEvent();
    return event ? event->modifier : 0;
}
