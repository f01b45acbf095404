#pragma once

#include <commands/VEKCommand.h>
#include <math/VEKMathTransformation.h>
#include <scene/VEKPathElement.h>

class VEKCommandHeader;
class VEKCSO;
class VEKDocument;
class VEKHSO;
class VEKISO;
class VEKPSO;
class VEKUndoEngine;
class VEKVueNotification;

/// Edits one document: it has the sets of objects that the document's windows show, and runs its commands.
///
/// What the user does in a viewer climbs to the editor, which offers it to the active command. When nobody takes it,
/// the editor preselects, selects or edits what is under the pointer. Its windows keep it; it closes with the last.
class VEK_API VEKFrmEditor : public VEKCommand
{
    VEK_CLASS(VEKFrmEditor, VEKCommand);

    /// Subscribed to on the layout. The editor's commands have ended by then, and its sets are still there.
    static constexpr VEKCallbackEvent EDITOR_CLOSE_ENDED = "EDITOR_CLOSE_ENDED";

    /// The editor keeps the document, which may be null. The active path starts as the document alone.
    explicit VEKFrmEditor(VEKDocument* document);
    ~VEKFrmEditor() override;

    /// The editor of the current window, or null.
    static VEKFrmEditor* GetCurrentEditor();

    VEKDocument* GetDocument() const;

    /// The current, highlighted, preselected and interactive sets. They live as long as the editor.
    VEKCSO* GetCSO() const;
    VEKHSO* GetHSO() const;
    VEKPSO* GetPSO() const;
    VEKISO* GetISO() const;

    /// The path from the document down to the object in which the user works.
    VEKPathElement GetUIActiveObject() const { return _activeObject; }
    /// The path that was active when the workbench last changed; the same, unless the user has gone deeper since.
    VEKPathElement GetUIActivePath() const { return _workbenchObject; }
    /// Null is ignored.
    void SetUIActiveObject(const VEKPathElement* path, bool changeWorkbench = true);

    /// Places the active object in the document; the identity unless the host sets another.
    const VEKMathTransformation& GetTransformation() const { return _transformation; }
    void SetTransformation(const VEKMathTransformation& transformation) { _transformation = transformation; }

    /// The compass of that number; the editor has at most one, number 0, and keeps it.
    VEKBaseUnknown* GetCompass(int number = 0) const { return number == 0 ? _compass.Get() : nullptr; }
    void SetCompass(VEKBaseUnknown* compass) { _compass = VEKShare(compass); }

    /// The selector that runs this editor's commands.
    VEKCommandSelector* GetCommandSelector() const;
    VEKUndoEngine* GetNoEngine() const;

    /// The header that the user started last, and would start again by repeating.
    VEKCommandHeader* GetRepeatedCommand() const { return _repeated; }
    void SetRepeatedCommand(VEKCommandHeader* header);
    void UnsetRepeatedCommand() { _repeated = nullptr; }

    VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification) override;

private:
    void ActWithoutCommand(VEKCommand* sender, VEKVueNotification& notification);
    void Select(VEKPathElement* path, bool extend);
    void Edit(VEKPathElement& path);

    // The document comes first, so that it outlives everything that points into it.
    VEKRef<VEKDocument> _document;
    VEKRef<VEKCSO> _cso;
    VEKRef<VEKHSO> _hso;
    VEKRef<VEKPSO> _pso;
    VEKRef<VEKISO> _iso;
    VEKRef<VEKCommandSelector> _commands;
    VEKPathElement _activeObject;
    VEKPathElement _workbenchObject;
    VEKMathTransformation _transformation;
    VEKRef<VEKBaseUnknown> _compass;
    VEKWeak<VEKCommandHeader> _repeated;
};
