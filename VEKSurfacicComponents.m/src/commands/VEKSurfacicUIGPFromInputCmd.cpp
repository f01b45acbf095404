/*
 * Flips an integer flag of the selected surfacic copy between 0 and 1, then refreshes its graphic
 * properties where it supports that. The graph has one transition, whose condition is always true
 * and which has no target state, so the action waits for no input from the user.
 */
#include <quorlith/commands/VEKSurfacicUIGPFromInputCmd.h>

#include <foundation/VEKDictionary.h>
#include <scene/VEKCSO.h>
#include <shape/VEKISurfacicCopyNode.h>
#include <shape/VEKIVopGenerCopyBehavior.h>
#include <shell/VEKFrmEditor.h>

VEK_REGISTER_COMMAND(VEKSurfacicUIGPFromInputCmd);

namespace {

constexpr const char* CommandName = "VEKSurfacicUIGPFromInputCmd";

void SwitchInheritance(const VEKISurfacicCopyNode_var& copy)
{
    int inherits = 0;
    copy->GetGPFromInput(inherits);
    copy->SetGPFromInput(inherits == 0 ? 1 : 0);
    if (const VEKIVopGenerCopyBehavior_var behavior = copy)
        behavior->RefreshGraphicProperties();
}

void SwitchSelectedCopy()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    VEKCSO* selection = editor ? editor->GetCSO() : nullptr;
    // Zero or several selected elements leave everything as it is, while a single one is
    // deselected at the end even when no copy is found in its path.
    if (!selection || selection->GetSize() != 1)
        return;
    if (const VEKRef path = VEKShare(VEKQuery<VEKPathElement>((*selection)[0])))
        if (const VEKISurfacicCopyNode_var copy = path->Search<VEKISurfacicCopyNode>())
            SwitchInheritance(copy);
    selection->Empty();
}

} // namespace

VEKSurfacicUIGPFromInputCmd::VEKSurfacicUIGPFromInputCmd() : VEKStateCommand(CommandName, 0, VEKCommandModeExclusive) {}

const char* VEKSurfacicUIGPFromInputCmd::GetResourceFilename(int index) const
{
    return index < 1 ? CommandName : VEKDialogAgent::GetResourceFilename(index - 1);
}

void VEKSurfacicUIGPFromInputCmd::BuildGraph()
{
    AddTransition(GetInitialState("InitialState"), nullptr, Condition([] { return true; }),
                  Action(&SwitchSelectedCopy));
}
