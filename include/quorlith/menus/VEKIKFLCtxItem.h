#pragma once

#include <foundation/VEKDictionary.h>
#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

class VEKIKFLCtxCategory;
class VEKNotification;

extern "C" QUORLITH_API const IID IID_VEKIKFLCtxItem;

VEK_DECLARE_HANDLE(VEKIKFLCtxItem);

/// One entry of a contextual menu, as a component made by name. A failure means that the item has no answer.
///
/// Menu data tell items apart by their class, so each kind of item must answer a class name of its own.
class QUORLITH_API VEKIKFLCtxItem : public VEKBaseUnknown
{
    VEK_DECLARE_INTERFACE(VEKIKFLCtxItem);

    /// The answers of GetItemType that give an entry.
    static constexpr int PushEntry = 1;
    static constexpr int CheckEntry = 2;

    /// The item takes over one reference on the category. The caller has already released the former one.
    virtual HRESULT SetCategory(VEKIKFLCtxCategory*& category) = 0;
    /// Borrowed; may be null.
    virtual HRESULT GetCategory(VEKIKFLCtxCategory*& oCategory) = 0;

    /// The dialog name of the entry.
    virtual HRESULT GetName(VEKString& oName) = 0;
    virtual HRESULT GetTitle(VEKUnicodeString& oTitle) = 0;
    virtual HRESULT GetIconName(VEKString& oIconName) = 0;

    /// What choosing the entry launches. It stays the item's.
    virtual HRESULT GetNotification(VEKNotification*& oNotification) = 0;

    /// Whether the entry is offered in a menu opened on these features and, for a check entry, the state to show.
    virtual HRESULT GetAvailability(VEKBoolean& oOffered, std::uint32_t& oCheckState,
                                    const VEKListValVEKISpecObject_var& features) = 0;
    virtual HRESULT GetSeparatorBefore(VEKBoolean& oSeparator) = 0;
    virtual HRESULT GetItemType(int& oType) = 0;
};

template <class Class>
class TIE_VEKIKFLCtxItem final : public VEKTie<VEKIKFLCtxItem, Class>
{
    HRESULT SetCategory(VEKIKFLCtxCategory*& category) override { return this->Target().SetCategory(category); }
    HRESULT GetCategory(VEKIKFLCtxCategory*& oCategory) override { return this->Target().GetCategory(oCategory); }
    HRESULT GetName(VEKString& oName) override { return this->Target().GetName(oName); }
    HRESULT GetTitle(VEKUnicodeString& oTitle) override { return this->Target().GetTitle(oTitle); }
    HRESULT GetIconName(VEKString& oIconName) override { return this->Target().GetIconName(oIconName); }
    HRESULT GetNotification(VEKNotification*& oNotification) override
    {
        return this->Target().GetNotification(oNotification);
    }
    HRESULT GetAvailability(VEKBoolean& oOffered, std::uint32_t& oCheckState,
                            const VEKListValVEKISpecObject_var& features) override
    {
        return this->Target().GetAvailability(oOffered, oCheckState, features);
    }
    HRESULT GetSeparatorBefore(VEKBoolean& oSeparator) override
    {
        return this->Target().GetSeparatorBefore(oSeparator);
    }
    HRESULT GetItemType(int& oType) override { return this->Target().GetItemType(oType); }
};
