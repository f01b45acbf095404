#include <foundation/VEKMetaClass.h>

#include <foundation/Registry.h>

#include <array>
#include <bit>

namespace {

/// The same in every process, so that an identifier derived from a name may be stored.
GUID IdentifierFromName(std::string_view name)
{
    constexpr std::uint64_t fnvPrime = 0x100000001B3;
    std::array<std::uint64_t, 2> halves = {0xCBF29CE484222325, 0x84222325CBF29CE4};
    for (std::uint64_t& half : halves)
        for (const char letter : name)
            half = (half ^ static_cast<unsigned char>(letter)) * fnvPrime;
    return std::bit_cast<GUID>(halves);
}

VEKMetaClass* Retrieve(const GUID& id, const char* name, VEKMetaKind kind, const VEKMetaClass* parent,
                       const char* lateType, const char* framework, std::size_t instanceSize)
{
    VEKRegistry& registry = VEKRegistry::Get();
    std::unique_ptr<VEKMetaClass>& meta = registry.metaObjects[name];
    if (!meta) {
        meta = std::make_unique<VEKMetaClass>(id, name, kind, parent, lateType, framework, instanceSize);
        registry.identifiers[id] = meta.get();
        registry.contents.metaObjects.push_back(meta.get());
    }
    return meta.get();
}

} // namespace

VEKMetaClass::VEKMetaClass(const GUID& id, const char* name, VEKMetaKind kind, const VEKMetaClass* parent,
                           const char* lateType, const char* framework, std::size_t instanceSize)
    : _id(id), _name(name), _kind(kind), _parent(parent), _lateTypeName(lateType), _framework(framework),
      _instanceSize(instanceSize), _ownType(VEKLateType::Named(name)),
      _index(VEKRegistry::Get().contents.metaObjects.size())
{}

bool VEKMetaClass::IsAKindOf(const char* className) const
{
    return className && (_name == className || (_parent && _parent->IsAKindOf(className)));
}

bool VEKMetaClass::IsAKindOf(const VEKMetaClass* other) const
{
    return this == other || (_parent && _parent->IsAKindOf(other));
}

VEKMetaClass* fct_RetrieveMetaObject(const char* name, VEKMetaKind kind, const VEKMetaClass* parent,
                                     const char* lateType, const char* framework, std::size_t instanceSize)
{
    return Retrieve(IdentifierFromName(name), name, kind, parent, lateType, framework, instanceSize);
}

VEKMetaClass* fct_RetrieveInterfaceMetaObject(const IID& id, const char* name, const VEKMetaClass* parent,
                                              const char* framework)
{
    return Retrieve(id, name, VEKMetaKind::Interface, parent, "VEKNull", framework, 0);
}
