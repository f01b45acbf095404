#pragma once

#include <foundation/VEKString.h>

/// What an attribute holds.
enum VEKAttrKind
{
    VEKAttrDouble = 7,
    VEKAttrBoolean = 8,
    VEKAttrObject = 14, ///< Any object. It is only held: a feature stored here is not pointed to.
    VEKAttrString = 18,
    VEKAttrList = 25,
    VEKAttrInteger = 28,
    VEKAttrSpecObject = 29, ///< A pointing to another feature.
    VEKAttrComponent = 30,  ///< A pointing that aggregates: the holder is the feature's father.
};

/// Designates an attribute by its name. An empty key designates none.
class VEKAttrKey
{
public:
    VEKAttrKey() = default;
    VEKAttrKey(const char* name) : _name(name) {}
    VEKAttrKey(VEKUnicodeString name) : _name(std::move(name)) {}

    const VEKUnicodeString& GetName() const { return _name; }
    explicit operator bool() const { return !_name.IsEmpty(); }

private:
    VEKUnicodeString _name;
};

/// The attributes in which features keep their children.
struct VEKKeySetMechMod
{
    /// The members of a part, a tool or a multi-selection.
    static VEKAttrKey GetKeyMechanicalFeature_FtrList() { return "_FtrList"; }

    /// The inputs that any other feature aggregates.
    static VEKAttrKey GetKeyComponent() { return "Component"; }
};
