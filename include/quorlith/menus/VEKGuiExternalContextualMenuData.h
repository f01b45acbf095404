#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

class VEKIKFLCtxCategory;
class VEKNotification;

/// A menu item that holds every answer as a plain value, for a library that has no item component of its own. It is
/// read through VEKIKFLCtxItem and written through VEKIKFLCtxItemDefinition, and owns neither category nor
/// notification. Every operation answers S_OK.
class QUORLITH_API VEKGuiExternalContextualMenuData : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(VEKGuiExternalContextualMenuData);

    /// External items are equal when their names are.
    bool IsEqual(const VEKBaseUnknown* other) const override;

    HRESULT SetCategory(VEKIKFLCtxCategory*& category) { return Assign(_category, category); }
    HRESULT GetCategory(VEKIKFLCtxCategory*& oCategory) const { return Assign(oCategory, _category); }
    HRESULT GetName(VEKString& oName) const { return Assign(oName, _name); }
    HRESULT GetTitle(VEKUnicodeString& oTitle) const { return Assign(oTitle, _title); }
    HRESULT GetIconName(VEKString& oIconName) const { return Assign(oIconName, _iconName); }
    HRESULT GetNotification(VEKNotification*& oNotification) const { return Assign(oNotification, _notification); }
    HRESULT GetSeparatorBefore(VEKBoolean& oSeparator) const { return Assign(oSeparator, _separatorBefore); }
    HRESULT GetItemType(int& oType) const { return Assign(oType, _itemType); }

    /// The same whatever the features. The check state is left as it is.
    HRESULT GetAvailability(VEKBoolean& oOffered, std::uint32_t&, const VEKListValVEKISpecObject_var&) const
    {
        return Assign(oOffered, _available);
    }

    HRESULT SetName(VEKString name) { return Assign(_name, std::move(name)); }
    HRESULT SetTitle(VEKUnicodeString title) { return Assign(_title, std::move(title)); }
    HRESULT SetIconName(VEKString iconName) { return Assign(_iconName, std::move(iconName)); }
    HRESULT SetNotification(VEKNotification* notification) { return Assign(_notification, notification); }
    HRESULT SetSeparatorBefore(VEKBoolean separator) { return Assign(_separatorBefore, separator); }
    HRESULT SetItemType(int type) { return Assign(_itemType, type); }
    HRESULT SetAvailable(VEKBoolean available) { return Assign(_available, available); }

private:
    template <class Value>
    static HRESULT Assign(Value& destination, Value value)
    {
        destination = std::move(value);
        return S_OK;
    }

    VEKIKFLCtxCategory* _category = nullptr;
    VEKString _name;
    VEKString _iconName;
    VEKUnicodeString _title;
    VEKNotification* _notification = nullptr;
    int _itemType = 0;
    VEKBoolean _separatorBefore = VEKFalse;
    VEKBoolean _available = VEKTrue;
};
