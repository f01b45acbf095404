#include <shell/VEKApplicationFrame.h>

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <shell/HostHeaders.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmLayout.h>
#include <widgets/VEKDlgDocument.h>

namespace {

VEKApplicationFrame* theFrame = nullptr;

} // namespace

VEKApplicationFrame::VEKApplicationFrame()
    : _mainWindow(new VEKDlgDocument(nullptr, "MainWindow")), _layout(VEKMake<VEKFrmLayout>())
{
    theFrame = this;
    _mainWindow->SetVisibility(VEKDlgShow);
    CreateHostHeaders();
}

VEKApplicationFrame::~VEKApplicationFrame()
{
    _layout->CloseAllWindows();
    {
        const VEKTransaction transaction;
        VEKCommandSelector::GetCurrent().EndAll();
    }
    {
        const VEKTransaction transaction;
        if (_mainWindow)
            _mainWindow->RequestDelayedDestruction();
        VEKCommandHeader::EmptyHeaderList();
    }
    if (theFrame == this)
        theFrame = nullptr;
}

VEKApplicationFrame* VEKApplicationFrame::GetFrame()
{
    return theFrame;
}

VEKDlgDocument* VEKApplicationFrame::FindMainWindow()
{
    return theFrame ? theFrame->GetMainWindow() : nullptr;
}
