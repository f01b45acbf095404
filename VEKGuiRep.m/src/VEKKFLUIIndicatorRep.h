#pragma once

#include "ShownRep.h"

class VEK3DManipulator;
class VEKGuiIndicatorData;

/// The old-style indicator: a box with an icon and a text, joined to a point by an arrow. The user can drag the box,
/// hover it for its short help, and hide it or read that help from its contextual menu.
class VEKKFLUIIndicatorRep final : public ShownRep
{
    VEK_DECLARE_CLASS(VEKKFLUIIndicatorRep);

    using ShownRep::ShownRep;

    /// Fails when the record names an icon that cannot be read.
    HRESULT Build(const VEKMathPoint& anchor, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp,
                  const VEKGuiGraphicAttributeSet& attributes);

    void RequestDelayedDestruction() override;

private:
    static constexpr MenuEntry PropertyEntry{"Property", "I_Properties", "VEKEditHeader",
                                             "VEKEditHeader.OpenProperty.Title"};

    bool NeedsISO() const override { return false; }

    HRESULT BuildArrow(const VEKGuiGraphicAttributeSet& attributes);
    HRESULT BuildBox(const VEKMathPoint& anchor, const VEKUnicodeString& text,
                     const VEKGuiGraphicAttributeSet& attributes);
    HRESULT BuildManipulator(VEKRep& box, const VEKMathPoint& anchor);

    void PreactivateCB(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void EndPreactivateCB(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void ManipulateCB(VEKCommand* manipulator, VEKNotification* notification, VEKCommandClientData);
    void EndManipulateCB(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void EditCB(VEKCommand*, VEKNotification* notification, VEKCommandClientData);
    void ContextCB(VEKCommand*, VEKNotification* notification, VEKCommandClientData);
    void ActivateCB(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void PropertyItemCB(VEKCommand*, VEKNotification*, VEKCommandClientData);

    VEKWeak<VEK3DManipulator> _manipulator;
    VEKRef<VEKGuiIndicatorData> _data;
};
