#include <scene/VEK3DBagRep.h>

#include <scene/VEKRender.h>

VEK3DBagRep::~VEK3DBagRep()
{
    Empty();
}

void VEK3DBagRep::AddChild(VEKRep& child)
{
    if (HasChild(child))
        return;
    _children.push_back(VEKShare(&child));
    child._parents.push_back(this);
}

VEKRef<VEKRep> VEK3DBagRep::RemoveChild(VEKRep& child)
{
    if (std::erase(child._parents, this) == 0)
        return nullptr;
    VEKRef<VEKRep> removed = VEKShare(&child);
    std::erase(_children, removed);
    return removed;
}

void VEK3DBagRep::Empty()
{
    for (const VEKRef<VEKRep>& child : std::exchange(_children, {}))
        std::erase(child->_parents, this);
}

bool VEK3DBagRep::HasChild(const VEKRep& child) const
{
    return std::ranges::find(child._parents, this) != child._parents.end();
}

void VEK3DBagRep::Draw(VEKRender& render)
{
    render.DrawChildren(_children, GetPlacement());
}

VEK3DBoundingSphere VEK3DBagRep::ComputeBounds() const
{
    const VEK3DBoundingSphere bounds = GetBoundsOfShown(_children);
    if (!_placement || bounds.IsEmpty())
        return bounds;
    const auto scale = static_cast<float>(_placement->GetFirstColumn().Norm());
    return {VEKMathPointf(*_placement * VEKMathPoint(bounds.GetCenter())), bounds.GetRadius() * scale};
}
