#pragma once

#include <scene/VEKSO.h>

class VEKRep;

/// An editor's interactive set of objects: temporary things that its viewer draws beside the document.
///
/// An element is a VEKModelForRep3D, or answers VEKIWydRepsContainer or VEKI3DGeoVisu.
class VEK_API VEKISO : public VEKSO
{
    VEK_CLASS(VEKISO, VEKSO);

    /// Tells that the member's drawing has changed. Anything else is ignored.
    void UpdateElement(const VEKBaseUnknown* element);
    /// How many times that was told, hence how many redraws were asked for.
    long GetUpdateCount() const { return _updateCount; }

    VEKBaseUnknown* GetNextElement() { return NextElement(); }

    /// What the element looks like now; none when it has no drawing.
    static VEKRef<VEKRep> GetRepOf(VEKBaseUnknown& element);

private:
    long _updateCount = 0;
};
