#pragma once

#include <model/VEKISpecAttrAccess.h>

#include <vector>

/// The values of one attribute, in order. Most attributes hold one value or none, so a single value stands here
/// and needs no buffer of its own; a reader of it then reads no further memory.
class VEKAttrValues
{
public:
    std::size_t size() const { return _many.empty() ? _hasOne : _many.size(); }
    bool empty() const { return size() == 0; }

    const VEKAttrValue* begin() const { return _many.empty() ? &_one : _many.data(); }
    const VEKAttrValue* end() const { return begin() + size(); }
    const VEKAttrValue& operator[](std::size_t offset) const { return begin()[offset]; }
    const VEKAttrValue& back() const { return begin()[size() - 1]; }

    /// The offset is at most the size.
    void insert(std::size_t offset, VEKAttrValue value)
    {
        if (_many.empty() && !_hasOne) {
            _one = std::move(value);
            _hasOne = true;
            return;
        }
        if (_many.empty()) {
            _many.reserve(2);
            _many.push_back(std::exchange(_one, VEKAttrValue()));
            _hasOne = false;
        }
        _many.insert(_many.begin() + static_cast<long>(offset), std::move(value));
    }

    void erase(std::size_t offset)
    {
        if (_many.empty()) {
            _one = VEKAttrValue();
            _hasOne = false;
            return;
        }
        _many.erase(_many.begin() + static_cast<long>(offset));
        if (_many.size() == 1) {
            _one = std::move(_many.front());
            _hasOne = true;
            _many = {};
        }
    }

    void clear()
    {
        _one = VEKAttrValue();
        _hasOne = false;
        _many = {};
    }

private:
    VEKAttrValue _one;
    bool _hasOne = false;
    std::vector<VEKAttrValue> _many; ///< All of them, once there are two or more.
};
