/*
 * Keeps the declared feature types and works out each one, with all it inherits, when it is first
 * asked for. Declare only stores what it is given, so a parent may follow its children; Find
 * resolves the ancestors recursively and remembers the result.
 */
#include <model/VEKStartUp.h>

#include <deque>
#include <map>

namespace {

struct Registry
{
    std::map<VEKUnicodeString, VEKStartUp> declared;
    std::map<VEKUnicodeString, const VEKStartUp*> resolved;
    std::deque<VEKStartUp> everResolved; // Features point into it.
};

Registry& GetRegistry()
{
    // Never deleted, so that pointers from Find hold until the program ends.
    static auto* const registry = new Registry;
    return *registry;
}

VEKStartUp Inherit(VEKStartUp type, const VEKStartUp& parent)
{
    // The parent's attributes come first and keep their positions: two from the parent are 0 and
    // 1, the type's own start at 2.
    type.attributes.insert(type.attributes.begin(), parent.attributes.begin(), parent.attributes.end());
    if (type.baseName.IsEmpty())
        type.baseName = parent.baseName;
    if (type.icon.IsEmpty())
        type.icon = parent.icon;
    if (!type.build)
        type.build = parent.build;
    if (!type.create)
        type.create = parent.create;
    type.group = type.group || parent.group;
    return type;
}

} // namespace

bool VEKStartUp::Declare(VEKStartUp startUp)
{
    VEKLateType& lateType = VEKLateType::Named(startUp.type.Str());
    if (!startUp.parent.IsEmpty())
        lateType.SetParent(&VEKLateType::Named(startUp.parent.Str()));
    Registry& registry = GetRegistry();
    // Any resolved type may descend from the one declared now, so all are worked out again.
    registry.resolved.clear();
    registry.declared.insert_or_assign(VEKUnicodeString(lateType.GetName()), std::move(startUp));
    return true;
}

const VEKStartUp* VEKStartUp::Find(const VEKUnicodeString& type)
{
    Registry& registry = GetRegistry();
    if (const auto known = registry.resolved.find(type); known != registry.resolved.end())
        return known->second;
    const auto declared = registry.declared.find(type);
    if (declared == registry.declared.end())
        return nullptr;

    VEKStartUp whole = declared->second;
    if (!whole.parent.IsEmpty()) {
        const VEKStartUp* parent = Find(whole.parent);
        // The failure is not remembered: once the ancestor is declared, Find succeeds.
        if (!parent)
            return nullptr;
        whole = Inherit(std::move(whole), *parent);
    }
    // A deque that grows at its end moves no element, so pointers given out before a new
    // declaration stay valid.
    return registry.resolved[type] = &registry.everResolved.emplace_back(std::move(whole));
}

std::vector<VEKUnicodeString> VEKStartUp::ListTypes(const VEKUnicodeString& catalog)
{
    std::vector<VEKUnicodeString> types;
    for (const auto& [type, startUp] : GetRegistry().declared)
        if (!catalog.IsEmpty() && startUp.catalog == catalog)
            types.push_back(type);
    return types;
}
