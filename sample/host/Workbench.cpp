/*
 * Swaps the toolbars on the main window for those of a workbench, and reads them back as text.
 * Each call looks the toolbars up again by one fixed name, so no pointer to them is kept here
 * between calls. Removing the former ones and building the new ones fall inside one transaction,
 * while the description walks whatever widgets are there when it is asked for.
 */
#include <host/Workbench.h>

#include <commands/VEKTransaction.h>
#include <foundation/VEKDictionary.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKCmdContainer.h>
#include <shell/VEKFrmToolbar.h>
#include <shell/VEKIWorkbench.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgSeparator.h>

namespace {

constexpr const char* ToolbarsName = "Toolbars";

VEKDialog* FindToolbars()
{
    const VEKDialog* mainWindow = VEKApplicationFrame::FindMainWindow();
    return mainWindow ? mainWindow->FindWidget(ToolbarsName) : nullptr;
}

std::string DescribeButton(const VEKDialog& button)
{
    // The mark goes in before the brackets go round, so an insensitive button that is checked
    // reads "([x] Title)".
    std::string text = button.GetTitle().Str();
    if (const auto* check = VEKQuery<VEKDlgCheckButton>(&button))
        text.insert(0, check->IsChecked() ? "[x] " : "[ ] ");
    return button.IsReachable() ? text : "(" + text + ")";
}

std::string DescribeToolbar(const VEKDialog& toolbar)
{
    std::string line = toolbar.GetTitle().IsEmpty() ? toolbar.GetName().Str() : toolbar.GetTitle().Str();
    for (int number = 0; number < toolbar.GetChildCount(); ++number)
        if (const VEKDialog* child = toolbar.GetChildFromChildNumber(number); !VEKQuery<VEKDlgSeparator>(child))
            line += (number == 0 ? ": " : ", ") + DescribeButton(*child);
    return line + "\n";
}

} // namespace

bool ShowWorkbench(const char* name)
{
    const VEKIWorkbench_var workbench = VEKInstantiateComponent<VEKIWorkbench>(name);
    VEKDialog* mainWindow = VEKApplicationFrame::FindMainWindow();
    if (!workbench || !mainWindow)
        return false;

    const VEKTransaction transaction;
    // This search has to come before the new toolbars are built: their container bears the same
    // name, so a later search could find them instead of the former ones.
    if (VEKDialog* former = FindToolbars())
        former->RequestDelayedDestruction();
    workbench->CreateCommands();
    VEKCmdContainer toolbars(ToolbarsName, VEKCmdAccess::Persistent);
    workbench->CreateToolbars(toolbars);
    new VEKFrmToolbar(mainWindow, toolbars);
    return true;
}

std::string DescribeToolbars()
{
    std::string text;
    if (const VEKDialog* toolbars = FindToolbars())
        for (int number = 0; number < toolbars->GetChildCount(); ++number)
            text += DescribeToolbar(*toolbars->GetChildFromChildNumber(number));
    return text;
}
