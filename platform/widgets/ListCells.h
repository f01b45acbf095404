#pragma once

#include <foundation/VEKString.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

/// The texts of one list line, by column. The first stands in the line itself, so that a one-column list makes no
/// further block for each line it shows; the others share one block, made when a second column is written.
class ListCells
{
public:
    ListCells() = default;
    ListCells(const ListCells& other) : _first(other._first), _count(other._count)
    {
        if (other._rest)
            _rest = std::make_unique<Rest>(*other._rest);
    }
    ListCells(ListCells&& other) noexcept
        : _first(std::move(other._first)), _rest(std::move(other._rest)), _count(std::exchange(other._count, 0))
    {}
    ListCells& operator=(ListCells other) noexcept
    {
        std::swap(_first, other._first);
        std::swap(_rest, other._rest);
        std::swap(_count, other._count);
        return *this;
    }
    ~ListCells() = default;

    std::size_t size() const { return _count; }
    VEKUnicodeString& operator[](std::size_t column) { return column == 0 ? _first : (*_rest)[column - 1]; }
    const VEKUnicodeString& operator[](std::size_t column) const { return column == 0 ? _first : (*_rest)[column - 1]; }

    void resize(std::size_t count)
    {
        if (count == 0)
            _first = VEKUnicodeString();
        ResizeRest(count, VEKUnicodeString());
        _count = static_cast<std::uint32_t>(count);
    }
    void assign(std::size_t count, const VEKUnicodeString& text)
    {
        _first = count > 0 ? text : VEKUnicodeString();
        if (_rest)
            _rest->clear();
        ResizeRest(count, text);
        _count = static_cast<std::uint32_t>(count);
    }

private:
    using Rest = std::vector<VEKUnicodeString>;

    void ResizeRest(std::size_t count, const VEKUnicodeString& text)
    {
        if (count <= 1) {
            if (_rest)
                _rest->clear();
            return;
        }
        if (!_rest)
            _rest = std::make_unique<Rest>();
        _rest->resize(count - 1, text);
    }

    VEKUnicodeString _first;
    std::unique_ptr<Rest> _rest;
    std::uint32_t _count = 0;
};
