/*
 * Holds the valuation of an agent and the triggers that cause it. A matching notification leads
 * from Examine to Accept, which marks the agent as valued and, when its father is a state command,
 * runs that command's graph. The command's states then read and clear the news.
 * InitializeAcquisition resets the valuation but keeps the triggers.
 */
#include <interaction/VEKDialogAgent.h>

#include <interaction/VEKStateCommand.h>
#include <shell/VEKFrmEditor.h>

#include <algorithm>

VEKDialogAgent::VEKDialogAgent(const VEKString& name, VEKBehavior behavior, VEKCommandMode mode)
    : VEKCommand(nullptr, name, mode), _behavior(behavior), _editor(VEKFrmEditor::GetCurrentEditor())
{}

VEKFrmEditor* VEKDialogAgent::GetEditor() const
{
    return _editor;
}

void VEKDialogAgent::AcceptOnNotify(VEKCommand* sender, VEKNotification* notification)
{
    _triggers.push_back({!sender, sender, notification});
}

bool VEKDialogAgent::Examine(VEKCommand* sender, VEKNotification* notification)
{
    // The fromAnySender flag is kept apart from the weak sender, so a trigger whose sender has
    // gone does not start to match any sender.
    const bool awaited = std::ranges::any_of(_triggers, [&](const Trigger& trigger) {
        return (trigger.fromAnySender || (sender && trigger.sender == sender)) && trigger.notification == notification;
    });
    if (awaited)
        Accept(notification);
    return awaited;
}

void VEKDialogAgent::Accept(VEKNotification*, int)
{
    // Both marks are set before Run, which may fire a transition on them at once.
    _valuation = Valuated;
    _hasNews = true;
    if (auto* command = VEKQuery<VEKStateCommand>(GetFather()))
        command->Run();
}

void VEKDialogAgent::InitializeAcquisition()
{
    _valuation = NotValuated;
    _hasNews = false;
    _isReacting = false;
}

const char* VEKDialogAgent::GetResourceFilename(int) const
{
    return nullptr;
}

const char* VEKDialogAgent::GetResourceClass(int index) const
{
    return index <= 0 ? VEKDialogAgent::ClassName() : nullptr;
}

int VEKDialogAgent::IsOtherResourceFile(int index) const
{
    return VEKDialogAgent::GetResourceClass(index) == nullptr ? 1 : 0;
}
