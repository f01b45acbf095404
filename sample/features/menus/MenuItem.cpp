/*
 * Menu entries and categories that take their name, title and behaviour from a table row. The row
 * also decides when an entry is offered and makes the notification it sends. That notification is
 * created on first need and kept, so the one aimed at the selected features in GetAvailability is
 * the one GetNotification hands out.
 */
#include "MenuItem.h"

#include <commands/VEKTransaction.h>
#include <model/VEKStartUp.h>
#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <shape/VEKIKFLInverseLocal.h>
#include <shape/VEKKvoBRepServices.h>
#include <widgets/VEKDlgConstants.h>

namespace sample {
namespace {

// The meta class is looked up by the type name in the row, so objects of one C++ class can answer
// to different type names.
template <class Component>
VEKMetaClass* MetaObjectOf(const MenuRow& row)
{
    return fct_RetrieveMetaObject(row.lateType, VEKMetaKind::Component, Component::MetaObject(), "VEKNull",
                                  VEK_FRAMEWORK, sizeof(Component));
}

template <class Result, class Value>
HRESULT Answer(Result& oResult, Value value)
{
    oResult = value;
    return S_OK;
}

// An inverse is recognised in either of two ways: by its interface, or by the inverse mode of its
// boundary representation.
bool IsAnInverse(const VEKISpecObject_var& feature)
{
    return VEKIKFLInverseLocal_var(feature) ||
           VEKKvoBRepServices::GetFeatureBrepInverseMode(feature) == VEKKvoBRepServices::Inverted;
}

} // namespace

MenuItem::MenuItem(const MenuRow& row) : _row(row), _meta(MetaObjectOf<MenuItem>(row)) {}

MenuItem::~MenuItem()
{
    // A receiver may drop the item while the notification is still on its way up.
    if (_notification)
        VEKCleaner::DeleteOnTransactionEnd(std::move(_notification));
}

// Detach forgets the former category without releasing it; a plain assignment would release a
// reference that is already gone. VEKAdopt then takes over the reference that comes with the new
// one.
HRESULT MenuItem::SetCategory(VEKIKFLCtxCategory*& category)
{
    // The caller has given back the reference on the former one.
    static_cast<void>(_category.Detach());
    return Answer(_category, VEKAdopt(category));
}

HRESULT MenuItem::GetCategory(VEKIKFLCtxCategory*& oCategory)
{
    return Answer(oCategory, _category.Get());
}

HRESULT MenuItem::GetName(VEKString& oName)
{
    return Answer(oName, _row.lateType);
}

HRESULT MenuItem::GetTitle(VEKUnicodeString& oTitle)
{
    return Answer(oTitle, _row.title);
}

HRESULT MenuItem::GetIconName(VEKString& oIconName)
{
    // Without an icon the call fails and leaves the output as it was.
    return _row.icon ? Answer(oIconName, _row.icon) : E_FAIL;
}

HRESULT MenuItem::GetNotification(VEKNotification*& oNotification)
{
    return Answer(oNotification, Notification());
}

HRESULT MenuItem::GetAvailability(VEKBoolean& oOffered, std::uint32_t& oCheckState,
                                  const VEKListValVEKISpecObject_var& features)
{
    oOffered = IsOfferedFor(features);
    // An entry that is not offered is not aimed, and with no features the former aim stays.
    if (oOffered && !features.IsEmpty())
        AimAt(features);
    // The check state is written only for rows that have a check function; the others leave the
    // caller's value alone.
    if (_row.isChecked)
        oCheckState = VEKDlgCheckedIf(_row.isChecked());
    return S_OK;
}

HRESULT MenuItem::GetSeparatorBefore(VEKBoolean& oSeparator)
{
    return Answer(oSeparator, _row.separatorBefore);
}

HRESULT MenuItem::GetItemType(int& oType)
{
    return Answer(oType, _row.isChecked ? CheckEntry : PushEntry);
}

VEKNotification* MenuItem::Notification()
{
    if (!_notification)
        _notification = _row.launches(_row);
    return _notification.Get();
}

bool MenuItem::IsOfferedFor(const VEKListValVEKISpecObject_var& features)
{
    // The size is tested before the first entry, number 1, is read. ForOneFeature also refuses a
    // single entry that is null.
    switch (_row.offered) {
    case Offered::Always: return true;
    case Offered::ForOneFeature: return features.Size() == 1 && features[1];
    case Offered::ForFeatures: return !features.IsEmpty();
    case Offered::WithoutFeature: return features.IsEmpty();
    case Offered::ForAnInverse: return features.Size() == 1 && IsAnInverse(features[1]);
    case Offered::WhenCreatable: return IsCreatable();
    case Offered::Never: break;
    }
    return false;
}

/// The look-up walks the catalogs, and a type never loses its command: it is only made until it succeeds.
bool MenuItem::IsCreatable()
{
    // Only success is remembered: after a failure the next call looks again. A type that Find does
    // not know is not asked for its command.
    if (!_knownCreatable && VEKStartUp::Find(_row.target))
        _knownCreatable = static_cast<bool>(GetVEKIKFLRunCommandInterface(VEKUnicodeString(_row.target), nullptr));
    return _knownCreatable;
}

// Needs at least one feature, which GetAvailability checks. A display notification takes the whole
// list, while a request takes the first feature and only in edit mode. A query that does not match
// the notification gives null and is skipped.
void MenuItem::AimAt(const VEKListValVEKISpecObject_var& features)
{
    if (auto* display = VEKQuery<VEKGuiCommandStackDefaultVisuNotification>(Notification()))
        display->SetListOfFeatures(features);
    const auto* request = VEKQuery<VEKGuiCommandStackNotification>(Notification());
    if (request && request->GetInfo()->GetCreationMode() == VEKGuiCommandStackInfo::Edit)
        request->GetInfo()->SetFeature(features[1]);
}

MenuCategory::MenuCategory(const MenuRow& row) : _row(row), _meta(MetaObjectOf<MenuCategory>(row)) {}

HRESULT MenuCategory::GetName(VEKString& oName)
{
    return Answer(oName, _row.lateType);
}

HRESULT MenuCategory::GetTitle(VEKUnicodeString& oTitle)
{
    return Answer(oTitle, _row.title);
}

} // namespace sample
