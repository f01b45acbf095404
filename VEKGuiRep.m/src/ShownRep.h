#pragma once

#include "ShortHelp.h"

#include <quorlith/feedback/VEKKFLUIRep.h>

#include <math/VEKMathVectorf.h>
#include <scene/VEK3DBagRep.h>
#include <scene/VEKModelForRep3D.h>

class VEKDlgContextualMenu;
class VEKDlgPushItem;

/// What the entries that draw something have in common: one model in the interactive set of objects, whose
/// representation is a bag. It is built once, and taken out by RequestDelayedDestruction.
class ShownRep : public VEKKFLUIRep
{
public:
    ShownRep(VEKCommand* father, VEKISO* iso, VEK4x4Matrix* matrix, VEKViewer* viewer)
        : VEKKFLUIRep(father, iso, matrix, viewer)
    {}

    using VEKKFLUIRep::SetHighlightMode;
    using VEKKFLUIRep::SetShowMode;

    void RequestDelayedDestruction() override;
    HRESULT SetShowMode(VEKBoolean show) override;
    HRESULT SetHighlightMode(VEKBoolean highlight) override;

protected:
    /// An entry that the feedback adds to a contextual menu by itself.
    struct MenuEntry
    {
        VEKUnicodeString GetTitle() const;

        const char* name;
        const char* icon;
        const char* catalog;
        const char* titleKey;
    };

    static constexpr MenuEntry HideEntry{"Hide", "I_SwapHideShow", "VEKFrameHeader",
                                         "VEKFrameHeader.SwapHideShow.Title"};
    static constexpr const char* MainManipulatorName = "Manipulator";

    /// The start of every build. It fails the second time.
    HRESULT MakeModel(VEKRef<VEK3DBagRep> bag = VEKMake<VEK3DBagRep>());
    /// The end of every build; a text that is not empty becomes the short help.
    HRESULT AddToISO(const VEKUnicodeString& shortHelp = {});

    /// Null when there is no bag or no memory.
    template <class Rep>
    Rep* MakeChild()
    {
        const auto child = VEKMake<Rep>();
        if (!child || !GetBag())
            return nullptr;
        GetBag()->AddChild(*child);
        return child.Get();
    }

    VEKModelForRep3D* GetModel() const { return _model.Get(); }
    /// Null until built.
    VEK3DBagRep* GetBag() const { return _model ? static_cast<VEK3DBagRep*>(_model->GetRep()) : nullptr; }

    /// Asks for a redraw. Answers false without a model or an interactive set.
    bool UpdateISO() const;
    /// Sets one mode of the bag, once there is one.
    HRESULT SetBagMode(void (VEKRep::*setter)(unsigned), unsigned mode);
    /// Whether changing a mode fails when there is no interactive set to tell.
    virtual bool NeedsISO() const { return true; }

    /// Highlights the drawing and shows the short help, or undoes both. Answers what UpdateISO does.
    bool ShowPointerOver(bool over);
    void ToggleShowMode();
    /// The step of a drag in the bag's coordinates; none without a placement matrix.
    std::optional<VEKMathVectorf> GetDragStep(VEKCommand* manipulator, VEKNotification* notification) const;
    /// Passes a double click in the viewer on to the father as a click. Answers false for any other edit request.
    bool SendEditAsActivation(VEKNotification* edit);

    /// The menu of a right click, without the entries it had; null when there is none.
    static VEKDlgContextualMenu* TakeOverMenu(VEKNotification* context);
    /// The entry reports to this object, to `onChoice` when that is given.
    void AddMenuEntry(VEKDlgContextualMenu& menu, const MenuEntry& entry, VEKCommandMethod onChoice = nullptr);
    void AddHideEntry(VEKDlgContextualMenu& menu);

    ShortHelp _shortHelp;

private:
    void HideItemCB(VEKCommand* entry, VEKNotification* notification, VEKCommandClientData);

    VEKRef<VEKModelForRep3D> _model;
};
