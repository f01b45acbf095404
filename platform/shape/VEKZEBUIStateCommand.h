#pragma once

#include <interaction/VEKStateCommand.h>
#include <model/VEKISpecObject.h>
#include <scene/VEKPathElement.h>

class VEKCSO;
class VEKHSO;

/// A state command that works in a part.
class VEK_API VEKZEBUIStateCommand : public VEKStateCommand
{
    VEK_CLASS(VEKZEBUIStateCommand, VEKStateCommand);

    /// The paths are copied. Where one is null, the editor's active path stands for it.
    VEKZEBUIStateCommand(const VEKString& name, VEKBehavior behavior, VEKCommandMode mode,
                         const VEKPathElement* workingPath = nullptr, const VEKPathElement* activeObjectPath = nullptr);

    /// The path down to the part, and the path of the object that is being edited. Never null, but maybe empty.
    VEKRef<VEKPathElement> GetWorkingPath() const { return _workingPath; }
    VEKRef<VEKPathElement> GetActiveObjectPath() const { return _activeObjectPath; }
    virtual void SetWorkingPath(const VEKPathElement* path);
    void SetActiveObjectPath(const VEKPathElement* path);

    /// The part on the working path; null when it holds none.
    VEKISpecObject_var GetPart() const;
    VEKISpecObject_var GetCurrentFeature() const;
    void SetCurrentFeature(const VEKISpecObject_var& feature);

    /// The editor's sets; null without an editor.
    VEKCSO* GetCSO() const;
    VEKHSO* GetHSO() const;

    /// Each answers the feature's path under the working path, or null when it has none.
    VEKRef<VEKPathElement> GivePathElementFrom(const VEKISpecObject_var& feature) const;
    VEKRef<VEKPathElement> AddInCSO(const VEKISpecObject_var& feature);
    VEKRef<VEKPathElement> AddInHSO(const VEKISpecObject_var& feature);

protected:
    void EnterStage(Stage stage) override;

private:
    VEKRef<VEKPathElement> CopyOrActivePath(const VEKPathElement* path) const;
    VEKRef<VEKPathElement> AddTo(class VEKSO* set, const VEKISpecObject_var& feature) const;

    VEKRef<VEKPathElement> _workingPath;
    VEKRef<VEKPathElement> _activeObjectPath;
};
