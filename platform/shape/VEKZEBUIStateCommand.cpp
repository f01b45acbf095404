#include <shape/VEKZEBUIStateCommand.h>

#include <model/VEKIBuildPath.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <shape/VEKIPrtPart.h>
#include <shell/VEKFrmEditor.h>

VEKZEBUIStateCommand::VEKZEBUIStateCommand(const VEKString& name, VEKBehavior behavior, VEKCommandMode mode,
                                           const VEKPathElement* workingPath, const VEKPathElement* activeObjectPath)
    : VEKStateCommand(name, behavior, mode), _workingPath(CopyOrActivePath(workingPath)),
      _activeObjectPath(CopyOrActivePath(activeObjectPath))
{}

VEKRef<VEKPathElement> VEKZEBUIStateCommand::CopyOrActivePath(const VEKPathElement* path) const
{
    if (path)
        return VEKMake<VEKPathElement>(*path);
    return GetEditor() ? VEKMake<VEKPathElement>(GetEditor()->GetUIActiveObject()) : VEKMake<VEKPathElement>();
}

void VEKZEBUIStateCommand::SetWorkingPath(const VEKPathElement* path)
{
    _workingPath = CopyOrActivePath(path);
}

void VEKZEBUIStateCommand::SetActiveObjectPath(const VEKPathElement* path)
{
    _activeObjectPath = CopyOrActivePath(path);
}

VEKISpecObject_var VEKZEBUIStateCommand::GetPart() const
{
    return _workingPath->Search<VEKIPrtPart>();
}

VEKISpecObject_var VEKZEBUIStateCommand::GetCurrentFeature() const
{
    const VEKIPrtPart_var part = GetPart();
    return part ? part->GetCurrentFeature() : nullptr;
}

void VEKZEBUIStateCommand::SetCurrentFeature(const VEKISpecObject_var& feature)
{
    if (const VEKIPrtPart_var part = GetPart())
        part->SetCurrentFeature(feature);
}

VEKCSO* VEKZEBUIStateCommand::GetCSO() const
{
    return GetEditor() ? GetEditor()->GetCSO() : nullptr;
}

VEKHSO* VEKZEBUIStateCommand::GetHSO() const
{
    return GetEditor() ? GetEditor()->GetHSO() : nullptr;
}

VEKRef<VEKPathElement> VEKZEBUIStateCommand::GivePathElementFrom(const VEKISpecObject_var& feature) const
{
    const VEKIBuildPath_var builder = feature;
    return builder ? builder->ExtractPathElement(_workingPath.Get()) : nullptr;
}

VEKRef<VEKPathElement> VEKZEBUIStateCommand::AddTo(VEKSO* set, const VEKISpecObject_var& feature) const
{
    VEKRef<VEKPathElement> path = GivePathElementFrom(feature);
    if (set)
        set->AddElement(path.Get());
    return path;
}

VEKRef<VEKPathElement> VEKZEBUIStateCommand::AddInCSO(const VEKISpecObject_var& feature)
{
    return AddTo(GetCSO(), feature);
}

VEKRef<VEKPathElement> VEKZEBUIStateCommand::AddInHSO(const VEKISpecObject_var& feature)
{
    return AddTo(GetHSO(), feature);
}

void VEKZEBUIStateCommand::EnterStage(Stage stage)
{
    VEKStateCommand::EnterStage(stage);
    if (stage == Stage::Ended && GetStartMode() == VEKCommandModeExclusive && GetHSO())
        GetHSO()->Empty();
}
