#pragma once

#include <foundation/VEKDictionary.h>

#include <map>
#include <unordered_map>

/// Everything that the object model knows by name. Private to the foundation.
struct VEKRegistry
{
    struct Creation
    {
        VEKCreationFunction plain = nullptr;
        VEKNamedCreationFunction named = nullptr;
    };

    struct NameHash : std::hash<std::string_view>
    {
        using is_transparent = void;
    };

    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    /// Made on first use and never destroyed: libraries reach it from their file-scope objects, at load and at exit.
    static VEKRegistry& Get()
    {
        static auto* const registry = new VEKRegistry;
        return *registry;
    }

    ByName<std::unique_ptr<VEKLateType>> lateTypes;
    ByName<std::unique_ptr<VEKMetaClass>> metaObjects;
    std::map<GUID, const VEKMetaClass*> identifiers;
    ByName<Creation> components;
    ByName<VEKCommandCreationFunction> commandClasses;
    std::vector<VEKLateType*> typesWithAnswers;
    VEKDictionaryContents contents;
};
