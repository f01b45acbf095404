#pragma once

#include <foundation/VEKEventSubscriber.h>
#include <scene/SerialIndex.h>

#include <deque>

class VEKPathElement;

/// An ordered set of objects, on each of which it holds a reference. Positions count from 0.
///
/// Paths are copied in and compared by value, other objects by their implementation. Membership is found by hash;
/// the set's own copy of a path knows its place, so that it is found also after an edit in place.
/// With `dispatch` at 0 a change is not announced before the next DispatchChange.
class VEK_API VEKSO : public VEKEventSubscriber
{
    VEK_CLASS(VEKSO, VEKEventSubscriber);

    /// The event of every announced change.
    static constexpr VEKCallbackEvent SO_NOTIFICATION = "SO_NOTIFICATION";

    VEKSO() = default;
    ~VEKSO() override;
    VEKSO(const VEKSO&) = delete;
    VEKSO& operator=(const VEKSO&) = delete;

    /// Both answer whether the set changed: a member is not added again, and null is ignored.
    bool AddElement(VEKBaseUnknown* element, int dispatch = 1);
    bool RemoveElement(const VEKBaseUnknown* element, int dispatch = 1);
    void Empty(int dispatch = 1);
    void DispatchChange();

    int GetSize() const { return static_cast<int>(_entries.size()); }
    bool IsMember(const VEKBaseUnknown* element) const { return Locate(element) >= 0; }
    /// The position of the element, or -1.
    int Locate(const VEKBaseUnknown* element) const;
    /// Lends the element; null outside the set.
    VEKBaseUnknown* operator[](int position) const;

    /// The walk survives the removal of any element, the current one included.
    void InitElementList() { _cursor = 0; }
    VEKBaseUnknown* NextElement();

    /// The elements as they are now, for a loop that may change the set.
    std::vector<VEKRef<VEKBaseUnknown>> GetElements() const;

protected:
    /// Announces the changes made since the last announcement, when there are any.
    void DispatchPendingChange();

private:
    using Serial = SerialIndex::Serial;

    struct Entry
    {
        Serial serial;
        std::size_t hash;
        VEKRef<VEKBaseUnknown> element;
        VEKPathElement* path; // The element, when it is the set's own copy of a path.
    };

    int PositionOf(Serial serial) const;
    void Renumber();
    static void Disown(const Entry& entry);
    void NoteChange(int dispatch);

    std::deque<Entry> _entries; // By rising serial.
    SerialIndex _byValue;
    Serial _nextSerial = 0;
    int _cursor = 0;
    bool _changed = false;
};
