#pragma once

#include <interaction/VEKDialogAgent.h>

#include <map>

class VEKDlgContextualMenu;

/// An agent whose value is an object that it decodes from what the user does in the viewer.
class VEK_API VEKAcquisitionAgent : public VEKDialogAgent
{
    VEK_CLASS(VEKAcquisitionAgent, VEKDialogAgent);

    /// A click values it; hovering pre-values it, when its behaviour has VEKAgentPrevalues.
    VEKAcquisitionAgent(const VEKString& name, const char* promptKey, VEKBehavior behavior);

    /// The catalog key of what the agent asks the user for.
    const VEKString& GetPromptKey() const { return _promptKey; }

    void SetBehaviorOnNotify(ValuationMode mode, const char* notificationClassName);

    /// The object that the notification designates, with a reference for the caller; null refuses it.
    virtual VEKBaseUnknown* DecodeNotification(VEKCommand* from, VEKNotification* notification) = 0;

    /// The open menu, while a right click is being decoded; else null.
    VEKDlgContextualMenu* GetContextualMenu() const { return _contextualMenu; }

protected:
    bool Examine(VEKCommand* sender, VEKNotification* notification) override;
    void StopWaiting() override { TakePreValue(nullptr); }

    /// Whether the notification being decoded would value the agent, and not only pre-value it.
    bool IsValuating() const { return _isValuating; }

    virtual void TakeValue(VEKBaseUnknown& value) = 0;
    /// Null when the pointer is over nothing that the agent would take.
    virtual void TakePreValue(VEKBaseUnknown* value) = 0;

private:
    VEKString _promptKey;
    std::map<std::string, ValuationMode, std::less<>> _modes;
    VEKDlgContextualMenu* _contextualMenu = nullptr;
    bool _isValuating = false;
};
