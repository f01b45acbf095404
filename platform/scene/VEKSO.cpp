/*
 * Keeps an ordered set whose members are found by hash instead of by a walk. Each member gets a
 * rising serial: the index leads from a hash to serials, and a binary search over the entries,
 * which stay sorted by serial, leads from a serial to a position. Removal therefore shifts
 * positions without touching the serials of the others. Adding and removing must keep the entries,
 * the index and the link in each owned path in step; a change raises a flag that the announcement
 * lowers.
 */
#include <scene/VEKSO.h>

#include <scene/VEKPathElement.h>

namespace {

const VEKPathElement* AsPath(const VEKBaseUnknown& element)
{
    return VEKQuery<VEKPathElement>(&element);
}

std::size_t AddressOf(const VEKBaseUnknown& element)
{
    return reinterpret_cast<std::size_t>(element.GetImpl());
}

bool AreEqual(const VEKBaseUnknown& first, const VEKBaseUnknown& second)
{
    const VEKPathElement* firstPath = AsPath(first);
    const VEKPathElement* secondPath = AsPath(second);
    return firstPath && secondPath ? *firstPath == *secondPath : first.IsEqual(&second);
}

} // namespace

VEKSO::~VEKSO()
{
    for (const Entry& entry : _entries)
        Disown(entry);
}

bool VEKSO::AddElement(VEKBaseUnknown* element, int dispatch)
{
    if (!element || IsMember(element))
        return false;
    // None marks a failed search in the index, so it must not be handed out as a serial;
    // renumbering comes before the entry takes one.
    if (_nextSerial == SerialIndex::None)
        Renumber();
    // A copy, so that the caller's path may be a local variable, or go on to become another.
    Entry entry{_nextSerial++, 0, nullptr, nullptr};
    if (const VEKPathElement* path = AsPath(*element)) {
        const VEKRef<VEKPathElement> copy = VEKMake<VEKPathElement>(*path);
        copy->_holder.set = this;
        copy->_holder.serial = entry.serial;
        entry = {entry.serial, copy->GetHash(), copy, copy.Get()};
    } else {
        entry = {entry.serial, AddressOf(*element), VEKShare(element->GetImpl()), nullptr};
    }
    _byValue.Add(entry.hash, entry.serial);
    _entries.push_back(std::move(entry));
    NoteChange(dispatch);
    return true;
}

bool VEKSO::RemoveElement(const VEKBaseUnknown* element, int dispatch)
{
    const int position = Locate(element);
    if (position < 0)
        return false;
    // The element may end here, which must find the set in order.
    const Entry entry = std::move(_entries[position]);
    _entries.erase(_entries.begin() + position);
    // The hash stored with the entry is used, since a path edited in place would now hash
    // differently and miss its index record.
    _byValue.Remove(entry.hash, entry.serial);
    Disown(entry);
    // With the cursor at 2 after B of A, B, C was handed out, removing B at 1 moves it to 1, where
    // C now stands.
    if (position < _cursor)
        --_cursor;
    NoteChange(dispatch);
    return true;
}

void VEKSO::Empty(int dispatch)
{
    if (_entries.empty())
        return;
    // The members leave the set first and are released only when this method returns, after any
    // announcement.
    const std::deque<Entry> former = std::exchange(_entries, {});
    _byValue.Clear();
    for (const Entry& entry : former)
        Disown(entry);
    _cursor = 0;
    NoteChange(dispatch);
}

void VEKSO::DispatchChange()
{
    // Lowered first, so that a change made by a callback raises it again.
    _changed = false;
    GetCallbackManager().DispatchCallbacks(SO_NOTIFICATION);
}

int VEKSO::Locate(const VEKBaseUnknown* element) const
{
    if (!element)
        return -1;
    const VEKPathElement* path = AsPath(*element);
    if (path && path->_holder.set == this)
        return PositionOf(path->_holder.serial);
    const Serial serial = _byValue.Find(path ? path->GetHash() : AddressOf(*element), [&](Serial candidate) {
        return AreEqual(*_entries[PositionOf(candidate)].element, *element);
    });
    return serial == SerialIndex::None ? -1 : PositionOf(serial);
}

VEKBaseUnknown* VEKSO::operator[](int position) const
{
    return position >= 0 && position < GetSize() ? _entries[position].element.Get() : nullptr;
}

VEKBaseUnknown* VEKSO::NextElement()
{
    return _cursor < GetSize() ? (*this)[_cursor++] : nullptr;
}

std::vector<VEKRef<VEKBaseUnknown>> VEKSO::GetElements() const
{
    std::vector<VEKRef<VEKBaseUnknown>> elements;
    elements.reserve(_entries.size());
    for (const Entry& entry : _entries)
        elements.push_back(entry.element);
    return elements;
}

void VEKSO::DispatchPendingChange()
{
    if (_changed)
        DispatchChange();
}

// The serial must belong to a member: for another one the search answers where it would stand, not
// -1.
int VEKSO::PositionOf(Serial serial) const
{
    // A batch tends to take out what it put in last, so that end is looked at before the search.
    if (!_entries.empty() && _entries.back().serial == serial)
        return GetSize() - 1;
    return static_cast<int>(std::ranges::lower_bound(_entries, serial, {}, &Entry::serial) - _entries.begin());
}

/// Serials are never used up: the members take the first ones again, in their order.
void VEKSO::Renumber()
{
    _byValue.Clear();
    _nextSerial = 0;
    // Serials 5, 9 and 40 become 0, 1 and 2, still rising, so the binary search keeps working.
    for (Entry& entry : _entries) {
        entry.serial = _nextSerial++;
        if (entry.path)
            entry.path->_holder.serial = entry.serial;
        _byValue.Add(entry.hash, entry.serial);
    }
}

void VEKSO::Disown(const Entry& entry)
{
    if (entry.path)
        entry.path->_holder.set = nullptr;
}

void VEKSO::NoteChange(int dispatch)
{
    _changed = true;
    if (dispatch)
        DispatchChange();
}
