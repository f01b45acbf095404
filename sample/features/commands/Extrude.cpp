// The surface that curves sweep along a direction. Its panel has a multi selector and a direction frame.

#include "FeatureCommand.h"
#include "Geometry.h"

namespace sample {
namespace {

// Given only to new features, by BuildPanel; the build reads the length from the attribute.
constexpr double defaultLength = 20;

void BuildExtrude(VEKSpecObject& extrude)
{
    const VEKISpecAttrAccess& inputs = extrude.Attributes();
    const VEKMathVector direction = VectorOf(inputs.GetSpecObject("Direction"));
    // Must come before the next step, which divides by the norm.
    if (direction.Norm() == 0)
        throw VEKError("The extrusion has no direction.");
    // Scales the direction to the wanted length: (0, 0, 2) with length 20 gives 2 * 10, so (0, 0,
    // 20). A negative length sweeps the other way.
    const VEKMathVector sweep = direction * (inputs.GetDouble("Length") / direction.Norm());

    std::vector<VEKBodyBuilder::Points> faces;
    for (int profile = 1; profile <= inputs.GetListSize("Profiles"); ++profile)
        for (const VEKCell* cell : BodyOf(extrude, "Profiles", profile)->GetAllCells(1)) {
            const auto& edge = static_cast<const VEKEdge&>(*cell);
            // The cross product's norm is the area of the face: an edge of 5 square to a sweep of
            // 20 gives 100, while a parallel edge or a zero sweep gives 0 and no usable face.
            if (((edge.GetEnd() - edge.GetStart()) ^ sweep).Norm() < VEKGeometricResolution)
                throw VEKError("A profile runs along the direction, or the length is zero.");
            // The corners run round the outline; swapping the last two would make its sides cross.
            faces.push_back({edge.GetStart(), edge.GetEnd(), edge.GetEnd() + sweep, edge.GetStart() + sweep});
        }
    if (faces.empty())
        throw VEKError("The extrusion has no profile.");
    SetResult(extrude, VEKBodyBuilder::Shell(faces));
}

VEK_DECLARE_START_UP({.type = "KFLExtrude",
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Extrude",
                      .icon = "I_Surface",
                      .attributes = {{.name = "Profiles", .kind = VEKAttrSpecObject, .list = true},
                                     {"Direction", VEKAttrComponent},
                                     {"Length", VEKAttrDouble}},
                      .build = &BuildExtrude});

class VEKKFLUIExtrude : public FeatureCommand
{
public:
    explicit VEKKFLUIExtrude(const Launch& launch) : FeatureCommand("Extrude", "KFLExtrude", launch) {}

private:
    void BuildPanel() override
    {
        // Profiles come first because a selection made before the command starts goes to the first
        // input.
        AddInput<ListField>("Profiles", {"VEKKFLLineMenu"}).AddOrderedCurveAcq();
        VEKKFLUIFeatureAgent& direction = AddInput<DirectionField>("Direction", {"VEKKFLLineMenu"});
        direction.AddOrderedLineAcq();
        direction.AddOrderedPlaneAcq();
        // Set before AddNumber, which copies the attribute into the spinner.
        if (!IsEditModeOn())
            VEKISpecAttrAccess_var(GiveMyFeature())->SetDouble("Length", defaultLength);
        AddNumber("Length");
    }
};

} // namespace

SAMPLE_REGISTER_COMMAND(VEKKFLUIExtrude, "KFLExtrude");

} // namespace sample
