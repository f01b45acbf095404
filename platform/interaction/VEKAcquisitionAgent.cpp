/*
 * Looks up a notification's class name in a table of modes, has the subclass decode it into an
 * object and hands that over as a value or a pre-value. Of these, only an accepted value uses the
 * notification up. Names missing from the table fall back to the triggers of the base class.
 */
#include <interaction/VEKAcquisitionAgent.h>

#include <foundation/VEKScopeExit.h>
#include <scene/VEKVueNotification.h>

VEKAcquisitionAgent::VEKAcquisitionAgent(const VEKString& name, const char* promptKey, VEKBehavior behavior)
    : VEKDialogAgent(name, behavior), _promptKey(promptKey), _modes{{VEKActivate::ClassName(), Valuation},
                                                                    {VEKContext::ClassName(), PreValuation},
                                                                    {VEKPreactivate::ClassName(), PreValuation},
                                                                    {VEKEndPreactivate::ClassName(), ResetPreValuation}}
{}

void VEKAcquisitionAgent::SetBehaviorOnNotify(ValuationMode mode, const char* notificationClassName)
{
    // Replaces the mode of a name already in the table, so the four defaults can be changed too.
    _modes[notificationClassName] = mode;
}

bool VEKAcquisitionAgent::Examine(VEKCommand* sender, VEKNotification* notification)
{
    const auto known = _modes.find(notification->IsA());
    if (known == _modes.end())
        return VEKDialogAgent::Examine(sender, notification);
    const ValuationMode mode = known->second;
    if (mode == ResetPreValuation) {
        TakePreValue(nullptr);
        return false;
    }

    VEKRef<VEKBaseUnknown> value;
    {
        // Set before decoding, because DecodeNotification may ask for the menu; the scope exit
        // clears it even when decoding throws.
        const auto* context = VEKQuery<VEKContext>(notification);
        _contextualMenu = context ? context->GetContextualMenu() : nullptr;
        _isValuating = mode == Valuation;
        const VEKScopeExit forgetMenu([this] { _contextualMenu = nullptr; });
        value = VEKAdopt(DecodeNotification(sender, notification));
    }

    if (mode == PreValuation) {
        // Null is passed on too, so that moving off an acceptable object clears the former
        // pre-value.
        if (GetBehavior() & VEKAgentPrevalues)
            TakePreValue(value.Get());
        return false;
    }
    if (value)
        TakeValue(*value);
    return static_cast<bool>(value);
}
