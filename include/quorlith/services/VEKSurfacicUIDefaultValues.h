#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

/// The default values that a part keeps, as attributes of its default-values bag. Copies share the bag.
///
/// A getter answers E_FAIL, and writes nothing, when there is no part or no value of that name and kind. A setter
/// creates the attribute it needs; without a part it does nothing.
class QUORLITH_API VEKSurfacicUIDefaultValues : public VEKBaseUnknown
{
public:
    /// On the part that holds the feature or, without one, on the part that is current now.
    explicit VEKSurfacicUIDefaultValues(VEKISpecObject_var feature = nullptr);

    HRESULT GetDefaultBooleanValue(const VEKUnicodeString& name, VEKBoolean& oValue) const;
    HRESULT GetDefaultDoubleValue(const VEKUnicodeString& name, double& oValue) const;
    HRESULT GetDefaultValue(const VEKUnicodeString& name, int& oValue) const;

    /// The caller's array must have room for the whole list.
    HRESULT GetDefaultValue(const VEKUnicodeString& name, int* oValues) const;
    HRESULT GetDefaultValue(const VEKUnicodeString& name, double* oValues) const;

    /// The array is new, also when it is empty, and the caller ends it with `delete[]`.
    HRESULT GetDefaultStringValues(const VEKUnicodeString& name, VEKUnicodeString** oValues, int& oCount) const;

    void GetDefaultValuesBag(VEKISpecObject_var& oBag) const { oBag = _bag; }

    void SetDefaultBooleanValue(const VEKUnicodeString& name, VEKBoolean value);
    void SetDefaultDoubleValue(const VEKUnicodeString& name, double value);
    void SetDefaultValue(const VEKUnicodeString& name, int value);
    void SetDefaultValue(const VEKUnicodeString& name, const int* values, int count);
    void SetDefaultValue(const VEKUnicodeString& name, const double* values, int count);
    void SetDefaultStringValues(const VEKUnicodeString& name, const VEKUnicodeString* values, int count);

    // The options of the quick-edit mode, which are 0 until they are set.
    int GetHideOtherElemMode() const { return GetOption("QuickEditHideOtherElemMode"); }
    void SetHideOtherElemMode(int value) { SetDefaultValue("QuickEditHideOtherElemMode", value); }
    int GetRetainViewAfterOK() const { return GetOption("QuickEditRetainViewAfterOK"); }
    void SetRetainViewAfterOK(int value) { SetDefaultValue("QuickEditRetainViewAfterOK", value); }
    int GetShowChildrenMode() const { return GetOption("QuickEditShowChildrenMode"); }
    void SetShowChildrenMode(int value) { SetDefaultValue("QuickEditShowChildrenMode", value); }
    int GetShowCurrentMode() const { return GetOption("QuickEditShowCurrentMode"); }
    void SetShowCurrentMode(int value) { SetDefaultValue("QuickEditShowCurrentMode", value); }
    int GetShowParentMode() const { return GetOption("QuickEditShowParentMode"); }
    void SetShowParentMode(int value) { SetDefaultValue("QuickEditShowParentMode", value); }

    /// Whether a new axis system becomes the current one. Until it is set, 1 unless the modelling standard says no.
    VEKBoolean GetCurrentCheckButtonStatus() const;
    void SetCurrentCheckButtonStatus(VEKBoolean status);

private:
    int GetOption(const VEKUnicodeString& name) const;

    VEKISpecObject_var _bag;
};
