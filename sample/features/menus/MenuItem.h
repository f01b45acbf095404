#pragma once

#include <commands/VEKNotification.h>
#include <quorlith/menus/VEKIKFLCtxCategory.h>
#include <quorlith/menus/VEKIKFLCtxItem.h>

namespace sample {

/// When an item is offered, by the features that its menu is opened on.
enum class Offered
{
    Always,
    Never,
    ForOneFeature,
    ForFeatures,
    WithoutFeature,
    ForAnInverse,
    WhenCreatable,
};

/// One kind of menu item, or of category when it launches nothing.
struct MenuRow
{
    using MakeNotification = VEKRef<VEKNotification> (*)(const MenuRow& row);

    const char* lateType;
    const char* title;
    MakeNotification launches = nullptr;
    Offered offered = Offered::Always;
    const char* target = nullptr;  ///< The start-up to create, or the header to start.
    bool (*isChecked)() = nullptr; ///< Makes it a check entry.
    const char* icon = nullptr;
    bool separatorBefore = false;
};

/// The item component of a row. It answers the row's late type as its class, which is how menu data tell items apart.
class MenuItem final : public VEKIKFLCtxItem
{
public:
    explicit MenuItem(const MenuRow& row);
    ~MenuItem() override;

    VEKMetaClass* GetMetaObject() const override { return _meta; }

    HRESULT SetCategory(VEKIKFLCtxCategory*& category) override;
    HRESULT GetCategory(VEKIKFLCtxCategory*& oCategory) override;
    HRESULT GetName(VEKString& oName) override;
    HRESULT GetTitle(VEKUnicodeString& oTitle) override;
    HRESULT GetIconName(VEKString& oIconName) override;
    HRESULT GetNotification(VEKNotification*& oNotification) override;
    /// An item that is offered also aims its notification at the features.
    HRESULT GetAvailability(VEKBoolean& oOffered, std::uint32_t& oCheckState,
                            const VEKListValVEKISpecObject_var& features) override;
    HRESULT GetSeparatorBefore(VEKBoolean& oSeparator) override;
    HRESULT GetItemType(int& oType) override;

private:
    VEKNotification* Notification();
    bool IsOfferedFor(const VEKListValVEKISpecObject_var& features);
    bool IsCreatable();
    void AimAt(const VEKListValVEKISpecObject_var& features);

    const MenuRow& _row;
    VEKMetaClass* _meta;
    VEKRef<VEKIKFLCtxCategory> _category;
    VEKRef<VEKNotification> _notification; // Made on first use: most items are only ever compared.
    bool _knownCreatable = false;
};

/// The category component of a row.
class MenuCategory final : public VEKIKFLCtxCategory
{
public:
    explicit MenuCategory(const MenuRow& row);

    VEKMetaClass* GetMetaObject() const override { return _meta; }

    HRESULT GetName(VEKString& oName) override;
    HRESULT GetTitle(VEKUnicodeString& oTitle) override;

private:
    const MenuRow& _row;
    VEKMetaClass* _meta;
};

} // namespace sample
