#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

/// Serial numbers by key, several to a key. It is one flat table: a node for each element would scatter a large
/// selection over the heap, and make every later allocation pay for it. A slot keeps only a mark of its key, so
/// that a large table still fits in the caches: whoever finds a serial checks it against the element.
class SerialIndex
{
public:
    using Serial = std::uint32_t;

    /// Never a serial.
    static constexpr Serial None = static_cast<Serial>(-1);

    void Add(std::size_t key, Serial serial)
    {
        if (IsCrowded(++_count, _slots.size()))
            Grow();
        Place({Mark(key), serial});
    }

    /// The pair must be there.
    void Remove(std::size_t key, Serial serial)
    {
        std::size_t at = Home(Mark(key));
        while (_slots[at].serial != serial)
            at = Next(at);
        _slots[at] = {};
        --_count;
        // A search stops at a gap, so those that stood behind this one look for their place again.
        for (at = Next(at); _slots[at].serial != None; at = Next(at))
            Place(std::exchange(_slots[at], {}));
    }

    /// Keeps room for as many as it held: a set tends to be filled again with about the same.
    void Clear()
    {
        std::size_t size = std::bit_ceil(_count);
        if (IsCrowded(_count, size))
            size *= 2;
        _slots.assign(size, {});
        _count = 0;
    }

    /// A serial of that key which the test accepts, or None.
    template <class Test>
    Serial Find(std::size_t key, Test accepts) const
    {
        const std::uint32_t mark = Mark(key);
        if (_count > 0)
            for (std::size_t at = Home(mark); _slots[at].serial != None; at = Next(at))
                if (_slots[at].mark == mark && accepts(_slots[at].serial))
                    return _slots[at].serial;
        return None;
    }

private:
    struct Slot
    {
        std::uint32_t mark = 0;
        Serial serial = None;
    };

    /// Keys are made of addresses, whose low bits are all alike.
    static std::uint32_t Mark(std::size_t key)
    {
        constexpr std::uint64_t scatter = 0x9E3779B97F4A7C15;
        return static_cast<std::uint32_t>(key * scatter >> 32);
    }

    /// Up to three quarters in use. A search that misses reads a few more neighbours, in the same line of memory,
    /// and the table of a selection of many thousands stays in the nearer caches, which every new member consults.
    static bool IsCrowded(std::size_t count, std::size_t size) { return 4 * count > 3 * size; }

    std::size_t Home(std::uint32_t mark) const { return mark & (_slots.size() - 1); }
    std::size_t Next(std::size_t at) const { return (at + 1) & (_slots.size() - 1); }

    void Place(Slot slot)
    {
        std::size_t at = Home(slot.mark);
        while (_slots[at].serial != None)
            at = Next(at);
        _slots[at] = slot;
    }

    void Grow()
    {
        constexpr std::size_t smallest = 8;
        for (const Slot& slot : std::exchange(_slots, std::vector<Slot>(std::max(smallest, 2 * _slots.size()))))
            if (slot.serial != None)
                Place(slot);
    }

    std::vector<Slot> _slots; // A power of two of them.
    std::size_t _count = 0;
};
