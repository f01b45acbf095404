#include <shell/VEKFrmNotify.h>

#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgDocument.h>

VEKFrmNotify::VEKFrmNotify(VEKDialog* parent, const VEKString& name, VEKDlgStyle style)
    : VEKDlgNotify(parent ? parent : VEKApplicationFrame::FindMainWindow(), name, style)
{}
