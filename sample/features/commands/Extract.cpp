// A copy of one cell of another feature's result or, with propagation, of the whole piece that has the cell.

#include "FeatureCommand.h"
#include "Geometry.h"

#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKIKFLExtractSolide.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIRSur.h>

namespace sample {
namespace {

// The panel writes this value into new features and the build compares against it; with any other
// value only the picked cell is copied.
constexpr int PointContinuity = 1;

void BuildExtract(VEKSpecObject& extract)
{
    // The picked cell alone is the result unless a piece is found below.
    VEKRef<VEKBody> result = BodyOf(extract, VEKShapeAttr::Support);
    const VEKIKvoBRep_var picked = extract.Attributes().GetSpecObject(VEKShapeAttr::Support);
    if (picked && extract.Attributes().GetInteger(VEKShapeAttr::Propagation) == PointContinuity) {
        // The first cell of the first domain stands for the pick when the pieces are searched;
        // domains count from 1.
        const VEKCell& cell = *result->GetDomain(1)->GetCells().front();
        const VEKRef<VEKBody> whole = VEKIGeometricalElement_var(picked->GetSupport())->GetBodyResult();
        // If the whole has two pieces and the cell lies in the second, the result is the second
        // piece alone. If no piece has the cell, the result stays the cell itself.
        for (const VEKRef<VEKDomain>& piece : whole->GetDomains())
            if (cell.IsIn(whole.Get(), piece.Get())) {
                result = VEKBodyBuilder::FromDomain(*piece);
                break;
            }
    }
    // Without propagation the result is still the support's own body, so the extract gets a
    // duplicate instead of sharing it.
    SetResult(extract, result->Duplicate(nullptr));
}

VEK_DECLARE_START_UP({.type = VEKShapeType::Extract,
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Extract",
                      .icon = "I_Surface",
                      .attributes = {{VEKShapeAttr::Support, VEKAttrSpecObject}, {VEKShapeAttr::Propagation}},
                      .build = &BuildExtract});

class KeepsCellsApart : public VEKExtension<VEKIKFLExtractSolide>
{
public:
    HRESULT GetFederation(VEKBoolean& oFederated) const override
    {
        oFederated = VEKFalse;
        return S_OK;
    }
};

VEK_EXTEND(KeepsCellsApart, VEKShapeType::Extract);

class VEKGuiExtractSolide : public FeatureCommand
{
public:
    explicit VEKGuiExtractSolide(const Launch& launch) : FeatureCommand("Extract", VEKShapeType::Extract, launch) {}

private:
    void BuildPanel() override
    {
        // Only a new feature gets the default; an edited one keeps the propagation stored in it.
        if (!IsEditModeOn())
            VEKISpecAttrAccess_var(GiveMyFeature())->SetInteger(VEKShapeAttr::Propagation, PointContinuity);
        VEKKFLUIFeatureAgent& agent = AddInput(VEKShapeAttr::Support);
        for (const char* cell : {VEKIFVertex::ClassName(), VEKIREdge::ClassName(), VEKIRSur::ClassName()})
            agent.AddOrderedElementType(cell);
    }
};

} // namespace

SAMPLE_REGISTER_COMMAND(VEKGuiExtractSolide, VEKShapeType::Extract);

} // namespace sample
