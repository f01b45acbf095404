#pragma once

#include <foundation/Handles.h>

#include <vector>

/// The feature modeler's list, which holds its objects and is read through a VEKVyrIter.
template <class T>
class VEKVyrList
{
public:
    void Append(T* object) { _objects.push_back(VEKShare(object)); }

private:
    template <class>
    friend class VEKVyrIter;

    std::vector<VEKRef<T>> _objects;
};

/// Walks a list as it was when the walk began.
template <class T>
class VEKVyrIter
{
public:
    /// Drops the former walk, and stands on the first object.
    void Reset(const VEKVyrList<T>& list)
    {
        _objects = list._objects;
        _position = 0;
    }

    bool IsDone() const { return _position >= _objects.size(); }
    T* Current() const { return IsDone() ? nullptr : _objects[_position].Get(); }
    void Next() { ++_position; }

private:
    std::vector<VEKRef<T>> _objects;
    std::size_t _position = 0;
};
