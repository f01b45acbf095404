#include <shell/VEKFrmEditor.h>

#include <commands/VEKCommandSelector.h>
#include <model/VEKDocument.h>
#include <model/VEKIEdit.h>
#include <scene/VEKCSO.h>
#include <scene/VEKHSO.h>
#include <scene/VEKISO.h>
#include <scene/VEKPSO.h>
#include <scene/VEKVueNotification.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>

VEKFrmEditor::VEKFrmEditor(VEKDocument* document)
    : VEKCommand(nullptr, "Editor"), _document(VEKShare(document)), _cso(VEKMake<VEKCSO>()), _hso(VEKMake<VEKHSO>()),
      _pso(VEKMake<VEKPSO>()), _iso(VEKMake<VEKISO>()), _commands(VEKMake<VEKCommandSelector>()),
      _activeObject(document), _workbenchObject(document)
{}

VEKFrmEditor::~VEKFrmEditor()
{
    _commands->EndAll();
}

VEKFrmEditor* VEKFrmEditor::GetCurrentEditor()
{
    const VEKFrmWindow* window = VEKFrmLayout::FindCurrentWindow();
    return window ? window->GetEditor() : nullptr;
}

VEKDocument* VEKFrmEditor::GetDocument() const
{
    return _document.Get();
}

VEKCSO* VEKFrmEditor::GetCSO() const
{
    return _cso.Get();
}

VEKHSO* VEKFrmEditor::GetHSO() const
{
    return _hso.Get();
}

VEKPSO* VEKFrmEditor::GetPSO() const
{
    return _pso.Get();
}

VEKISO* VEKFrmEditor::GetISO() const
{
    return _iso.Get();
}

void VEKFrmEditor::SetUIActiveObject(const VEKPathElement* path, bool changeWorkbench)
{
    if (!path)
        return;
    _activeObject = *path;
    if (changeWorkbench)
        _workbenchObject = *path;
}

VEKCommandSelector* VEKFrmEditor::GetCommandSelector() const
{
    return _commands.Get();
}

VEKUndoEngine* VEKFrmEditor::GetNoEngine() const
{
    return &_commands->GetUndoEngine();
}

void VEKFrmEditor::SetRepeatedCommand(VEKCommandHeader* header)
{
    _repeated = header;
}

VEKNotifPropagationMode VEKFrmEditor::AnalyseNotification(VEKCommand* sender, VEKNotification* notification)
{
    auto* fromViewer = VEKQuery<VEKVueNotification>(notification);
    if (!fromViewer)
        return VEKNotifTransmitToFather;
    VEKCommand* command = _commands->GetActiveCommand();
    if (!command || !command->ReceiveNotification(sender, notification))
        ActWithoutCommand(sender, *fromViewer);
    return VEKNotifDontTransmitToFather;
}

void VEKFrmEditor::ActWithoutCommand(VEKCommand* sender, VEKVueNotification& notification)
{
    const VEKRef<VEKPathElement> path = notification.GetPath(sender);
    if (VEKQuery<VEKPreactivate>(&notification)) {
        _pso->Empty();
        _pso->AddElement(path.Get());
    } else if (VEKQuery<VEKEndPreactivate>(&notification)) {
        _pso->Empty();
    } else if (VEKQuery<VEKActivate>(&notification)) {
        Select(path.Get(), (notification.GetModifier() & VEKControlModifier) != 0);
    } else if (VEKQuery<VEKEdit>(&notification) && path) {
        Edit(*path);
    }
}

void VEKFrmEditor::Select(VEKPathElement* path, bool extend)
{
    if (!extend) {
        _cso->Empty();
        _hso->Empty();
    }
    if (_cso->AddElement(path)) {
        _hso->AddElement(path);
    } else {
        _cso->RemoveElement(path);
        _hso->RemoveElement(path);
    }
}

void VEKFrmEditor::Edit(VEKPathElement& path)
{
    // A double click while a command runs is only a hasty pick.
    if (_commands->GetActiveCommand())
        return;
    if (const VEKIEdit_var editable = path.Search<VEKIEdit>()) {
        // What is edited is no input for its own command.
        Select(nullptr, false);
        editable->Activate(&path);
    }
}
