#pragma once

#include <model/VEKISpecObject.h>
#include <variant>

using VEKAttrValue = std::variant<bool, int, double, VEKUnicodeString, VEKBaseUnknown_var>;

/// Reads and writes a feature's attributes. A single value has the index 0. A list is read from 1, and writing at 0
/// appends. What has no value reads as zero or empty; writing fails for an unknown key or a value of another kind.
class VEK_API VEKISpecAttrAccess : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKISpecAttrAccess, VEKBaseUnknown);

    /// An empty key when the feature has no such attribute.
    virtual VEKAttrKey GetAttrKey(const VEKAttrKey& name) const = 0;
    virtual bool IsValuated(const VEKAttrKey& key) const = 0;
    virtual int GetListSize(const VEKAttrKey& key) const = 0;
    /// Takes the value away, or empties the list.
    virtual HRESULT Unset(const VEKAttrKey& key) = 0;

    virtual const VEKAttrValue* GetValue(const VEKAttrKey& key, int index) const = 0;
    /// An empty object unsets a single value.
    virtual HRESULT SetValue(const VEKAttrKey& key, VEKAttrValue value, int index) = 0;

    bool GetBoolean(const VEKAttrKey& key, int index = 0) const { return Get<bool>(key, index); }
    int GetInteger(const VEKAttrKey& key, int index = 0) const { return Get<int>(key, index); }
    double GetDouble(const VEKAttrKey& key, int index = 0) const { return Get<double>(key, index); }
    VEKUnicodeString GetString(const VEKAttrKey& key, int index = 0) const { return Get<VEKUnicodeString>(key, index); }
    VEKBaseUnknown_var GetObject(const VEKAttrKey& key, int index = 0) const
    {
        return Get<VEKBaseUnknown_var>(key, index);
    }
    VEKISpecObject_var GetSpecObject(const VEKAttrKey& key, int index = 0) const { return GetObject(key, index); }

    /// All the features of a list.
    VEKListValVEKISpecObject_var GetSpecObjects(const VEKAttrKey& key) const
    {
        const int size = GetListSize(key);
        VEKListValVEKISpecObject_var features(size);
        for (int index = 1; index <= size; ++index)
            features.Append(GetSpecObject(key, index));
        return features;
    }

    HRESULT SetBoolean(const VEKAttrKey& key, bool value, int index = 0) { return SetValue(key, value, index); }
    HRESULT SetInteger(const VEKAttrKey& key, int value, int index = 0) { return SetValue(key, value, index); }
    HRESULT SetDouble(const VEKAttrKey& key, double value, int index = 0) { return SetValue(key, value, index); }
    HRESULT SetString(const VEKAttrKey& key, const VEKUnicodeString& value, int index = 0)
    {
        return SetValue(key, value, index);
    }
    HRESULT SetObject(const VEKAttrKey& key, const VEKBaseUnknown_var& value, int index = 0)
    {
        return SetValue(key, value, index);
    }
    HRESULT SetSpecObject(const VEKAttrKey& key, const VEKISpecObject_var& value, int index = 0)
    {
        return SetObject(key, value, index);
    }

private:
    template <class T>
    T Get(const VEKAttrKey& key, int index) const
    {
        const T* value = std::get_if<T>(GetValue(key, index));
        return value ? *value : T();
    }
};

using VEKISpecAttrAccess_var = VEKVar<VEKISpecAttrAccess>;
