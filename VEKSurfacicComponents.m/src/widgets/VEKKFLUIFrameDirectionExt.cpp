#include <foundation/VEKDictionary.h>
#include <quorlith/widgets/VEKIKFLFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIFrameDirection.h>

/// Ties a direction feature to the frame that edits it.
class VEKKFLUIFrameDirectionExt : public VEKIKFLFrameDirection
{
    VEK_DECLARE_CLASS(VEKKFLUIFrameDirectionExt);

    VEKKFLUIFrameDirection* CreateFrame(VEKDlgDialog* dialog, VEKDialog* parent, VEKGuiContextualMenuData menuData,
                                        std::uint64_t withLabel, int selectorStyle, VEKBoolean withPushButton) override
    {
        _frame = new VEKKFLUIFrameDirection(dialog, parent, this, "FraDirection", VEKDlgFrameBorderless,
                                            static_cast<VEKKFLUISelector::VEKKFLUISelectorStyle>(selectorStyle),
                                            menuData, withLabel, withPushButton);
        return _frame;
    }

    VEKKFLUIFrameDirection* GetFrame() override { return _frame; }
    void SetFrame(VEKKFLUIFrameDirection* frame) override { _frame = frame; }

    void SetDirectionFeature(VEKIKFLDirection_var direction) override
    {
        if (_frame)
            _frame->SetDirectionFeature(direction);
    }

    void SetUseDirectionFeature(const VEKIKFLUseDirection_var& user) override
    {
        if (_frame)
            _frame->SetUseDirectionFeature(user);
    }

    void SetSelectedFeature(const VEKISpecObject_var& feature) override
    {
        if (_frame && feature)
            _frame->SetFeature(feature);
        else if (_frame)
            _frame->UpdateComponentsDisplay();
    }

    void GetName(VEKUnicodeString& oLine) override
    {
        if (_frame)
            _frame->GetName(oLine);
    }

    VEKNotification* GetDirElemNotification() override { return _frame ? _frame->GetDirElemNotification() : nullptr; }
    VEKNotification* GetDirCoordNotification() override { return _frame ? _frame->GetDirCoordNotification() : nullptr; }

    VEKNotification* GetDirCoordPanelOKNotification() override
    {
        return _frame ? _frame->GetDirCoordPanelOKNotification() : nullptr;
    }

    VEKNotification* GetDirRemoveNotification() override
    {
        return _frame ? _frame->GetDirRemoveNotification() : nullptr;
    }

    void ForgetFrame(VEKKFLUIFrameDirection* frame) override
    {
        if (_frame == frame)
            _frame = nullptr;
    }

private:
    // Weak, since a frame that was given another direction does not tell this one of its end.
    VEKWeak<VEKKFLUIFrameDirection> _frame;
};

VEK_IMPLEMENT_CLASS(VEKKFLUIFrameDirectionExt, VEKMetaKind::DataExtension, VEKIKFLFrameDirection, "KFLDirection");
VEK_REGISTER_BOA(VEKIKFLFrameDirection, VEKKFLUIFrameDirectionExt);
