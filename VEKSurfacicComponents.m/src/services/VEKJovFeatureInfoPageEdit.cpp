#include "VEKJovFeatureInfoPageEdit.h"

#include "VEKJovFeatureInfoPageDlg.h"

#include <foundation/VEKMsgCatalog.h>
#include <model/VEKISpecObject.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKEditorPage.h>

VEK_IMPLEMENT_COMPONENT(VEKJovFeatureInfoPageEdit, VEKEditor);
VEK_REGISTER_TIE(VEKIEditProperties, VEKJovFeatureInfoPageEdit);

void VEKJovFeatureInfoPageEdit::BuildEditor(VEKEditorPage* page)
{
    _dialog = new VEKJovFeatureInfoPageDlg(page);
    if (_dialog)
        _dialog->Build();
}

VEKUnicodeString VEKJovFeatureInfoPageEdit::GetEditorTitle()
{
    return VEKMsgCatalog::BuildMessage(VEKJovFeatureInfoPageDlg::Catalog, "MainPageTitle", {}, "Information");
}

void VEKJovFeatureInfoPageEdit::SetPropertyValue(const VEKListValVEKBaseUnknown_var& objects, VEKEditMode)
{
    if (_dialog)
        _dialog->Fill(objects);
}

void VEKJovFeatureInfoPageEdit::ExtractFromSelection(VEKListValVEKBaseUnknown_var& oExtract,
                                                     const VEKListValVEKBaseUnknown_var* selection)
{
    oExtract = selection ? *selection : VEKListValVEKBaseUnknown_var();
    oExtract.RemoveIf([](const VEKBaseUnknown_var& selected) {
        const VEKISpecObject_var feature = VEKJovFeatureInfoPageDlg::FeatureOf(selected);
        return !feature || VEKPyvUtilitiesBody::HasAYRTPolyhedralTopology(feature) != S_OK;
    });
}

void VEKJovFeatureInfoPageEdit::SetEditorSize(int& oSize)
{
    constexpr int MediumSize = 1;
    oSize = MediumSize;
}
