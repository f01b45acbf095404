#pragma once

#include <model/VEKIContainer.h>

#include <memory>

class VEKSpecObject;

/// Remembers a container as it is now, at the cost of one copy of each feature that changes while the mark lives.
/// Marks are independent of each other, and may outlive their container.
class VEK_API VEKModelMark
{
public:
    /// A mark on no container does nothing.
    explicit VEKModelMark(const VEKIContainer_var& container);
    VEKModelMark(const VEKModelMark&) = delete;
    VEKModelMark& operator=(const VEKModelMark&) = delete;
    ~VEKModelMark();

    /// Features made since the mark are removed, removed ones come back, and the others get their values back.
    void RollBack();

private:
    friend class VEKContainer;
    struct Memory;

    void Remember(VEKSpecObject& feature);

    std::unique_ptr<Memory> _memory;
};
