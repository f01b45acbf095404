/*
 * Keeps attributes of a feature in step with the selectors or the direction frame that stand for
 * them in a panel. A pick goes through Take into the attribute, or into the direction it holds,
 * and the widget follows. In a list the order is turned round: the widget changes first and the
 * attribute is rewritten from it. Show only goes from the feature to the widget. A former input is
 * handed to RemoveBRep only once the new state has been stored.
 */
#include "Fields.h"

#include "Geometry.h"

#include <quorlith/widgets/VEKIKFLFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIFrameDirection.h>
#include <quorlith/widgets/VEKKFLUISelectorMulti.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <widgets/VEKDlgDialog.h>

namespace sample {
namespace {

constexpr bool withLabel = true;

template <class Selector>
Selector* MakeSelector(const FieldPlace& place)
{
    return new Selector(place.panel, place.attribute, VEKDlgFrameBorderless, withLabel, VEKKFLUISelector::NoSelection,
                        place.menu);
}

// Runs before the frame is made, since the frame is created from the direction. A direction that
// is already there is returned unchanged, so editing a feature does not turn it back to Z.
VEKISpecObject_var FindOrMakeDirection(const FieldPlace& place)
{
    const VEKISpecAttrAccess_var attributes = place.feature;
    if (!attributes->IsValuated(place.attribute)) {
        const VEKIKFLDirection_var direction = place.feature->GetFeatContainer()->CreateFeature(VEKIKFLDirection::Type);
        direction->SetValues(0, 0, 1);
        attributes->SetSpecObject(place.attribute, direction);
    }
    return attributes->GetSpecObject(place.attribute);
}

} // namespace

SingleField::SingleField(const FieldPlace& place) : Field(place), _selector(MakeSelector<VEKKFLUISelector>(place)) {}

void SingleField::Take(const VEKISpecObject_var& picked)
{
    // Must be read before the attribute is overwritten. TakeRemoval comes here too, with a null
    // pick.
    const VEKISpecObject_var former = _feature->GetSpecObject(_attribute);
    _feature->SetSpecObject(_attribute, picked);
    Show();
    VEKPyvUtilitiesServices::RemoveBRep(former);
}

void SingleField::Show()
{
    _selector->SetFeature(_feature->GetSpecObject(_attribute));
}

ListField::ListField(const FieldPlace& place) : Field(place), _selector(MakeSelector<VEKKFLUISelectorMulti>(place)) {}

VEKKFLUISelector& ListField::Widget() const
{
    return *_selector;
}

VEKListValVEKISpecObject_var ListField::ShownList() const
{
    VEKListValVEKISpecObject_var shown;
    _selector->GetFeature(shown);
    return shown;
}

void ListField::Take(const VEKISpecObject_var& picked)
{
    // Removal fails for a pick that is not in the list, and that tells the two cases apart: with A
    // and B shown, picking B leaves A, and picking C gives A, B, C.
    if (FAILED(_selector->RemoveFeature(picked)))
        _selector->SetFeature(picked);
    StoreList();
}

void ListField::StoreList()
{
    const VEKListValVEKISpecObject_var former = _feature->GetSpecObjects(_attribute);
    const VEKListValVEKISpecObject_var shown = ShownList();
    // SetSpecObject adds a member to a list attribute, so without this the former members would
    // stay beside the shown ones.
    _feature->Unset(_attribute);
    for (const VEKISpecObject_var& member : shown)
        _feature->SetSpecObject(_attribute, member);
    for (const VEKISpecObject_var& member : former)
        if (!shown.Contains(member))
            VEKPyvUtilitiesServices::RemoveBRep(member);
}

void ListField::Show()
{
    const VEKListValVEKISpecObject_var stored = _feature->GetSpecObjects(_attribute);
    // The selector is refilled only when it differs from the feature, as it may after a change
    // made elsewhere.
    if (stored == ShownList())
        return;
    _selector->RemoveAllFeatures();
    for (const VEKISpecObject_var& member : stored)
        _selector->SetFeature(member);
}

DirectionField::DirectionField(const FieldPlace& place)
    : Field(place), _direction(FindOrMakeDirection(place)),
      _frame(VEKIKFLFrameDirection_var(_direction)->CreateFrame(place.panel, place.panel, place.menu, withLabel))
{}

VEKKFLUISelector& DirectionField::Widget() const
{
    return *_frame;
}

bool DirectionField::IsEmpty() const
{
    // The constructor gives the attribute a direction, so having a value says nothing here and the
    // length decides. A new direction (0, 0, 1) has length 1 and counts as filled; an undefined
    // one gives 0.
    return VectorOf(_direction).Norm() == 0;
}

void DirectionField::Take(const VEKISpecObject_var& picked)
{
    const VEKISpecObject_var former = _frame->GetFeature();
    VEKIKFLDirection_var(_direction)->SetElement(picked);
    _frame->UpdateComponentsDisplay();
    VEKPyvUtilitiesServices::RemoveBRep(former);
}

void DirectionField::Show()
{
    // While the direction panel of the frame is open, its components are left as they are.
    if (!_frame->IsDirPanelOpen())
        _frame->UpdateComponentsDisplay();
}

} // namespace sample
