/*
 * Draws the body of a B-rep feature in the warning colour and hands that drawing, wrapped in a
 * model, to the interactive set found at construction. At most one model is held, so Show, Hide
 * and the destructor all go through the same removal.
 */
#include <shape/VEKRejDisplayer.h>

#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKISO.h>
#include <scene/VEKModelForRep3D.h>
#include <shape/VEKIKvoBRep.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKBody.h>

VEKRejDisplayer::VEKRejDisplayer()
{
    // With no current editor the set stays null, and Show then draws nothing.
    if (const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor())
        _iso = editor->GetISO();
}

VEKRejDisplayer::~VEKRejDisplayer()
{
    Hide();
}

void VEKRejDisplayer::Show(const VEKBaseUnknown_var& element)
{
    // Comes before the checks, so an element that cannot be drawn still clears the previous one.
    Hide();
    const VEKIKvoBRep_var brep = element;
    const VEKI3DGeoVisu_var visu = brep ? brep->GetBody() : nullptr;
    if (!visu || !_iso)
        return;
    const VEKRef<VEK3DRep> rep = visu->BuildRep();
    rep->SetColor(VEKColorMap::Warning);
    rep->SetTransparentMode(1);
    rep->SetInheritanceMode(VEKRep::InheritColor);
    rep->SetPickMode(VEKRep::Unpickable);
    _model = VEKMake<VEKModelForRep3D>();
    _model->SetRep(rep);
    _iso->AddElement(_model.Get());
}

void VEKRejDisplayer::Hide()
{
    if (_iso)
        _iso->RemoveElement(_model.Get());
    _model = nullptr;
}
