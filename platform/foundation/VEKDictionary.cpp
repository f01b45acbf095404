#include <foundation/VEKDictionary.h>

#include <foundation/Registry.h>

namespace {

bool MeansNoLateType(std::string_view name)
{
    return name == "VEKNull" || name == "VEKnull" || name == "VekNull";
}

bool RegisterCreation(const char* name, VEKRegistry::Creation creation)
{
    VEKRegistry& registry = VEKRegistry::Get();
    const bool isNew = registry.components.insert_or_assign(name, creation).second;
    if (isNew)
        registry.contents.components.emplace_back(name);
    return isNew;
}

VEKRef<VEKBaseUnknown> MakeComponent(const char* name)
{
    const auto& components = VEKRegistry::Get().components;
    const auto found = components.find(std::string_view(name ? name : ""));
    if (found == components.end())
        return nullptr;
    const VEKRegistry::Creation& creation = found->second;
    return VEKAdopt(creation.plain ? creation.plain() : creation.named(name));
}

} // namespace

void VEKAddDictionaryRow(std::string_view lateType, const VEKDictionaryRow& row)
{
    VEKRegistry::Get().contents.rows.push_back(&VEKLateType::Named(lateType).AddRow(row));
}

VEKFillDictionary::VEKFillDictionary(const VEKMetaClass* implementation, const VEKMetaClass* interface,
                                     VEKFacetFunction create)
{
    const char* lateType = implementation->GetLateTypeName();
    VEKAddDictionaryRow(MeansNoLateType(lateType) ? implementation->IsA() : lateType,
                        {implementation, interface, create});
}

VEKFillDictionary::VEKFillDictionary(const char* className, VEKCommandCreationFunction create)
{
    VEKRegistry& registry = VEKRegistry::Get();
    if (registry.commandClasses.insert_or_assign(className, create).second)
        registry.contents.commandClasses.emplace_back(className);
}

bool VEKFillDictionary::RegisterFunctionCreation(const char* name, VEKCreationFunction create)
{
    return RegisterCreation(name, {.plain = create});
}

bool VEKFillDictionary::RegisterFunctionCreation(const char* name, VEKNamedCreationFunction create)
{
    return RegisterCreation(name, {.named = create});
}

const VEKDictionaryContents& VEKGetDictionaryContents()
{
    return VEKRegistry::Get().contents;
}

const VEKMetaClass* VEKFindMetaObject(std::string_view name)
{
    const auto& metaObjects = VEKRegistry::Get().metaObjects;
    const auto found = metaObjects.find(name);
    return found == metaObjects.end() ? nullptr : found->second.get();
}

const VEKMetaClass* VEKFindMetaObject(const GUID& id)
{
    const auto& identifiers = VEKRegistry::Get().identifiers;
    const auto found = identifiers.find(id);
    return found == identifiers.end() ? nullptr : found->second;
}

HRESULT VEKInstantiateComponent(const char* name, const IID& id, void** oInterface)
{
    if (!oInterface)
        return E_INVALIDARG;
    *oInterface = nullptr;
    const VEKRef<VEKBaseUnknown> component = MakeComponent(name);
    return component ? component->QueryInterface(id, oInterface) : E_FAIL;
}

VEKBaseUnknown* VEKCreateExternalObject(const char* className, const char* /*baseClassName*/, const char* /*loadName*/,
                                        void* argument)
{
    const auto& classes = VEKRegistry::Get().commandClasses;
    const auto found = classes.find(std::string_view(className ? className : ""));
    return found == classes.end() ? nullptr : found->second(argument);
}
