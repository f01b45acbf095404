#pragma once

#include <foundation/Export.h>
#include <foundation/GUID.h>

#include <cstddef>
#include <string>

enum class VEKMetaKind
{
    Component = 1,     ///< An object of its own.
    DataExtension = 2, ///< An extension with data of its own.
    TieExtension = 3,  ///< An extension without data, reached through a TIE.
    BoaExtension = 4,  ///< An extension without data that derives from its interface.
    Tie = 6,
    ChainedTie = 7,
    Interface = 8,
};

class VEKLateType;

/// What the object model knows of a class or an interface. There is one for each name, and it is never destroyed.
class VEK_API VEKMetaClass
{
public:
    /// For fct_RetrieveMetaObject and its kin, which keep meta-objects unique.
    VEKMetaClass(const GUID& id, const char* name, VEKMetaKind kind, const VEKMetaClass* parent, const char* lateType,
                 const char* framework, std::size_t instanceSize);
    VEKMetaClass(const VEKMetaClass&) = delete;
    VEKMetaClass& operator=(const VEKMetaClass&) = delete;

    const char* IsA() const { return _name.c_str(); }
    bool IsAKindOf(const char* className) const;
    bool IsAKindOf(const VEKMetaClass* other) const;

    const GUID& GetClassId() const { return _id; }
    VEKMetaKind GetKind() const { return _kind; }
    const VEKMetaClass* GetParent() const { return _parent; }
    const char* GetLateTypeName() const { return _lateTypeName.c_str(); }
    const char* GetFWname() const { return _framework.c_str(); }
    std::size_t GetInstanceSize() const { return _instanceSize; }

    /// The late type that bears the class's own name.
    VEKLateType& AsLateType() const { return _ownType; }

    /// A small number that no other meta-object has; the dictionary's tables are indexed by it.
    std::size_t GetIndex() const { return _index; }

private:
    GUID _id;
    std::string _name;
    VEKMetaKind _kind;
    const VEKMetaClass* _parent;
    std::string _lateTypeName;
    std::string _framework;
    std::size_t _instanceSize;
    VEKLateType& _ownType;
    std::size_t _index;
};

/// The meta-object of that name, made on the first call. Its identifier is derived from the name.
VEK_API VEKMetaClass* fct_RetrieveMetaObject(const char* name, VEKMetaKind kind, const VEKMetaClass* parent,
                                             const char* lateType, const char* framework, std::size_t instanceSize);

/// The same for an interface whose identifier is fixed.
VEK_API VEKMetaClass* fct_RetrieveInterfaceMetaObject(const IID& id, const char* name, const VEKMetaClass* parent,
                                                      const char* framework);

/// Stands for the parent of a class that has none.
struct VEKNoParent
{
    static VEKMetaClass* MetaObject() { return nullptr; }
};

#ifndef VEK_FRAMEWORK
/// The framework name in the meta-objects that a library implements. Each library's build sets its own.
#define VEK_FRAMEWORK "Application"
#endif

/// Every class question, the class name included, answers from the meta-object and so makes it on its first call.
#define VEK_CLASS_QUESTIONS(Class)                                                                                     \
public:                                                                                                                \
    using VEKSelf = Class;                                                                                             \
    static const char* ClassName()                                                                                     \
    {                                                                                                                  \
        return MetaObject()->IsA();                                                                                    \
    }                                                                                                                  \
    static const GUID& ClassId()                                                                                       \
    {                                                                                                                  \
        return MetaObject()->GetClassId();                                                                             \
    }                                                                                                                  \
    static VEKBaseUnknown* CreateItself()                                                                              \
    {                                                                                                                  \
        return nullptr;                                                                                                \
    }                                                                                                                  \
    VEKMetaClass* GetMetaObject() const override                                                                       \
    {                                                                                                                  \
        return MetaObject();                                                                                           \
    }

/// Opens the body of a class that has a meta-object of its own; its source file holds VEK_IMPLEMENT_CLASS.
#define VEK_DECLARE_CLASS(Class)                                                                                       \
    VEK_CLASS_QUESTIONS(Class)                                                                                         \
    static VEKMetaClass* MetaObject()

#define VEK_IMPLEMENT_CLASS(Class, kind, Parent, lateType)                                                             \
    VEKMetaClass* Class::MetaObject()                                                                                  \
    {                                                                                                                  \
        static VEKMetaClass* const meta_object =                                                                       \
            fct_RetrieveMetaObject(#Class, kind, Parent::MetaObject(), lateType, VEK_FRAMEWORK, sizeof(Class));        \
        return meta_object;                                                                                            \
    }                                                                                                                  \
    static_assert(true)

/// The usual case: an object of its own, without a late type.
#define VEK_IMPLEMENT_COMPONENT(Class, Parent) VEK_IMPLEMENT_CLASS(Class, VEKMetaKind::Component, Parent, "VEKNull")

/// Opens the body of an interface with a fixed identifier; its source file holds VEK_IMPLEMENT_INTERFACE.
#define VEK_DECLARE_INTERFACE(Interface) VEK_DECLARE_CLASS(Interface)

/// Defines IID_<Interface>, exported only when the header declares it so, and enters it when the library is loaded.
#define VEK_IMPLEMENT_INTERFACE(Interface, Parent, identifier)                                                         \
    extern "C" const IID IID_##Interface = GUID::Parse(identifier);                                                    \
    VEKMetaClass* Interface::MetaObject()                                                                              \
    {                                                                                                                  \
        static VEKMetaClass* const meta_object =                                                                       \
            fct_RetrieveInterfaceMetaObject(IID_##Interface, #Interface, Parent::MetaObject(), VEK_FRAMEWORK);         \
        return meta_object;                                                                                            \
    }                                                                                                                  \
    [[maybe_unused]] static const VEKMetaClass* const identifierOf##Interface = Interface::MetaObject()

#define VEK_INLINE_META_OBJECT(Class, kind, Parent)                                                                    \
    VEK_CLASS_QUESTIONS(Class)                                                                                         \
    static VEKMetaClass* MetaObject()                                                                                  \
    {                                                                                                                  \
        static VEKMetaClass* const meta_object =                                                                       \
            fct_RetrieveMetaObject(#Class, kind, Parent::MetaObject(), "VEKNull", "VEKPlatform", sizeof(Class));       \
        return meta_object;                                                                                            \
    }                                                                                                                  \
    static_assert(true)

/// The platform's own classes and interfaces open their body with one of these, and need nothing in a source file.
#define VEK_CLASS(Class, Parent) VEK_INLINE_META_OBJECT(Class, VEKMetaKind::Component, Parent)
#define VEK_INTERFACE(Class, Parent) VEK_INLINE_META_OBJECT(Class, VEKMetaKind::Interface, Parent)
