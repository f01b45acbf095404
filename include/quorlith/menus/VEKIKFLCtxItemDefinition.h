#pragma once

#include <foundation/VEKDictionary.h>
#include <foundation/VEKString.h>
#include <quorlith/Export.h>

class VEKNotification;

extern "C" QUORLITH_API const IID IID_VEKIKFLCtxItemDefinition;

VEK_DECLARE_HANDLE(VEKIKFLCtxItemDefinition);

/// Sets what an external item answers as a VEKIKFLCtxItem (see CreateVEKGuiExternalContextualMenuData).
class QUORLITH_API VEKIKFLCtxItemDefinition : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIKFLCtxItemDefinition);

    /// Two external items with the same name count as one.
    virtual HRESULT SetName(VEKString name) = 0;
    virtual HRESULT SetTitle(VEKUnicodeString title) = 0;
    virtual HRESULT SetIconName(VEKString iconName) = 0;
    /// The notification stays the caller's.
    virtual HRESULT SetNotification(VEKNotification* notification) = 0;
    virtual HRESULT SetSeparatorBefore(VEKBoolean separator) = 0;
    /// The item gives no entry until this is VEKIKFLCtxItem::PushEntry or CheckEntry.
    virtual HRESULT SetItemType(int type) = 0;
    virtual HRESULT SetAvailable(VEKBoolean available) = 0;
};

template <class Class>
class TIE_VEKIKFLCtxItemDefinition final : public VEKTie<VEKIKFLCtxItemDefinition, Class>
{
    HRESULT SetName(VEKString name) override { return this->Target().SetName(std::move(name)); }
    HRESULT SetTitle(VEKUnicodeString title) override { return this->Target().SetTitle(std::move(title)); }
    HRESULT SetIconName(VEKString iconName) override { return this->Target().SetIconName(std::move(iconName)); }
    HRESULT SetNotification(VEKNotification* notification) override
    {
        return this->Target().SetNotification(notification);
    }
    HRESULT SetSeparatorBefore(VEKBoolean separator) override { return this->Target().SetSeparatorBefore(separator); }
    HRESULT SetItemType(int type) override { return this->Target().SetItemType(type); }
    HRESULT SetAvailable(VEKBoolean available) override { return this->Target().SetAvailable(available); }
};
