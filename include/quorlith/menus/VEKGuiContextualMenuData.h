#pragma once

#include <foundation/VEKList.h>
#include <quorlith/Export.h>

VEK_DECLARE_HANDLE(VEKIKFLCtxItem);
class VEKIKFLCtxItemDefinition;

class VEKGuiContextualMenuData;

/// A data whose one entry is a new external item, to be filled in through `oDefinition`, which the caller releases.
/// When the item cannot be made, the data is empty and the pointer is not written.
QUORLITH_API VEKGuiContextualMenuData CreateVEKGuiExternalContextualMenuData(VEKIKFLCtxItemDefinition*& oDefinition);

/// Names the entries of a contextual menu: item components in menu order. A data is built one item at a time and
/// combined with the set operators. Copies and results share the components.
class QUORLITH_API VEKGuiContextualMenuData
{
public:
    VEKGuiContextualMenuData() = default;

    /// A data of one item; the category may be null. It is empty, with its names set, when a component cannot be made
    /// or when `gatingSwitch` names a switch that is not set.
    explicit VEKGuiContextualMenuData(const char* categoryType, const char* itemType = nullptr, VEKString iconName = {},
                                      VEKUnicodeString startUpName = {}, const VEKUnicodeString& gatingSwitch = {});

    VEKGuiContextualMenuData(const VEKGuiContextualMenuData&) = default;
    VEKGuiContextualMenuData(VEKGuiContextualMenuData&&) = default;
    VEKGuiContextualMenuData operator=(const VEKGuiContextualMenuData& other);

    /// As many entries, and each of the other's is matched here. It ignores categories and is not symmetric.
    VEKBoolean operator==(const VEKGuiContextualMenuData& other) const;
    VEKBoolean operator!=(const VEKGuiContextualMenuData& other) const;
    operator VEKBoolean() const { return !_items.IsEmpty(); }

    VEKGuiContextualMenuData operator-(const VEKGuiContextualMenuData& other) const;

    /// The entries of this data, in the order of the other. The result has no names.
    VEKGuiContextualMenuData operator&(const VEKGuiContextualMenuData& other) const;

    /// This data's entries never move; the other's new ones are placed among them by priority. An added item may give
    /// up its category for the like one of an entry that is already there.
    VEKGuiContextualMenuData operator|(const VEKGuiContextualMenuData& other) const;

    VEKString GetIconName() const { return _iconName; }
    VEKUnicodeString GetStartUpName() const { return _startUpName; }

    /// Each pointer is a VEKIKFLCtxItem, borrowed from this data.
    void GetListOfCtxItemComponents(VEKListPtrVEKBaseUnknown& oItems) const;

private:
    friend VEKGuiContextualMenuData CreateVEKGuiExternalContextualMenuData(VEKIKFLCtxItemDefinition*&);

    static constexpr int atEnd = 0;

    void AddCtxComponent(VEKIKFLCtxItem* item, int position);
    void RemoveCtxComponent(VEKIKFLCtxItem* item);
    VEKIKFLCtxItem* FindCounterpart(VEKIKFLCtxItem& wanted) const;
    int FindPlaceFor(VEKIKFLCtxItem& added) const;

    VEKList<VEKIKFLCtxItem_var> _items;
    VEKString _iconName;
    VEKUnicodeString _startUpName;
};
