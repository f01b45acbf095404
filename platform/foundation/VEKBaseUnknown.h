#pragma once

#include <foundation/Types.h>
#include <foundation/VEKMetaClass.h>

class VEKCallbackManager;
struct VEKLifeline;

/// The three operations that every object has.
class VEK_API IUnknown
{
public:
    /// Writes the interface, with a reference for the caller, or null and answers E_NOINTERFACE.
    virtual HRESULT QueryInterface(const IID& id, void** oInterface) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

/// The root of the object model. A new object has one reference, and its last Release deletes it.
///
/// The TIE objects and extensions through which an object answers its interfaces are its facets. They share its
/// reference count and end with it, so a facet must never hold its own implementation by a counted handle.
class VEK_API VEKBaseUnknown : public IUnknown
{
public:
    using VEKSelf = VEKBaseUnknown;

    VEKBaseUnknown();
    /// A copy is a new object: it shares neither references, facets nor subscribers.
    VEKBaseUnknown(const VEKBaseUnknown&);
    /// Assigning copies nothing either, so it is safe on itself.
    VEKBaseUnknown& operator=(const VEKBaseUnknown&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~VEKBaseUnknown();

    /// Answers null when memory runs out.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* memory) noexcept;

    HRESULT QueryInterface(const IID& id, void** oInterface) final;
    std::uint32_t AddRef() final { return ++_impl->_references; }
    std::uint32_t Release() final
    {
        const std::uint32_t left = --_impl->_references;
        if (left == 0)
            _impl->End();
        return left;
    }

    /// The facet that answers the interface (or class), without a reference; null when there is none.
    VEKBaseUnknown* FindInterface(const VEKMetaClass* wanted) const;

    static VEKMetaClass* MetaObject();
    static const char* ClassName() { return "VEKBaseUnknown"; }
    static const GUID& ClassId() { return MetaObject()->GetClassId(); }
    virtual VEKMetaClass* GetMetaObject() const { return MetaObject(); }
    const char* IsA() const { return GetMetaObject()->IsA(); }
    bool IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }
    bool IsAKindOf(const VEKMetaClass* meta) const { return GetMetaObject()->IsAKindOf(meta); }

    /// The object behind a facet; any other object answers itself.
    VEKBaseUnknown* GetImpl() const { return _impl; }
    virtual bool IsEqual(const VEKBaseUnknown* other) const { return other && other->_impl == _impl; }

    /// The type given to this very object, as to a feature; its extensions come before those of the class.
    VEKLateType* GetLateType() const { return _impl->_lateType; }

    /// Who listens to this object's events (see VEKEventSubscriber.h).
    VEKCallbackManager& GetCallbackManager();

    /// For the dictionary: the facet kept under a key, and the adoption of a new one.
    VEKBaseUnknown* FindFacet(const void* key) const;
    VEKBaseUnknown* AdoptFacet(const void* key, VEKBaseUnknown* facet);

    /// For VEKWeak.
    VEKLifeline* GetLifeline() const;

    /// How many objects exist now; tests compare it before and after.
    static long CountLiveObjects();

protected:
    void SetLateType(VEKLateType* type) { _lateType = type; }

private:
    struct Links;

    Links& GetLinks() const;
    VEKBaseUnknown* FindOrMakeFacet(const struct VEKDictionaryRow& row);
    void End();
    void DropLinks();

    VEKBaseUnknown* _impl = this;
    VEKLateType* _lateType = nullptr;
    mutable Links* _links = nullptr;
    std::uint32_t _references = 1;
    bool _ending = false;
};

/// What the weak handles on one object share. It outlives the object for as long as a handle is left.
struct VEKLifeline
{
    bool alive = true;
    std::uint32_t holders = 1;

    VEK_API void Drop();
};
