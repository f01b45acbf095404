#pragma once

#include "ShownRep.h"

#include <topology/VEKCell.h>

class VEKManipulator;

/// The entry that highlights a plane, a body or a cell. It lights up and shows its text under the pointer, can be
/// hidden from its contextual menu, and stands for the geometry's path when it is picked.
class VEKKFLUIShapeRep : public ShownRep
{
    VEK_DECLARE_CLASS(VEKKFLUIShapeRep);

    using ShownRep::SetPickMode;
    using ShownRep::ShownRep;

    HRESULT BuildPlane(const VEKMathPlane& plane, const VEKUnicodeString& text,
                       const VEKGuiGraphicAttributeSet& attributes);
    HRESULT BuildBody(const VEKBody* body, const VEKListPtrVEKCell* excluded, const VEKUnicodeString& text,
                      const VEKGuiGraphicAttributeSet& attributes);
    HRESULT BuildCell(VEKCell* cell, const VEKUnicodeString& text, const VEKGuiGraphicAttributeSet& attributes);

    /// Keeps a copy.
    void SetPathElement(const VEKPathElement& path);

    void RequestDelayedDestruction() override;
    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override;
    VEKRef<VEKBaseUnknown> SendCommandSpecificObject(const char* className, VEKNotification* notification) override;
    HRESULT SetPickMode(VEKBoolean pick) override;

private:
    template <class Draw>
    HRESULT Build(const VEKUnicodeString& text, Draw draw);

    /// Each answers whether the notification stops here.
    bool React(VEKCommand* sender, VEKNotification* notification);
    bool ReactToPointer(bool over, VEKNotification* notification);
    bool ReactToRightClick(VEKNotification* notification);
    bool ReactToMenuEntry(const VEKCommand* entry);

    VEKRef<VEKPathElement> _path;
    VEKWeak<VEKManipulator> _manipulator;
};
