#pragma once

#include <scene/VEKSO.h>

/// A set whose members stand out in the viewer. A batch of changes is announced once, at its end.
class VEK_API VEKXSO : public VEKSO
{
    VEK_CLASS(VEKXSO, VEKSO);

    void AddElements(VEKBaseUnknown* element) { AddElement(element, 0); }
    void EndAddElements() { DispatchPendingChange(); }
    void RemoveElements(const VEKBaseUnknown* element) { RemoveElement(element, 0); }
    void EndRemoveElements() { DispatchPendingChange(); }
};
