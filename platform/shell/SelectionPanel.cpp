#include <shell/SelectionPanel.h>

#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <widgets/VEKDlgDocument.h>

SelectionPanel::SelectionPanel(const VEKString& name, const VEKPathElement& selection)
    : VEKFrmDialog(nullptr, name), _selection(selection)
{
    const VEKDialog* mainWindow = VEKApplicationFrame::FindMainWindow();
    for (int number = 0; mainWindow && number < mainWindow->GetChildCount(); ++number)
        if (auto* former = dynamic_cast<SelectionPanel*>(mainWindow->GetChildFromChildNumber(number));
            former && former != this && former->GetName() == name)
            former->Close();

    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &SelectionPanel::OnOK);
    for (VEKNotification* closing : {GetDiaCANCELNotification(), GetDiaCLOSENotification(), GetWindCloseNotification()})
        AddAnalyseNotificationCB(this, closing, &SelectionPanel::OnClose);
    AddCallback(VEKFrmLayout::GetCurrentLayout(), VEKFrmWindow::WINDOW_DEACTIVATED, &SelectionPanel::Close);
    SetVisibility(VEKDlgShow);
}

const char* SelectionPanel::GetResourceFilename(int index) const
{
    return index <= 0 ? GetName().CStr() : VEKFrmDialog::GetResourceFilename(index - 1);
}

void SelectionPanel::OnOK(VEKCommand*, VEKNotification*, void*)
{
    SetVisibility(VEKDlgHide);
    Accept();
    Close();
}

void SelectionPanel::OnClose(VEKCommand*, VEKNotification*, void*)
{
    Close();
}

void SelectionPanel::Close()
{
    SetVisibility(VEKDlgHide);
    RequestDelayedDestruction();
}
