#pragma once

#include <foundation/VEKBaseUnknown.h>

#include <concepts>
#include <string_view> // for std::hash
#include <utility>

[[noreturn]] VEK_API void VEKRaiseEmptyHandle();

/// Holds one reference on an object whose class is known. Make it with VEKMake, VEKAdopt or VEKShare.
template <class T>
class VEKRef
{
public:
    VEKRef() = default;
    VEKRef(std::nullptr_t) {}
    VEKRef(const VEKRef& other) : _object(other._object)
    {
        if (_object)
            _object->AddRef();
    }
    VEKRef(VEKRef&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> VEKRef(VEKRef<U> other) : _object(other.Detach()) {}
    ~VEKRef()
    {
        if (_object)
            _object->Release();
    }

    VEKRef& operator=(VEKRef other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }

    /// Takes over a reference that the caller owns.
    static VEKRef Adopt(T* object)
    {
        VEKRef handle;
        handle._object = object;
        return handle;
    }

    /// Takes a reference of its own.
    static VEKRef Share(T* object)
    {
        if (object)
            object->AddRef();
        return Adopt(object);
    }

    T* Get() const { return static_cast<T*>(_object); }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_object)
            VEKRaiseEmptyHandle();
        return *Get();
    }
    explicit operator bool() const { return _object != nullptr; }

    /// Hands the reference to the caller.
    [[nodiscard]] T* Detach() { return static_cast<T*>(std::exchange(_object, nullptr)); }

    friend bool operator==(const VEKRef&, const VEKRef&) = default;

private:
    VEKBaseUnknown* _object = nullptr; // Not T*, so that a member can be declared on an incomplete class.
};

template <class T>
VEKRef<T> VEKAdopt(T* object)
{
    return VEKRef<T>::Adopt(object);
}

template <class T>
VEKRef<T> VEKShare(T* object)
{
    return VEKRef<T>::Share(object);
}

template <class T, class... Arguments>
VEKRef<T> VEKMake(Arguments&&... arguments)
{
    return VEKAdopt(new T(std::forward<Arguments>(arguments)...));
}

/// The object as an interface or class with a meta-object of its own, borrowed; null when it is null or not one.
template <class T>
T* VEKQuery(const VEKBaseUnknown* object)
{
    static_assert(std::same_as<typename T::VEKSelf, T>, "this class has no meta-object of its own: use dynamic_cast");
    return object ? static_cast<T*>(object->FindInterface(T::MetaObject())) : nullptr;
}

/// The `_var` smart pointer: it queries whatever it is given, and is empty when the object does not answer.
template <class T>
class VEKVar
{
public:
    VEKVar() = default;
    VEKVar(std::nullptr_t) {}
    template <std::derived_from<VEKBaseUnknown> U>
    VEKVar(U* object) : _held(VEKShare(Find(object)))
    {}
    template <class U>
    VEKVar(const VEKVar<U>& other) : VEKVar(other.GetUnknown())
    {}
    template <class U>
    VEKVar(const VEKRef<U>& other) : VEKVar(other.Get())
    {}

    T* Get() const { return static_cast<T*>(_held.Get()); }
    VEKBaseUnknown* GetUnknown() const { return _held.Get(); }
    VEKBaseUnknown* GetImpl() const { return _held ? _held.Get()->GetImpl() : nullptr; }

    /// Both raise the platform's error on an empty pointer.
    T* operator->() const { return &**this; }
    T& operator*() const { return static_cast<T&>(*_held); }
    explicit operator bool() const { return static_cast<bool>(_held); }

    /// Two pointers are equal when the same implementation stands behind them.
    template <class U>
    bool operator==(const VEKVar<U>& other) const
    {
        return GetImpl() == other.GetImpl();
    }
    bool operator==(const VEKBaseUnknown* other) const { return GetImpl() == (other ? other->GetImpl() : nullptr); }

private:
    template <class U>
    static VEKBaseUnknown* Find(U* object)
    {
        if constexpr (std::convertible_to<U*, T*>)
            return object;
        else
            return VEKQuery<T>(object);
    }

    VEKRef<VEKBaseUnknown> _held;
};

template <class T>
struct std::hash<VEKVar<T>>
{
    std::size_t operator()(const VEKVar<T>& handle) const noexcept
    {
        return std::hash<const void*>()(handle.GetImpl());
    }
};

/// Declares the class and its `_var` pointer. It also serves as a forward declaration, and may be repeated.
#define VEK_DECLARE_HANDLE(Class)                                                                                      \
    class Class;                                                                                                       \
    using Class##_var = VEKVar<Class>

using VEKBaseUnknown_var = VEKVar<VEKBaseUnknown>;

/// Points to an object that somebody else may end, and reads null from the moment its destruction begins.
template <class T>
class VEKWeak
{
public:
    VEKWeak() = default;
    VEKWeak(std::nullptr_t) {}
    VEKWeak(T* object) : VEKWeak(object, object ? object->GetLifeline() : nullptr) {}
    VEKWeak(const VEKWeak& other) : VEKWeak(other._object, other._lifeline) {}
    VEKWeak(VEKWeak&& other) noexcept : _object(other._object), _lifeline(std::exchange(other._lifeline, nullptr)) {}
    ~VEKWeak()
    {
        if (_lifeline)
            _lifeline->Drop();
    }

    VEKWeak& operator=(VEKWeak other) noexcept
    {
        std::swap(_object, other._object);
        std::swap(_lifeline, other._lifeline);
        return *this;
    }

    T* Get() const { return _lifeline && _lifeline->alive ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const
    {
        if (!Get())
            VEKRaiseEmptyHandle();
        return _object;
    }

private:
    VEKWeak(T* object, VEKLifeline* lifeline) : _object(object), _lifeline(lifeline)
    {
        if (_lifeline)
            ++_lifeline->holders;
    }

    T* _object = nullptr;
    VEKLifeline* _lifeline = nullptr;
};
