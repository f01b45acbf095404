#pragma once

#include <foundation/VEKDictionary.h>
#include <model/VEKAttrKey.h>

#include <vector>

class VEKSpecObject;

struct VEKAttrDefinition
{
    VEKUnicodeString name;
    VEKAttrKind kind = VEKAttrInteger; ///< For a list, that of its members.
    bool list = false;
    bool neutral = false; ///< The feature's result does not depend on it.
};

/// A type of feature. What it leaves empty comes from its parent, whose attributes it has too.
///
///     VEK_DECLARE_START_UP({.type = "KFLLine", .parent = "KFLGeom", .baseName = "Line",
///                           .attributes = {{"First", VEKAttrSpecObject}, {"Second", VEKAttrSpecObject}},
///                           .build = &BuildLine});
struct VEK_API VEKStartUp
{
    VEKUnicodeString type;
    VEKUnicodeString parent = {};
    VEKUnicodeString catalog = {};  ///< Not inherited: a type without one is in no catalog.
    VEKUnicodeString baseName = {}; ///< Features are named after it: "Line.1", "Line.2".
    VEKUnicodeString icon = {};
    std::vector<VEKAttrDefinition> attributes = {};

    /// Computes the feature, whose inputs are up to date. It raises the platform's error when it cannot.
    void (*build)(VEKSpecObject& feature) = nullptr;

    /// Makes the object, for a type whose features are of a class derived from VEKSpecObject.
    VEKSpecObject* (*create)() = nullptr;

    /// A group has no result of its own: it is up to date when its members are.
    bool group = false;

    /// Takes the place of an earlier declaration of the type. The parent may be declared later.
    static bool Declare(VEKStartUp startUp);

    /// The type with all that it inherits; null when it or an ancestor is not declared. It lives for good.
    static const VEKStartUp* Find(const VEKUnicodeString& type);

    static std::vector<VEKUnicodeString> ListTypes(const VEKUnicodeString& catalog);
};

/// VEKStartUp::Declare at load time.
#define VEK_DECLARE_START_UP(...)                                                                                      \
    [[maybe_unused]] static const bool VEK_JOIN(startUp, __COUNTER__) = VEKStartUp::Declare(__VA_ARGS__)
