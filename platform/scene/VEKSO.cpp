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

std::size_t HashOf(const VEKBaseUnknown& element)
{
    const VEKPathElement* path = AsPath(element);
    return path ? path->GetHash() : AddressOf(element);
}

bool AreEqual(const VEKBaseUnknown& first, const VEKBaseUnknown& second)
{
    const VEKPathElement* firstPath = AsPath(first);
    const VEKPathElement* secondPath = AsPath(second);
    return firstPath && secondPath ? *firstPath == *secondPath : first.IsEqual(&second);
}

} // namespace

bool VEKSO::AddElement(VEKBaseUnknown* element, int dispatch)
{
    if (!element || IsMember(element))
        return false;
    // A copy, so that the caller's path may be a local variable, or go on to become another.
    const VEKPathElement* path = AsPath(*element);
    const VEKRef<VEKBaseUnknown> kept = path ? VEKMake<VEKPathElement>(*path) : VEKShare(element->GetImpl());
    const Entry& entry = _entries.emplace_back(Entry{_nextSerial++, HashOf(*kept), kept});
    _byValue.Add(entry.hash, entry.serial);
    _byAddress.Add(AddressOf(*kept), entry.serial);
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
    _byAddress.Remove(AddressOf(*entry.element), entry.serial);
    _byValue.Remove(entry.hash, entry.serial);
    if (position < _cursor)
        --_cursor;
    NoteChange(dispatch);
    return true;
}

void VEKSO::Empty(int dispatch)
{
    if (_entries.empty())
        return;
    const std::deque<Entry> former = std::exchange(_entries, {});
    _byValue.Clear();
    _byAddress.Clear();
    _cursor = 0;
    NoteChange(dispatch);
}

void VEKSO::DispatchChange()
{
    _changed = false;
    GetCallbackManager().DispatchCallbacks(SO_NOTIFICATION);
}

int VEKSO::Locate(const VEKBaseUnknown* element) const
{
    if (!element)
        return -1;
    Serial serial = _byAddress.Find(AddressOf(*element), [](Serial) { return true; });
    if (serial == SerialIndex::None)
        serial = _byValue.Find(HashOf(*element), [&](Serial candidate) {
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

int VEKSO::PositionOf(Serial serial) const
{
    // A batch tends to take out what it put in last, so that end is looked at before the search.
    if (!_entries.empty() && _entries.back().serial == serial)
        return GetSize() - 1;
    return static_cast<int>(std::ranges::lower_bound(_entries, serial, {}, &Entry::serial) - _entries.begin());
}

void VEKSO::NoteChange(int dispatch)
{
    _changed = true;
    if (dispatch)
        DispatchChange();
}
