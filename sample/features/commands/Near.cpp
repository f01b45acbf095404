// The piece of an element that is nearest to a reference point. It stands for that element: it modifies it.

#include "FeatureCommand.h"
#include "Geometry.h"

#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKFLNear.h>

namespace sample {
namespace {

void BuildNear(VEKSpecObject& near)
{
    const VEKRef<VEKBody> element = BodyOf(near, "Element");
    const VEKMathPoint reference = PositionOf(near, "Reference");
    // Measures to the centre of each piece, not to its closest point: with centres 3 and 8 away
    // the first wins, even if the second piece reaches closer to the reference. On a tie the
    // earlier piece is kept.
    const auto nearest = std::ranges::min_element(element->GetDomains(), {}, [&](const VEKRef<VEKDomain>& piece) {
        return piece->GetCenterOfGravity().DistanceTo(reference);
    });
    // An element without pieces gives the end iterator, which must not be dereferenced below.
    if (nearest == element->GetDomains().end())
        throw VEKError("The element is empty.");
    // The piece gets a body of its own and is duplicated, so the result is a copy and not the
    // element's own piece.
    SetResult(near, VEKBodyBuilder::FromDomain(**nearest)->Duplicate(nullptr));
}

VEK_DECLARE_START_UP({.type = "KFLNear",
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Near",
                      .icon = "I_Point",
                      .attributes = {{"Element", VEKAttrSpecObject}, {"Reference", VEKAttrSpecObject}},
                      .build = &BuildNear});

// Describes the feature as a modification of its element. The reference is not reported as
// modified.
class ModifiesItsElement : public VEKExtension<VEKIInputDescription, VEKSpecObject>
{
public:
    HRESULT GetFeatureType(int& oKind) override
    {
        oKind = Modification;
        return S_OK;
    }

    HRESULT GetListOfModifiedFeatures(VEKListValVEKBaseUnknown_var& oInputs) override
    {
        // The caller's list is emptied first. Without an element it stays empty, and the call
        // still succeeds.
        oInputs.RemoveAll();
        if (VEKBaseUnknown_var element; SUCCEEDED(GetMainInput(element)))
            oInputs.Append(element);
        return S_OK;
    }

    HRESULT GetMainInput(VEKBaseUnknown_var& oInput) override
    {
        oInput = Impl().Attributes().GetObject("Element");
        return oInput ? S_OK : E_FAIL;
    }
};

VEK_EXTEND(ModifiesItsElement, "KFLNear");
// Adds no behaviour of its own; it makes the feature answer to this interface.
VEK_EXTEND(VEKExtension<VEKIKFLNear>, "KFLNear");

class VEKKFLUINear : public FeatureCommand
{
public:
    explicit VEKKFLUINear(const Launch& launch) : FeatureCommand("Near", "KFLNear", launch) {}

private:
    void BuildPanel() override
    {
        AddInput("Element", {"VEKKFLIntersectMenu"}).AddOrderedElementType(VEKIGeometricalElement::ClassName());
        AddInput("Reference", {"VEKKFLPointMenu"}).AddOrderedPointAcq();
        // Fills the first field and asks that field's agent, so "Element" has to be added first
        // and its accepted type set before this call.
        TakeSelection(); // That is where the non-connex command leaves its result.
    }
};

} // namespace

SAMPLE_REGISTER_COMMAND(VEKKFLUINear, "KFLNear");

} // namespace sample
