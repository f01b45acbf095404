/*
 * Keeps a chain of shared elements and one cursor that runs from -1, above the top, to GetSize(),
 * below the leaf. Every lookup goes through LastPosition, which scans from the leaf upwards, so
 * the lowest match wins wherever the cursor stands. The position found then feeds a cursor move, a
 * removal, a cut or a copy, and -1 makes each of these a miss that changes nothing.
 */
#include <scene/VEKPathElement.h>

#include <foundation/VEKDictionary.h>

namespace {

/// The position of the element nearest to the leaf that passes the test, or -1.
template <class Test>
int LastPosition(const VEKPathElement& path, Test test)
{
    // An empty path starts at -1, so the test never sees a missing element.
    int position = path.GetSize() - 1;
    while (position >= 0 && !test(*path[position]))
        --position;
    return position;
}

bool IsOfLateType(const VEKBaseUnknown& object, const char* typeName)
{
    return object.GetLateType() && object.GetLateType()->IsSubTypeOf(typeName);
}

} // namespace

VEKPathElement::VEKPathElement(std::initializer_list<VEKBaseUnknown*> elements)
{
    for (VEKBaseUnknown* element : elements)
        AddChildElement(element);
}

VEKBaseUnknown* VEKPathElement::operator[](int position) const
{
    return position >= 0 && position < GetSize() ? _elements[position].Get() : nullptr;
}

void VEKPathElement::AddChildElement(VEKBaseUnknown* element)
{
    if (!element)
        return;
    // An addition does not touch the cursor. One left at GetSize() by InitToLeafElement would now
    // stand on the new leaf, and NextFatherElement would skip it, so add first and initialise
    // afterwards.
    _elements.push_back(VEKShare(element->GetImpl()));
}

void VEKPathElement::RemoveElement(const VEKBaseUnknown* element)
{
    const int position = PositionOf(element);
    if (position < 0)
        return;
    _elements.erase(static_cast<std::size_t>(position));
    // Elements below the gap move up by one. With A, B, C and the cursor on C at 2, removing B
    // leaves C at 1, and the cursor follows.
    if (_cursor > position)
        --_cursor;
}

void VEKPathElement::CutBelow(const VEKBaseUnknown* element)
{
    const int position = PositionOf(element);
    if (position < 0)
        return;
    _elements.truncate(static_cast<std::size_t>(position) + 1);
    // A cursor on a dropped element ends just past the new leaf, so NextFatherElement answers that
    // leaf next.
    _cursor = std::min(_cursor, GetSize());
}

VEKBaseUnknown* VEKPathElement::NextFatherElement()
{
    // Stopping at -1 lets NextChildElement answer the top again after any number of calls past the
    // end.
    _cursor = std::max(_cursor - 1, -1);
    return CurrentElement();
}

VEKBaseUnknown* VEKPathElement::NextChildElement()
{
    _cursor = std::min(_cursor + 1, GetSize());
    return CurrentElement();
}

VEKRef<VEKBaseUnknown> VEKPathElement::SearchObject(const char* typeName)
{
    return MoveCursorTo(PositionOfType(typeName));
}

VEKRef<VEKBaseUnknown> VEKPathElement::Search(const IID& interfaceId)
{
    const VEKMetaClass* wanted = VEKFindMetaObject(interfaceId);
    if (!wanted)
        return nullptr;
    return MoveCursorTo(LastPosition(*this, [&](const VEKBaseUnknown& each) { return each.FindInterface(wanted); }));
}

VEKRef<VEKPathElement> VEKPathElement::GetSubPath(const char* typeName) const
{
    return CopyDownTo(PositionOfType(typeName));
}

VEKRef<VEKPathElement> VEKPathElement::GetSubPath(const VEKListValVEKString& typeNames, int& oMatchCount) const
{
    oMatchCount = 0;
    int first = -1;
    for (const VEKString& typeName : typeNames) {
        const int position = PositionOfType(typeName.CStr());
        // The order of the list decides, not that of the path. The loop goes on after the first
        // match because the count covers all the types: if only the second and third of three
        // match, the count is 2 and the path ends at the second's element.
        if (position >= 0 && ++oMatchCount == 1)
            first = position;
    }
    return CopyDownTo(first);
}

std::size_t VEKPathElement::GetHash() const
{
    constexpr std::size_t multiplier = 1000003;
    std::size_t hash = 0;
    // Multiplying before each addition makes the order count. Only the elements' addresses enter,
    // as the cursor plays no part in equality either.
    for (const auto& element : _elements)
        hash = hash * multiplier + std::hash<const void*>()(element.Get());
    return hash;
}

bool VEKPathElement::IsOfType(const VEKBaseUnknown* object, const char* typeName)
{
    if (!object || !typeName)
        return false;
    const VEKMetaClass* wanted = VEKFindMetaObject(typeName);
    // A late type may have no meta object, so a failed lookup still leaves the two tests by name.
    return (wanted && object->FindInterface(wanted)) || object->GetImpl()->IsAKindOf(typeName) ||
           IsOfLateType(*object, typeName);
}

int VEKPathElement::PositionOf(const VEKBaseUnknown* element) const
{
    return LastPosition(*this, [&](const VEKBaseUnknown& each) { return each.IsEqual(element); });
}

int VEKPathElement::PositionOfType(const char* typeName) const
{
    return LastPosition(*this, [&](const VEKBaseUnknown& each) { return IsOfType(&each, typeName); });
}

VEKRef<VEKBaseUnknown> VEKPathElement::MoveCursorTo(int position)
{
    if (position < 0)
        return nullptr;
    _cursor = position;
    return _elements[position];
}

VEKRef<VEKPathElement> VEKPathElement::CopyDownTo(int position) const
{
    if (position < 0)
        return nullptr;
    auto copy = VEKMake<VEKPathElement>();
    copy->_elements.assign(_elements.begin(), _elements.begin() + position + 1);
    // The cursor stands on the leaf, not past it, so NextFatherElement on the copy starts with the
    // leaf's father.
    copy->_cursor = position;
    return copy;
}
