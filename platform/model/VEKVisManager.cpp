#include <model/VEKVisManager.h>

#include <foundation/VEKEventSubscriber.h>

VEKVisManager* VEKVisManager::GetVisManager()
{
    static VEKVisManager* const manager = new VEKVisManager;
    return manager;
}

void VEKVisManager::Commit(VEKNotification& event, const VEKViewpoint*)
{
    GetCallbackManager().DispatchCallbacks(Event, &event);
}
