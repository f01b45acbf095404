#pragma once

#include <foundation/VEKDictionary.h>
#include <model/VEKModify.h>
#include <scene/VEKI3DGeoVisu.h>

class VEKMechGeomVisu;

/// The model event that says a feature's geometry has changed.
class VEK_API VEKRejModify : public VEKModify
{
    VEK_CLASS(VEKRejModify, VEKModify);

    using VEKModify::VEKModify;
};

/// The visualisation of a type of feature that draws its geometry in its own way. Give it to the type with VEK_EXTEND.
class VEK_API VEKRejVisu : public VEKExtension<VEKI3DGeoVisu>
{
public:
    VEKRef<VEK3DRep> BuildRep() override;

protected:
    /// Called once, at the first drawing. From then on the answer hears of the feature's model events.
    virtual VEKMechGeomVisu* CreateGeomVisu() = 0;

private:
    VEKMechGeomVisu* _geometry = nullptr;
};

/// Draws a feature's result. It belongs to the feature of its visualisation, which GetImpl answers.
class VEK_API VEKMechGeomVisu : public VEKBaseUnknown
{
    VEK_CLASS(VEKMechGeomVisu, VEKBaseUnknown);

    explicit VEKMechGeomVisu(VEKRejVisu* visualisation);

    /// None for a feature without a result.
    virtual VEKRef<VEK3DRep> BuildRep();
    /// Answers 1 when the event makes the last representation stale, else 0.
    virtual int ModifyRep(const VEKNotification& event);
};
