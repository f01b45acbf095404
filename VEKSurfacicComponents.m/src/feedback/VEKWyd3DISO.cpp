/*
 * Holds one representation for display inside a bag that carries the current editor's
 * transformation. SetRep swaps the child while the bag stays; a null representation drops the bag,
 * so the next one gets a new bag with the transformation of that moment.
 */
#include <quorlith/feedback/VEKWyd3DISO.h>

#include <scene/VEKIWydRepsContainer.h>
#include <shell/VEKFrmEditor.h>

VEK_IMPLEMENT_COMPONENT(VEKWyd3DISO, VEKBaseUnknown);
VEK_REGISTER_CHAINED_TIE(VEKIWydRepsContainer, VEKWyd3DISO);

VEKWyd3DISO::VEKWyd3DISO(VEK3DRep* rep)
{
    SetRep(rep);
}

VEK3DRep* VEKWyd3DISO::GetRep()
{
    // The bag is given an identifier made from this object each time it is asked for.
    if (_bag)
        _bag->SetNewId(VEKModelIdentificator(this));
    return _bag.Get();
}

VEKRef<VEK3DRep> VEKWyd3DISO::SetRep(VEK3DRep* rep)
{
    VEKRef<VEK3DRep> previous = VEKShare(std::exchange(_rep, rep).Get());
    if (!rep) {
        _bag = nullptr;
        return nullptr;
    }
    if (!_bag)
        BuildRepBag();
    if (previous)
        _bag->RemoveChild(*previous);
    _bag->AddChild(*rep);
    return previous;
}

void VEKWyd3DISO::BuildRepBag()
{
    _bag = VEKMake<VEK3DBagRep>();
    if (const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor())
        _bag->SetMatrix(*VEKMake<VEK4x4Matrix>(editor->GetTransformation()));
}
