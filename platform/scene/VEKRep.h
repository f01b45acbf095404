#pragma once

#include <scene/VEK3DBoundingSphere.h>
#include <scene/VEKGraphicAttributeSet.h>
#include <scene/VEKModelIdentificator.h>

#include <vector>

class VEK3DBagRep;
class VEKManipulator;
class VEKRender;

/// A node of the scene. It is counted: each parent holds a reference, so it dies with the last one unless somebody
/// else holds it too.
///
/// The show, pick and highlight modes apply to everything below. The other attributes apply only where the
/// inheritance mode says so, and then the outermost representation that imposes one wins.
class VEK_API VEKRep : public VEKBaseUnknown
{
    VEK_CLASS(VEKRep, VEKBaseUnknown);

    static constexpr unsigned Shown = 0;
    static constexpr unsigned Hidden = 1;
    static constexpr unsigned Pickable = 0;
    static constexpr unsigned Unpickable = 1;

    /// Inheritance modes. The colour comes with its RGBA value and its transparency.
    static constexpr unsigned InheritColor = 0x1004;
    static constexpr unsigned InheritThickness = 0x10;
    static constexpr unsigned InheritLineType = 0x40;
    /// Everything below is seen and picked in front of the geometry.
    static constexpr unsigned InheritForeground = 0x10000;

    VEKRep() = default;
    VEKRep(const VEKRep&) = delete;
    VEKRep& operator=(const VEKRep&) = delete;

    /// Leaves every parent, and so ends unless the caller holds it.
    void Destroy();

    void SetShowMode(unsigned mode) { _hidden = mode != Shown; }
    bool IsHidden() const { return _hidden; }
    void SetPickMode(unsigned mode) { _attributes.SetPickMode(mode); }
    bool IsPickable() const { return _attributes.GetPickMode() == Pickable; }
    void SetHighlightMode(unsigned mode) { _highlighted = mode != 0; }
    bool IsHighlighted() const { return _highlighted; }

    void SetColor(unsigned index) { _attributes.SetColor(index); }
    void SetColorRGBA(VEKColor color) { _attributes.SetColorRGBA(color); }
    void SetTransparentMode(unsigned mode) { _attributes.SetTransparentMode(mode); }
    void SetLineType(unsigned type) { _attributes.SetLineType(type); }
    void SetThickness(unsigned thickness) { _attributes.SetThickness(thickness); }
    const VEKGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }

    /// Modes accumulate.
    void SetInheritanceMode(unsigned mode) { _inheritance |= mode; }
    unsigned GetInheritanceMode() const { return _inheritance; }

    /// A pick's path is made of the models of the representations that lead to the hit.
    void SetNewId(const VEKModelIdentificator& model) { _model = model; }
    const VEKModelIdentificator& GetModelIdentificator() const { return _model; }

    /// The manipulator that takes the pointer's events here, if any.
    VEKManipulator* GetManipulator() const { return _manipulator; }

    virtual VEK3DBoundingSphere GetBoundingElement() const = 0;
    static VEK3DBoundingSphere GetBoundsOfShown(std::span<const VEKRef<VEKRep>> reps);

    /// Draws what is below. Only a render calls it: use VEKRender::DrawRep.
    virtual void Draw(VEKRender& render) = 0;

private:
    friend VEK3DBagRep;
    friend VEKManipulator;

    VEKGraphicAttributeSet _attributes;
    unsigned _inheritance = 0;
    bool _hidden = false;
    bool _highlighted = false;
    VEKModelIdentificator _model;
    VEKWeak<VEKManipulator> _manipulator;
    std::vector<VEK3DBagRep*> _parents;
};

using VEKRepWeakRef = VEKWeak<VEKRep>;
