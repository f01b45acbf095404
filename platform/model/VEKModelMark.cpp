/*
 * Saves a feature's state just before its first change after the mark, and puts the saved states
 * back on a roll-back. The container lists its living marks and a mark holds the container weakly,
 * so either may end first.
 */
#include <model/VEKModelMark.h>

#include <model/VEKContainer.h>
#include <model/VEKSpecObject.h>

struct VEKModelMark::Memory
{
    struct Saved
    {
        VEKRef<VEKSpecObject> feature;
        VEKSpecObject::State state;
    };

    VEKWeak<VEKContainer> container;
    std::map<VEKUnicodeString, int> lastNumbers;
    std::map<long, Saved> savedByRank;
};

VEKModelMark::VEKModelMark(const VEKIContainer_var& container) : _memory(std::make_unique<Memory>())
{
    if (VEKContainer* marked = VEKQuery<VEKContainer>(container.GetImpl())) {
        _memory->container = marked;
        _memory->lastNumbers = marked->_lastNumbers;
        marked->_marks.push_back(this);
    }
}

VEKModelMark::~VEKModelMark()
{
    if (_memory->container)
        std::erase(_memory->container->_marks, this);
}

void VEKModelMark::Remember(VEKSpecObject& feature)
{
    // The first state is the one that counts: for a value that goes 5, 7, 9 the mark keeps 5.
    if (!_memory->savedByRank.contains(feature._rank))
        _memory->savedByRank.emplace(feature._rank, Memory::Saved{VEKShare(&feature), feature._state});
}

void VEKModelMark::RollBack()
{
    VEKContainer* container = _memory->container;
    if (!container || container->_closed)
        return;

    // All the old links go before any new one is made: a feature may have changed fathers.
    for (auto& [rank, saved] : _memory->savedByRank) {
        saved.feature->Edit();
        saved.feature->UnlinkAll();
    }
    for (auto& [rank, saved] : _memory->savedByRank) {
        // The swap leaves the newer state in the map, where the clear below drops it; the mark can
        // then serve again.
        std::swap(saved.feature->_state, saved.state);
        saved.feature->LinkAll();
        container->Enlist(*saved.feature);
    }
    container->_lastNumbers = _memory->lastNumbers;
    _memory->savedByRank.clear();
}
