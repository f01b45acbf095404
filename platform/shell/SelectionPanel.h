#pragma once

#include <scene/VEKPathElement.h>
#include <shell/VEKFrmDialog.h>

/// A panel of the application about one object of the current window. It leaves the running command alone, and closes
/// when the user leaves that window or opens the same panel again. Its texts are in the catalog of its name.
/// Private to the shell.
class SelectionPanel : public VEKFrmDialog
{
public:
    const char* GetResourceFilename(int index) const override;

protected:
    SelectionPanel(const VEKString& name, const VEKPathElement& selection);

    const VEKPathElement& GetSelection() const { return _selection; }

    /// The user's OK. The panel is hidden by then, and ends afterwards.
    virtual void Accept() = 0;

private:
    void OnOK(VEKCommand* sender, VEKNotification* notification, void* data);
    void OnClose(VEKCommand* sender, VEKNotification* notification, void* data);
    void Close();

    VEKPathElement _selection;
};
