#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKLateType.h>

/// Makes a component, which has one reference.
using VEKCreationFunction = VEKBaseUnknown* (*)();

/// The same for a family of components made from one table; it receives the name that was asked for.
using VEKNamedCreationFunction = VEKBaseUnknown* (*)(const char* name);

/// Makes a command from the argument of its header.
using VEKCommandCreationFunction = VEKBaseUnknown* (*)(void* argument);

/// One load-time registration: constructing the object is the registration, and nothing is ever taken back.
class VEK_API VEKFillDictionary
{
public:
    /// A row, keyed by the class's name for a component and by its late type for an extension.
    VEKFillDictionary(const VEKMetaClass* implementation, const VEKMetaClass* interface, VEKFacetFunction create);

    /// A command class, for VEKCreateExternalObject.
    VEKFillDictionary(const char* className, VEKCommandCreationFunction create);

    /// A component, for VEKInstantiateComponent. Answers whether the name was new.
    static bool RegisterFunctionCreation(const char* name, VEKCreationFunction create);
    static bool RegisterFunctionCreation(const char* name, VEKNamedCreationFunction create);
};

/// What has been registered so far, in order, for those who check a library's load.
struct VEKDictionaryContents
{
    std::vector<const VEKDictionaryRow*> rows;
    std::vector<const VEKMetaClass*> metaObjects;
    std::vector<std::string> components;
    std::vector<std::string> commandClasses;
};

VEK_API const VEKDictionaryContents& VEKGetDictionaryContents();

/// Null for a name or an identifier whose meta-object nobody has asked for yet.
VEK_API const VEKMetaClass* VEKFindMetaObject(std::string_view name);
VEK_API const VEKMetaClass* VEKFindMetaObject(const GUID& id);

/// Makes the component of that name and asks it for an interface. On failure null is written and nothing is left.
VEK_API HRESULT VEKInstantiateComponent(const char* name, const IID& id, void** oInterface);

/// The same as a handle, which is empty on failure.
template <class Interface>
VEKVar<Interface> VEKInstantiateComponent(const char* name)
{
    void* made = nullptr;
    VEKInstantiateComponent(name, Interface::ClassId(), &made);
    return VEKAdopt(static_cast<Interface*>(made));
}

/// The same for an access function, which writes the interface on success only.
template <class Interface>
HRESULT VEKInstantiateComponent(const char* name, Interface** oInterface)
{
    if (!oInterface)
        return E_INVALIDARG;
    void* made = nullptr;
    const HRESULT result = VEKInstantiateComponent(name, Interface::ClassId(), &made);
    if (SUCCEEDED(result))
        *oInterface = static_cast<Interface*>(made);
    return result;
}

/// The same for a component known by its class identifier, which exists once its meta-object does.
template <class Interface>
VEKVar<Interface> VEKCreateInstance(const CLSID& classId)
{
    const VEKMetaClass* meta = VEKFindMetaObject(classId);
    return meta ? VEKInstantiateComponent<Interface>(meta->IsA()) : nullptr;
}

/// Makes the command of that class; null when no loaded library has registered it. The command owns itself.
VEK_API VEKBaseUnknown* VEKCreateExternalObject(const char* className, const char* baseClassName, const char* loadName,
                                                void* argument);

/// The base of a TIE, which forwards an interface to a class that does not derive from it. Beside the interface:
///
///     template <class Class>
///     class TIE_VEKIAlias final : public VEKTie<VEKIAlias, Class>
///     {
///         VEKUnicodeString GetAlias() override { return this->Target().GetAlias(); }
///     };
template <class Interface, class Class>
class VEKTie : public Interface
{
public:
    void Bind(Class& target, VEKMetaClass& meta)
    {
        _target = &target;
        _meta = &meta;
    }
    VEKMetaClass* GetMetaObject() const override { return _meta; }

protected:
    Class& Target() const { return *_target; }

private:
    Class* _target = nullptr;
    VEKMetaClass* _meta = nullptr;
};

/// The base of an extension that derives from its interface, for VEK_EXTEND. One that only some objects of the type
/// answer adds `static bool Offers(Object&)`, which is asked at every query. Impl is not usable in a constructor.
template <class Interface, class Object = VEKBaseUnknown>
class VEKExtension : public Interface
{
public:
    using ExtendedInterface = Interface;
    using ExtendedObject = Object;

protected:
    Object& Impl() const { return static_cast<Object&>(*this->GetImpl()); }
};

/// The instance of a class that serves an object: the object itself for a component, else its one extension.
template <class Class>
Class* ToCreateBOA(VEKBaseUnknown* object)
{
    if (!object)
        return nullptr;
    const VEKMetaClass* meta = Class::MetaObject();
    if (meta->GetKind() == VEKMetaKind::Component)
        return dynamic_cast<Class*>(object->GetImpl());
    if (VEKBaseUnknown* known = object->FindFacet(meta))
        return static_cast<Class*>(known);
    if constexpr (std::is_default_constructible_v<Class>)
        return static_cast<Class*>(object->AdoptFacet(meta, new Class));
    return nullptr;
}

/// The TIE that the object already carries, or a new one.
template <class Tie, class Interface, class Class>
VEKBaseUnknown* Tie_Link(VEKBaseUnknown* object, const char* name, VEKMetaKind kind)
{
    static VEKMetaClass* const meta = fct_RetrieveMetaObject(name, kind, Interface::MetaObject(), "VEKNull",
                                                             Class::MetaObject()->GetFWname(), sizeof(Tie));
    Class* target = ToCreateBOA<Class>(object);
    if (!target)
        return nullptr;
    if (VEKBaseUnknown* known = object->FindFacet(meta))
        return known;
    Tie* tie = new Tie;
    if (tie)
        tie->Bind(*target, *meta);
    return object->AdoptFacet(meta, tie);
}

VEK_API void VEKAddDictionaryRow(std::string_view lateType, const VEKDictionaryRow& row);

/// Gives the objects of a late type (or of the class of that name) the interface of a VEKExtension.
template <class Extension>
bool VEKExtend(std::string_view lateType)
{
    using Object = typename Extension::ExtendedObject;
    VEKDictionaryRow row;
    row.interface = Extension::ExtendedInterface::MetaObject();
    row.implementation = row.interface;
    row.create = [](VEKBaseUnknown* object) {
        return dynamic_cast<Object*>(object) ? object->AdoptFacet(nullptr, new Extension) : nullptr;
    };
    if constexpr (requires(Object & object) { Extension::Offers(object); })
        row.condition = [](VEKBaseUnknown* object) -> bool {
            auto* extended = dynamic_cast<Object*>(object);
            return extended && Extension::Offers(*extended);
        };
    VEKAddDictionaryRow(lateType, row);
    return true;
}

#define VEK_JOIN_EXPANDED(a, b) a##b
#define VEK_JOIN(a, b) VEK_JOIN_EXPANDED(a, b)

/// VEKExtend at load time.
#define VEK_EXTEND(Extension, lateType)                                                                                \
    [[maybe_unused]] static const bool VEK_JOIN(extension, __COUNTER__) = VEKExtend<Extension>(lateType)

#define VEK_REGISTER_TIE_OF_KIND(Interface, Class, kind)                                                               \
    VEK_PLAIN_EXPORT VEKBaseUnknown* CreateTIE##Interface##Class(VEKBaseUnknown* object)                               \
    {                                                                                                                  \
        return Tie_Link<TIE_##Interface<Class>, Interface, Class>(object, "TIE" #Interface #Class, kind);              \
    }                                                                                                                  \
    static const VEKFillDictionary rowOf##Interface##Class(Class::MetaObject(), Interface::MetaObject(),               \
                                                           &CreateTIE##Interface##Class)

/// Each exports a creation function (CreateTIE or CreateBOA, the interface, the class) and enters its row.
#define VEK_REGISTER_TIE(Interface, Class) VEK_REGISTER_TIE_OF_KIND(Interface, Class, VEKMetaKind::Tie)
#define VEK_REGISTER_CHAINED_TIE(Interface, Class) VEK_REGISTER_TIE_OF_KIND(Interface, Class, VEKMetaKind::ChainedTie)
#define VEK_REGISTER_BOA(Interface, Class)                                                                             \
    VEK_PLAIN_EXPORT VEKBaseUnknown* CreateBOA##Interface##Class(VEKBaseUnknown* object)                               \
    {                                                                                                                  \
        return static_cast<Interface*>(ToCreateBOA<Class>(object));                                                    \
    }                                                                                                                  \
    static const VEKFillDictionary rowOf##Interface##Class(Class::MetaObject(), Interface::MetaObject(),               \
                                                           &CreateBOA##Interface##Class)

template <class Class>
VEKBaseUnknown* VEKCreateInstance()
{
    return new Class;
}

/// Lets VEKInstantiateComponent make the class by its name.
#define VEK_REGISTER_COMPONENT(Class)                                                                                  \
    [[maybe_unused]] static const bool creationOf##Class =                                                             \
        VEKFillDictionary::RegisterFunctionCreation(#Class, &VEKCreateInstance<Class>)

template <class Class, class Argument = void>
VEKBaseUnknown* VEKCreateCommand([[maybe_unused]] void* argument)
{
    if constexpr (std::is_void_v<Argument>)
        return new Class;
    else
        return new Class(static_cast<Argument*>(argument));
}

/// Exports fctCreate<Class> and lets a header make the command by its name. With a second argument, the constructor
/// receives the header's argument as a pointer to that type.
#define VEK_REGISTER_COMMAND(Class, ...)                                                                               \
    VEK_PLAIN_EXPORT VEKBaseUnknown* fctCreate##Class(void* argument)                                                  \
    {                                                                                                                  \
        return VEKCreateCommand<Class __VA_OPT__(, ) __VA_ARGS__>(argument);                                           \
    }                                                                                                                  \
    static const VEKFillDictionary commandClass##Class(#Class, &fctCreate##Class)
