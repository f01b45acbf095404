#pragma once

#include <foundation/Handles.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

/// The elements of a path, from the top, each held by a reference. Most paths are a few levels deep: their elements
/// stand here, so that a path and its copies are one block each, and a set that keeps copies of many paths asks the
/// heap for one block per member, not two. A longer path keeps all of its elements in a buffer of their own.
class PathElements
{
public:
    using Element = VEKRef<VEKBaseUnknown>;

    PathElements() = default;
    PathElements(const PathElements& other) { assign(other.begin(), other.end()); }
    PathElements& operator=(const PathElements& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }

    std::size_t size() const { return _far.empty() ? _nearCount : _far.size(); }
    const Element* begin() const { return _far.empty() ? _near : _far.data(); }
    const Element* end() const { return begin() + size(); }
    const Element& operator[](std::size_t position) const { return begin()[position]; }

    void push_back(Element element)
    {
        if (_far.empty() && _nearCount < Near) {
            _near[_nearCount++] = std::move(element);
            return;
        }
        if (_far.empty()) {
            _far.reserve(2 * Near);
            std::move(_near, _near + Near, std::back_inserter(_far));
            _nearCount = 0;
        }
        _far.push_back(std::move(element));
    }

    /// Keeps the first ones; the size is at most the current one.
    void truncate(std::size_t size)
    {
        if (!_far.empty()) {
            _far.resize(size);
            return;
        }
        std::fill(_near + size, _near + _nearCount, nullptr);
        _nearCount = static_cast<std::uint32_t>(size);
    }

    void erase(std::size_t position)
    {
        if (!_far.empty()) {
            _far.erase(_far.begin() + static_cast<long>(position));
            return;
        }
        std::move(_near + position + 1, _near + _nearCount, _near + position);
        _near[--_nearCount] = nullptr;
    }

    void clear() { truncate(0); }

    /// From elements that another path holds.
    void assign(const Element* first, const Element* last)
    {
        clear();
        if (last - first > static_cast<long>(Near))
            _far.assign(first, last);
        else
            for (; first != last; ++first)
                _near[_nearCount++] = *first;
    }

    bool operator==(const PathElements& other) const { return std::ranges::equal(*this, other); }

private:
    static constexpr std::size_t Near = 4;

    Element _near[Near];
    std::uint32_t _nearCount = 0; ///< Zero once the elements are in `_far`.
    std::vector<Element> _far;    ///< All of them, once there are more than fit here.
};
