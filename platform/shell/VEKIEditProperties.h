#pragma once

#include <foundation/VEKDictionary.h>
#include <foundation/VEKList.h>

class VEKEditorPage;

enum VEKEditMode
{
    VEKEditReadOnly,
    VEKEditReadWrite
};

VEK_DECLARE_HANDLE(VEKIEditProperties);

/// A page of the properties editor (see VEKEditorManager).
class VEK_API VEKIEditProperties : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIEditProperties, VEKBaseUnknown);

    virtual void ExtractFromSelection(VEKListValVEKBaseUnknown_var& oExtract,
                                      const VEKListValVEKBaseUnknown_var* selection) = 0;
    virtual void BuildEditor(VEKEditorPage* page) = 0;
    virtual void SetPropertyValue(const VEKListValVEKBaseUnknown_var& objects, VEKEditMode mode) = 0;
    virtual void CommitModification(const VEKListValVEKBaseUnknown_var& objects) = 0;
    virtual void CancelModification(const VEKListValVEKBaseUnknown_var& objects) = 0;
    virtual int OKToRepaintOnCommit() = 0;
    virtual void CloseWindowFromEditor() = 0;
    virtual VEKUnicodeString GetEditorTitle() = 0;
    virtual void SetEditorSize(int& oSize) = 0;
    virtual int GetUndoFromEditor() = 0;
};

template <class Class>
class TIE_VEKIEditProperties final : public VEKTie<VEKIEditProperties, Class>
{
    void ExtractFromSelection(VEKListValVEKBaseUnknown_var& oExtract,
                              const VEKListValVEKBaseUnknown_var* selection) override
    {
        this->Target().ExtractFromSelection(oExtract, selection);
    }
    void BuildEditor(VEKEditorPage* page) override { this->Target().BuildEditor(page); }
    void SetPropertyValue(const VEKListValVEKBaseUnknown_var& objects, VEKEditMode mode) override
    {
        this->Target().SetPropertyValue(objects, mode);
    }
    void CommitModification(const VEKListValVEKBaseUnknown_var& objects) override
    {
        this->Target().CommitModification(objects);
    }
    void CancelModification(const VEKListValVEKBaseUnknown_var& objects) override
    {
        this->Target().CancelModification(objects);
    }
    int OKToRepaintOnCommit() override { return this->Target().OKToRepaintOnCommit(); }
    void CloseWindowFromEditor() override { this->Target().CloseWindowFromEditor(); }
    VEKUnicodeString GetEditorTitle() override { return this->Target().GetEditorTitle(); }
    void SetEditorSize(int& oSize) override { this->Target().SetEditorSize(oSize); }
    int GetUndoFromEditor() override { return this->Target().GetUndoFromEditor(); }
};
