#pragma once

#include <math/VEK4x4Matrix.h>
#include <scene/VEK3DRep.h>

/// A group of representations, drawn in the order they were added, under an optional placement.
class VEK_API VEK3DBagRep : public VEK3DRep
{
    VEK_CLASS(VEK3DBagRep, VEK3DRep);

    ~VEK3DBagRep() override;

    /// Takes a reference of its own. A child is not added twice.
    void AddChild(VEKRep& child);
    /// Destroys nothing: the bag's reference goes to the caller. Empty when it was no child.
    VEKRef<VEKRep> RemoveChild(VEKRep& child);
    void Empty();

    bool HasChild(const VEKRep& child) const;
    const std::vector<VEKRef<VEKRep>>& GetChildren() const { return _children; }

    void SetMatrix(const VEK4x4Matrix& matrix) { _placement = matrix.GetTransformation(); }
    /// Null without a matrix.
    const VEKMathTransformation* GetPlacement() const { return _placement ? &*_placement : nullptr; }

    void Draw(VEKRender& render) override;

protected:
    VEK3DBoundingSphere ComputeBounds() const override;

private:
    std::vector<VEKRef<VEKRep>> _children;
    std::optional<VEKMathTransformation> _placement;
};
