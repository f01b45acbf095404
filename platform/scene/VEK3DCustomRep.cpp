#include <scene/VEK3DCustomRep.h>

#include <scene/VEKRender.h>

VEK3DCustomRep::VEK3DCustomRep(VEKRef<VEKGraphicPrimitive> primitive, const VEKGraphicAttributeSet& attributes)
{
    AddGP(std::move(primitive), attributes);
}

void VEK3DCustomRep::AddGP(VEKRef<VEKGraphicPrimitive> primitive, const VEKGraphicAttributeSet& attributes)
{
    if (primitive)
        _entries.push_back({std::move(primitive), attributes});
}

VEKRef<VEKGraphicPrimitive> VEK3DCustomRep::RemoveGP(const VEKGraphicPrimitive* primitive)
{
    const auto entry = std::ranges::find(_entries, primitive, [](const Entry& each) { return each.primitive.Get(); });
    if (entry == _entries.end())
        return nullptr;
    VEKRef<VEKGraphicPrimitive> removed = entry->primitive;
    _entries.erase(entry);
    return removed;
}

VEKGraphicPrimitive* VEK3DCustomRep::GetGP(int index) const
{
    return index >= 0 && index < GetGPSize() ? _entries[index].primitive.Get() : nullptr;
}

VEKGraphicAttributeSet* VEK3DCustomRep::GetGPAttribute(int index)
{
    return GetGP(index) ? &_entries[index].attributes : nullptr;
}

void VEK3DCustomRep::Draw(VEKRender& render)
{
    for (int index = 0; index < GetGPSize(); ++index)
        render.DrawPrimitive(*_entries[index].primitive, _entries[index].attributes, index);
}

VEK3DBoundingSphere VEK3DCustomRep::ComputeBounds() const
{
    std::vector<VEK3DBoundingSphere> spheres;
    for (const Entry& entry : _entries)
        spheres.push_back(entry.primitive->GetBounds());
    return VEK3DBoundingSphere(std::move(spheres));
}
