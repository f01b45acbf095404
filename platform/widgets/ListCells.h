#pragma once

#include <foundation/VEKString.h>

#include <cstddef>
#include <vector>

/// The texts of one list line, by column. The first stands in the line itself, so that a one-column list makes no
/// further block for each line it shows.
class ListCells
{
public:
    std::size_t size() const { return _count; }
    VEKUnicodeString& operator[](std::size_t column) { return column == 0 ? _first : _rest[column - 1]; }
    const VEKUnicodeString& operator[](std::size_t column) const { return column == 0 ? _first : _rest[column - 1]; }

    void resize(std::size_t count)
    {
        if (count == 0)
            _first = VEKUnicodeString();
        _rest.resize(count > 0 ? count - 1 : 0);
        _count = count;
    }
    void assign(std::size_t count, const VEKUnicodeString& text)
    {
        _first = count > 0 ? text : VEKUnicodeString();
        _rest.assign(count > 0 ? count - 1 : 0, text);
        _count = count;
    }

private:
    std::size_t _count = 0;
    VEKUnicodeString _first;
    std::vector<VEKUnicodeString> _rest;
};
