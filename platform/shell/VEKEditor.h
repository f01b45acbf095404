#pragma once

#include <foundation/VEKEventSubscriber.h>
#include <shell/VEKIEditProperties.h>

class VEKDocument;
class VEKSettingRepository;

/// The base of the pages of the properties editor and of the settings editor: a page that shows nothing, takes no
/// object and changes nothing. The operations with a list serve the first, those with a repository the second.
class VEK_API VEKEditor : public VEKEventSubscriber
{
    VEK_CLASS(VEKEditor, VEKEventSubscriber);

    virtual void BuildEditor(VEKEditorPage* page) = 0;
    virtual void CloseWindowFromEditor() {}
    virtual VEKUnicodeString GetEditorTitle() { return {}; }
    virtual void SetPropertyValue(const VEKListValVEKBaseUnknown_var&, VEKEditMode) {}
    virtual void SetUserSettingsValue(VEKSettingRepository*) {}
    virtual void ResetUserSettingsValue() {}
    virtual void CommitModification(VEKSettingRepository*) {}
    virtual void CommitModification(const VEKListValVEKBaseUnknown_var&) {}
    virtual void CancelModification(VEKSettingRepository*) {}
    virtual void CancelModification(const VEKListValVEKBaseUnknown_var&) {}
    virtual int OKToRepaintOnCommit() { return 0; }
    virtual void ExtractFromSelection(VEKListValVEKBaseUnknown_var& oExtract, const VEKListValVEKBaseUnknown_var*)
    {
        oExtract.RemoveAll();
    }
    virtual int QueryAcceptDocument(VEKDocument*) { return 1; }
    /// 0 is the smallest of the editor's sizes.
    virtual void SetEditorSize(int& oSize) { oSize = 0; }
    virtual int GetUndoFromEditor() { return 0; }
};
