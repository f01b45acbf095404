/*
 * Holds an ordered list of contextual menu items and combines such lists as sets. The constructor
 * makes at most one item with its category; larger menus come from the operators. Difference and
 * intersection rest on FindCounterpart, which compares item and category, and union puts each
 * missing item where FindPlaceFor finds its priority fits. Items are shared objects, so giving an
 * item another category shows in each list that holds it.
 */
#include <quorlith/menus/VEKGuiContextualMenuData.h>

#include <quorlith/menus/VEKGuiExternalContextualMenuData.h>
#include <quorlith/menus/VEKIKFLCtxCategory.h>
#include <quorlith/menus/VEKIKFLCtxComponentPriority.h>
#include <quorlith/menus/VEKIKFLCtxItem.h>
#include <quorlith/menus/VEKIKFLCtxItemDefinition.h>
#include <shape/VEKYekEnvValueManager.h>

#include <optional>

namespace {

constexpr int unordered = VEKIKFLCtxComponentPriority::Unordered;

// Null and the empty string both mean that no late type is given.
bool IsNamed(const char* lateType)
{
    return lateType && *lateType;
}

VEKIKFLCtxCategory* CategoryOf(VEKIKFLCtxItem& item)
{
    // Starts as null, so an item that writes no category counts as having none.
    VEKIKFLCtxCategory* category = nullptr;
    item.GetCategory(category);
    return category;
}

/// The item gets a reference of its own.
void HandCategory(VEKIKFLCtxItem& item, VEKIKFLCtxCategory* category)
{
    VEKIKFLCtxCategory* handed = VEKShare(category).Detach();
    item.SetCategory(handed);
}

bool IsKindOfClassOf(const VEKBaseUnknown& candidate, const VEKBaseUnknown& model)
{
    // The test runs one way: a class derived from the model's class passes, its base class does
    // not.
    return candidate.GetImpl()->IsAKindOf(model.GetImpl()->GetMetaObject());
}

bool IsSameItem(VEKIKFLCtxItem& candidate, VEKIKFLCtxItem& wanted)
{
    // External items all have one class, and differ by their names.
    const VEKBaseUnknown* object = candidate.GetImpl();
    // For an external item the class test below is not enough, so the name has to match first.
    if (object->IsAKindOf(VEKGuiExternalContextualMenuData::MetaObject()) && !object->IsEqual(wanted.GetImpl()))
        return false;
    return IsKindOfClassOf(candidate, wanted);
}

bool IsInSameCategory(VEKIKFLCtxItem& candidate, VEKIKFLCtxItem& wanted)
{
    const VEKIKFLCtxCategory* candidateCategory = CategoryOf(candidate);
    const VEKIKFLCtxCategory* wantedCategory = CategoryOf(wanted);
    // Two items without a category match; one with and one without do not.
    if (!candidateCategory || !wantedCategory)
        return candidateCategory == wantedCategory;
    return IsKindOfClassOf(*candidateCategory, *wantedCategory);
}

/// Items of one kind of category come to share one category object.
void ShareCategory(VEKIKFLCtxItem& added, VEKIKFLCtxItem& present)
{
    VEKIKFLCtxCategory* own = CategoryOf(added);
    VEKIKFLCtxCategory* shared = CategoryOf(present);
    // Nothing to do when a category is missing, when both items already share one, or when the
    // kinds differ.
    if (!own || !shared || own == shared || !IsKindOfClassOf(*own, *shared))
        return;
    // Takes over the reference that the item held. It is released at the end of the scope, after
    // the item has received the shared category.
    const VEKRef<VEKIKFLCtxCategory> former = VEKAdopt(own);
    HandCategory(added, shared);
}

/// None for a component that does not answer the interface.
std::optional<int> PriorityOf(const VEKBaseUnknown* component)
{
    auto* ordered = VEKQuery<VEKIKFLCtxComponentPriority>(component);
    if (!ordered)
        return std::nullopt;
    // Stays unordered if GetPriority fails without writing a number.
    int priority = unordered;
    ordered->GetPriority(priority);
    return priority;
}

/// The numbers that place an entry.
struct Rank
{
    explicit Rank(VEKIKFLCtxItem& item)
        : own(PriorityOf(&item).value_or(unordered)), inCategory(CategoryOf(item) != nullptr),
          ofCategory(PriorityOf(CategoryOf(item)))
    {}

    /// The entry's number in the top-level sequence.
    int Key() const { return inCategory ? ofCategory.value_or(unordered) : own; }

    // Counts inside the category for an item that has one, otherwise in the top-level sequence.
    int own;
    bool inCategory;
    // Empty without a category, and also for a category that does not answer the priority
    // interface.
    std::optional<int> ofCategory;
};

/// Equal numbers never overtake each other, and any number overtakes an unordered entry.
bool Overtakes(int added, int present)
{
    // So 3 overtakes 5 and an unordered entry, 5 does not overtake 5, and an unordered entry
    // overtakes nothing.
    return added != unordered && (present == unordered || added < present);
}

// Tells whether the added entry must stand directly before the present one. Top-level numbers
// decide first, and the items' own numbers count when both belong to categories of the same
// number.
bool GoesBefore(const Rank& added, const Rank& present)
{
    const int key = added.Key();
    if (present.ofCategory) {
        // In a category numbered 24, an added item 3 goes before a present item 6. The inCategory
        // test keeps an item outside any category from comparing its top-level number with an
        // inner one.
        if (added.inCategory && key == *present.ofCategory)
            return Overtakes(added.own, present.own);
        // Against a present item of category 24, an added 23 goes before it and an added 30 goes
        // further down.
        return key != unordered && key < *present.ofCategory;
    }
    // Even an unordered category stands before the unordered items that have none.
    if (added.inCategory && !present.inCategory && present.own == unordered)
        return true;
    return Overtakes(key, present.own);
}

} // namespace

VEKGuiContextualMenuData::VEKGuiContextualMenuData(const char* categoryType, const char* itemType, VEKString iconName,
                                                   VEKUnicodeString startUpName, const VEKUnicodeString& gatingSwitch)
    : _iconName(std::move(iconName)), _startUpName(std::move(startUpName))
{
    // A named switch that is not set leaves the list empty, though the icon and start-up names are
    // already stored.
    if (!gatingSwitch.IsEmpty() && !VEKYekEnvValueManager::IsSurfacicVariableSet(gatingSwitch))
        return;

    VEKIKFLCtxCategory_var category;
    if (IsNamed(categoryType)) {
        category = VEKInstantiateComponent<VEKIKFLCtxCategory>(categoryType);
        // A category that was asked for but cannot be made stops the item too, so it never lands
        // outside its category.
        if (!category)
            return;
    }
    if (!IsNamed(itemType))
        return;
    if (const VEKIKFLCtxItem_var item = VEKInstantiateComponent<VEKIKFLCtxItem>(itemType)) {
        // The category is handed over before the item joins the list. It is null when no category
        // type was given.
        HandCategory(*item, category.Get());
        AddCtxComponent(item.Get(), atEnd);
    }
}

VEKGuiContextualMenuData CreateVEKGuiExternalContextualMenuData(VEKIKFLCtxItemDefinition*& oDefinition)
{
    VEKGuiContextualMenuData data(nullptr, VEKGuiExternalContextualMenuData::ClassName());
    // oDefinition is written only when the item could be made. It then carries a reference of its
    // own, which the caller has to release, and it leads to the same item that the returned data
    // holds.
    if (data)
        oDefinition = VEKShare(VEKQuery<VEKIKFLCtxItemDefinition>(data._items[1].Get())).Detach();
    return data;
}

// Returns a copy, so a change made to the result does not reach this object.
VEKGuiContextualMenuData VEKGuiContextualMenuData::operator=(const VEKGuiContextualMenuData& other)
{
    _items = other._items;
    _iconName = other._iconName;
    _startUpName = other._startUpName;
    return *this;
}

VEKBoolean VEKGuiContextualMenuData::operator==(const VEKGuiContextualMenuData& other) const
{
    // The category is left out here, unlike in FindCounterpart, and the order of the entries does
    // not count either.
    const auto isMatchedHere = [this](const VEKIKFLCtxItem_var& wanted) {
        return std::ranges::any_of(_items, [&](const VEKIKFLCtxItem_var& item) { return IsSameItem(*item, *wanted); });
    };
    return _items.Size() == other._items.Size() && std::ranges::all_of(other._items, isMatchedHere);
}

VEKBoolean VEKGuiContextualMenuData::operator!=(const VEKGuiContextualMenuData& other) const
{
    return !operator==(other);
}

VEKGuiContextualMenuData VEKGuiContextualMenuData::operator-(const VEKGuiContextualMenuData& other) const
{
    VEKGuiContextualMenuData result = *this;
    // The search runs on the shrinking result, so an entry already removed is not matched again.
    // An item without a counterpart gives null, which RemoveCtxComponent ignores.
    for (const VEKIKFLCtxItem_var& item : other._items)
        result.RemoveCtxComponent(result.FindCounterpart(*item));
    return result;
}

VEKGuiContextualMenuData VEKGuiContextualMenuData::operator&(const VEKGuiContextualMenuData& other) const
{
    VEKGuiContextualMenuData result;
    // The entries are this object's own, but they come in the order of the other list. The result
    // does not take over the icon and start-up names.
    for (const VEKIKFLCtxItem_var& item : other._items)
        result.AddCtxComponent(FindCounterpart(*item), atEnd);
    return result;
}

VEKGuiContextualMenuData VEKGuiContextualMenuData::operator|(const VEKGuiContextualMenuData& other) const
{
    VEKGuiContextualMenuData result = *this;
    // With A, C here and B, C there, the common part is C, so only B is left to place.
    const VEKGuiContextualMenuData missing = other - (*this & other);
    // Each place is looked up in the growing result, so a missing item is also ranked against
    // those added before it.
    for (const VEKIKFLCtxItem_var& item : missing._items)
        result.AddCtxComponent(item.Get(), result.FindPlaceFor(*item));
    return result;
}

void VEKGuiContextualMenuData::GetListOfCtxItemComponents(VEKListPtrVEKBaseUnknown& oItems) const
{
    // Replaces what the caller had in the list. The pointers are plain and rely on the items being
    // held elsewhere, as _items does.
    oItems = VEKListPtrVEKBaseUnknown(_items.Size());
    for (const VEKIKFLCtxItem_var& item : _items)
        oItems.Append(item.Get());
}

void VEKGuiContextualMenuData::AddCtxComponent(VEKIKFLCtxItem* item, int position)
{
    // Positions count from 1, so with three entries atEnd becomes 4. A null item is ignored, which
    // operator& relies on.
    if (item)
        _items.InsertAt(position == atEnd ? _items.Size() + 1 : position, item);
}

void VEKGuiContextualMenuData::RemoveCtxComponent(VEKIKFLCtxItem* item)
{
    if (item)
        _items.RemoveValue(item);
}

/// The first entry that is the same item in the same category, or null.
VEKIKFLCtxItem* VEKGuiContextualMenuData::FindCounterpart(VEKIKFLCtxItem& wanted) const
{
    for (const VEKIKFLCtxItem_var& item : _items)
        if (IsSameItem(*item, wanted) && IsInSameCategory(*item, wanted))
            return item.Get();
    return nullptr;
}

// Finds the first entry that the added item goes before. With entries 3, category 24 and an
// unordered one, an added 30 passes the first two and gets position 3.
int VEKGuiContextualMenuData::FindPlaceFor(VEKIKFLCtxItem& added) const
{
    // Read once before the loop, so a category shared on the way does not change the numbers.
    const Rank rank(added);
    for (int position = 1; position <= _items.Size(); ++position) {
        VEKIKFLCtxItem& present = *_items[position];
        // Done before the comparison, so that even the entry that the item will stand in front of
        // can give it its category.
        ShareCategory(added, present);
        if (GoesBefore(rank, Rank(present)))
            return position;
    }
    return atEnd;
}
