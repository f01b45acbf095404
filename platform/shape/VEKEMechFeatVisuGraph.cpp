/*
 * Subscribes a feature's tree look to that feature's model events, so that each event redraws its
 * node.
 */
#include <shape/VEKEMechFeatVisuGraph.h>

#include <foundation/VEKEventSubscriber.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKISpecObject.h>

HRESULT VEKEMechFeatVisuGraph::AddUpdateListener()
{
    const VEKISpecObject_var feature = GetImpl();
    if (!feature || feature->IsRemoved())
        return E_FAIL;
    VEKCallbackManager& events = GetImpl()->GetCallbackManager();
    // Dropping the earlier subscription first keeps a second call from redrawing the node twice
    // for one event.
    events.RemoveCallbacksOn(this, VEKIModelEvents::Event);
    events.AddCallback(this, VEKIModelEvents::Event, [](const VEKEvent& event) {
        if (const VEKIRedrawEvent_var node = event.publisher)
            node->RedrawTree();
    });
    return S_OK;
}
