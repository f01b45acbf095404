#pragma once

#include <foundation/VEKList.h>
#include <scene/VEKRep.h>

#include <span>

/// A chain of representations from a root of the scene down to a leaf, each of which it keeps alive.
class VEK_API VEKRepPath : public VEKBaseUnknown
{
    VEK_CLASS(VEKRepPath, VEKBaseUnknown);

    VEKRepPath() = default;
    explicit VEKRepPath(std::span<VEKRep* const> reps);

    const std::vector<VEKRef<VEKRep>>& GetReps() const { return _reps; }
    VEKRep* GetLeafRep() const { return _reps.empty() ? nullptr : _reps.back().Get(); }

    /// After InitToLeafRep, NextFatherRep answers the leaf first, and null past the root.
    void InitToLeafRep() { _cursor = _reps.size(); }
    VEKRep* NextFatherRep() { return _cursor == 0 ? nullptr : _reps[--_cursor].Get(); }

private:
    std::vector<VEKRef<VEKRep>> _reps;
    std::size_t _cursor = 0;
};

/// One hit of a pick: the representations that lead to it, and which primitive of the last one it was.
/// The default one is empty. A pick path may be counted or be a plain value.
class VEK_API VEKPickPath : public VEKRepPath
{
    VEK_CLASS(VEKPickPath, VEKRepPath);

    VEKPickPath() = default;
    VEKPickPath(std::span<VEKRep* const> reps, int subElement, const VEKMathPointf& point)
        : VEKRepPath(reps), _subElement(subElement), _point(point)
    {}

    /// The sub-element is the index that VEK3DGeomRep::GetElement takes.
    bool HasSubElement() const { return _subElement >= 0; }
    int GetCurrentSubElement() const { return _subElement; }
    /// Where the hit is, in the model.
    const VEKMathPointf& GetPoint() const { return _point; }

private:
    int _subElement = -1;
    VEKMathPointf _point;
};

/// The hits of one pick, the foremost first.
using VEKPickPathList = VEKList<VEKRef<VEKPickPath>>;
