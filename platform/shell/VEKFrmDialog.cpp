#include <shell/VEKFrmDialog.h>

#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgDocument.h>

VEKFrmDialog::VEKFrmDialog(VEKDialog* parent, const VEKString& name, VEKDlgStyle style)
    : VEKDlgDialog(parent ? parent : VEKApplicationFrame::FindMainWindow(), name, style)
{}
