#pragma once

#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>
#include <shell/VEKFrmDialog.h>

class VEKDlgLabel;
class VEKKFLUISelector;
VEK_DECLARE_HANDLE(VEKITvrParm);

/// The dialog in which the user edits the three components of a direction and sees their axis system.
///
/// The editors change the parameters themselves. OK, Cancel and close only go on to the father, which shows the
/// panel, decides when OK is allowed and ends it.
class QUORLITH_API VEKKFLUIPanelCoord : public VEKFrmDialog
{
public:
    explicit VEKKFLUIPanelCoord(VEKDialog* parent);

    /// Called once. A null parameter gets no editor.
    void BuildPanel(VEKITvrParm_var x, VEKITvrParm_var y, VEKITvrParm_var z);

    /// Null shows the absolute axis system.
    void SetElemFeature(const VEKISpecObject_var& axisSystem);
    void SetHighlight();
    /// Null until the panel is built.
    VEKKFLUISelector* GetAxisSelector() const { return _axisSelector; }

    void PushOK(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData data);
    const char* GetResourceFilename(int index) const override;

private:
    VEKKFLUISelector* _axisSelector = nullptr;
    VEKDlgLabel* _axisLabel = nullptr;
};
