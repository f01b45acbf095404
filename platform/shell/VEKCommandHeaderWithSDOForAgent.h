#pragma once

#include <shell/VEKCommandHeader.h>

/// Keeps a place in the palette for the dialog of whichever agent answers an interface. It starts no command.
class VEK_API VEKCommandHeaderWithSDOForAgent : public VEKCommandHeader
{
    VEK_CLASS(VEKCommandHeaderWithSDOForAgent, VEKCommandHeader);

    VEKCommandHeaderWithSDOForAgent(const VEKString& id, const IID& agentInterface)
        : VEKCommandHeader(id, {}, VEKFrmAvailable), _agentInterface(agentInterface)
    {}

    const IID& GetAgentInterface() const { return _agentInterface; }

private:
    IID _agentInterface;
};
