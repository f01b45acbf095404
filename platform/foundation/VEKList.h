#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

[[noreturn]] VEK_API void VEKRaiseBadPosition(int position, int size);

/// The platform's list. Positions count from 1, and one out of range raises the platform's error.
/// A list of pointers owns nothing.
template <class T>
class VEKList
{
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    VEKList() = default;
    /// An empty list with room for that many elements.
    explicit VEKList(int capacity) { _items.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }
    VEKList(std::initializer_list<T> items) : _items(items) {}
    explicit VEKList(std::vector<T> items) : _items(std::move(items)) {}

    int Size() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool HasPosition(int position) const { return position >= 1 && position <= Size(); }

    T& operator[](int position) { return begin()[Offset(position, Size())]; }
    const T& operator[](int position) const { return begin()[Offset(position, Size())]; }
    T& Last() { return (*this)[Size()]; }
    const T& Last() const { return (*this)[Size()]; }

    /// The position of the first equal element, or 0.
    int Locate(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }
    bool Contains(const T& item) const { return Locate(item) != 0; }

    void Append(T item) { _items.push_back(std::move(item)); }
    void Append(VEKList other) { std::move(other.begin(), other.end(), std::back_inserter(_items)); }

    /// The element gets that position, which may be one past the last.
    void InsertAt(int position, T item) { _items.insert(begin() + Offset(position, Size() + 1), std::move(item)); }

    void RemovePosition(int position) { _items.erase(begin() + Offset(position, Size())); }

    /// Removes the first equal element and answers the position it had, or 0.
    int RemoveValue(const T& item)
    {
        const int position = Locate(item);
        if (position != 0)
            RemovePosition(position);
        return position;
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        std::erase_if(_items, predicate);
    }
    void RemoveAll() { _items.clear(); }

    iterator begin() { return _items.begin(); }
    iterator end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    bool operator==(const VEKList& other) const { return _items == other._items; }

private:
    static int Offset(int position, int last)
    {
        if (position < 1 || position > last)
            VEKRaiseBadPosition(position, last);
        return position - 1;
    }

    std::vector<T> _items;
};

using VEKRawCollint = VEKList<int>;
using VEKRawCollPV = VEKList<void*>;
using VEKListValVEKString = VEKList<VEKString>;
using VEKListValVEKUnicodeString = VEKList<VEKUnicodeString>;
using VEKListValVEKBaseUnknown_var = VEKList<VEKBaseUnknown_var>;
using VEKListPtrVEKBaseUnknown = VEKList<VEKBaseUnknown*>;
