#pragma once

#include <foundation/VEKList.h>
#include <scene/PathElements.h>

#include <cstdint>

class VEKSO;

/// A chain of objects from a top (a document, an interactive set) down to a leaf: what a pick designates.
///
/// The path holds a reference on each element, and always keeps the implementation behind an interface. It has one
/// cursor. A type name is that of a class, a late type or an interface. A path may be counted or be a plain value.
class VEK_API VEKPathElement : public VEKBaseUnknown
{
    VEK_CLASS(VEKPathElement, VEKBaseUnknown);

    VEKPathElement() = default;
    explicit VEKPathElement(VEKBaseUnknown* element) { AddChildElement(element); }
    /// From the top down. Null elements are left out.
    VEKPathElement(std::initializer_list<VEKBaseUnknown*> elements);

    int GetSize() const { return static_cast<int>(_elements.size()); }
    /// Counts from the top, which is 0. Null outside the path.
    VEKBaseUnknown* operator[](int position) const;
    VEKBaseUnknown* GetLeaf() const { return (*this)[GetSize() - 1]; }

    /// The element becomes the leaf. The cursor stays on its element; null is ignored.
    void AddChildElement(VEKBaseUnknown* element);
    /// Takes that one element out; those below it stay.
    void RemoveElement(const VEKBaseUnknown* element);
    /// Drops what is below the element, which becomes the leaf. Nothing happens when the path does not hold it.
    void CutBelow(const VEKBaseUnknown* element);

    /// After InitToLeafElement, NextFatherElement answers the leaf first; likewise from the top. Both lend the
    /// element, and answer null past the end.
    void InitToLeafElement() { _cursor = GetSize(); }
    void InitToTopElement() { _cursor = -1; }
    VEKBaseUnknown* NextFatherElement();
    VEKBaseUnknown* NextChildElement();
    VEKBaseUnknown* CurrentElement() const { return (*this)[_cursor]; }

    /// The element of that type nearest to the leaf. A hit moves the cursor onto it; a miss leaves the cursor alone.
    VEKRef<VEKBaseUnknown> SearchObject(const char* typeName);
    VEKRef<VEKBaseUnknown> Search(const IID& interfaceId);
    template <class Interface>
    VEKVar<Interface> Search()
    {
        return Search(Interface::ClassId());
    }

    /// Lends the element when the path holds it, else null. The cursor does not move.
    VEKBaseUnknown* FindElement(const VEKBaseUnknown* element) const { return (*this)[PositionOf(element)]; }

    /// A new path that ends at the element SearchObject would find, with its cursor on that leaf; or none.
    VEKRef<VEKPathElement> GetSubPath(const char* typeName) const;
    /// The same for the first type of the list that some element has; also counts the types that matched.
    VEKRef<VEKPathElement> GetSubPath(const VEKListValVEKString& typeNames, int& oMatchCount) const;

    /// The same elements in the same order, wherever the cursors are.
    bool operator==(const VEKPathElement& other) const { return _elements == other._elements; }
    std::size_t GetHash() const;

    auto begin() const { return _elements.begin(); }
    auto end() const { return _elements.end(); }

    /// The test behind every search by name.
    static bool IsOfType(const VEKBaseUnknown* object, const char* typeName);

private:
    int PositionOf(const VEKBaseUnknown* element) const;
    int PositionOfType(const char* typeName) const;
    VEKRef<VEKBaseUnknown> MoveCursorTo(int position);
    VEKRef<VEKPathElement> CopyDownTo(int position) const;

    friend class VEKSO;

    /// The set whose own copy this path is, and its serial there. A copy of the path belongs to no set, and an
    /// assignment keeps the set of the path assigned to.
    struct Holder
    {
        const VEKSO* set = nullptr;
        std::uint32_t serial = 0;

        Holder() = default;
        Holder(const Holder&) {}
        Holder& operator=(const Holder&) { return *this; }
    };

    PathElements _elements;
    int _cursor = -1;
    Holder _holder;
};
