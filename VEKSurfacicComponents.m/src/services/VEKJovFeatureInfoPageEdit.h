#pragma once

#include <shell/VEKEditor.h>

class VEKJovFeatureInfoPageDlg;

/// The read-only "Information" page of the properties editor, for features with a polyhedral topology.
class VEKJovFeatureInfoPageEdit : public VEKEditor
{
    VEK_DECLARE_CLASS(VEKJovFeatureInfoPageEdit);

    void BuildEditor(VEKEditorPage* page) override;
    VEKUnicodeString GetEditorTitle() override;
    void SetPropertyValue(const VEKListValVEKBaseUnknown_var& objects, VEKEditMode) override;
    void ExtractFromSelection(VEKListValVEKBaseUnknown_var& oExtract,
                              const VEKListValVEKBaseUnknown_var* selection) override;
    void SetEditorSize(int& oSize) override;

private:
    VEKWeak<VEKJovFeatureInfoPageDlg> _dialog;
};
