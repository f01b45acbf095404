#pragma once

#include <scene/VEK3DRep.h>
#include <scene/VEKGraphicPrimitive.h>

/// A list of primitives, drawn in the order they were added, each with its own copy of the attributes.
class VEK_API VEK3DCustomRep : public VEK3DRep
{
    VEK_CLASS(VEK3DCustomRep, VEK3DRep);

    VEK3DCustomRep() = default;
    VEK3DCustomRep(VEKRef<VEKGraphicPrimitive> primitive, const VEKGraphicAttributeSet& attributes);

    /// An empty handle is ignored.
    void AddGP(VEKRef<VEKGraphicPrimitive> primitive, const VEKGraphicAttributeSet& attributes);
    /// Destroys nothing: the representation's reference goes to the caller.
    VEKRef<VEKGraphicPrimitive> RemoveGP(const VEKGraphicPrimitive* primitive);

    /// Primitives count from 0. Both answer null out of range; the attributes may be changed in place.
    int GetGPSize() const { return static_cast<int>(_entries.size()); }
    VEKGraphicPrimitive* GetGP(int index) const;
    VEKGraphicAttributeSet* GetGPAttribute(int index);

    void Draw(VEKRender& render) override;

protected:
    VEK3DBoundingSphere ComputeBounds() const override;

private:
    struct Entry
    {
        VEKRef<VEKGraphicPrimitive> primitive;
        VEKGraphicAttributeSet attributes;
    };

    std::vector<Entry> _entries;
};
