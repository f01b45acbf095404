// A line between two points: the feature, and the command that creates and edits it.

#include "FeatureCommand.h"
#include "Geometry.h"

namespace sample {
namespace {

// Each end is the centre of the first piece of its input, and PositionOf raises an error if that
// input is empty.
void BuildLine(VEKSpecObject& line)
{
    const VEKMathPoint first = PositionOf(line, "FirstPoint");
    const VEKMathPoint second = PositionOf(line, "SecondPoint");
    // Checked before building, as coinciding points would give an edge without length.
    if (first.DistanceTo(second) < VEKGeometricResolution)
        throw VEKError("The two points of a line must differ.");
    SetResult(line, VEKBodyBuilder::Polyline({first, second}));
}

VEK_DECLARE_START_UP({.type = "KFLLine",
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Line",
                      .icon = "I_Curve",
                      .attributes = {{"FirstPoint", VEKAttrSpecObject}, {"SecondPoint", VEKAttrSpecObject}},
                      .build = &BuildLine});

class VEKKFLUILine : public FeatureCommand
{
public:
    explicit VEKKFLUILine(const Launch& launch) : FeatureCommand("Line", "KFLLine", launch) {}

private:
    void BuildPanel() override
    {
        // Each string is the attribute key for its field, so it must match a name declared above
        // and read in BuildLine.
        for (const char* point : {"FirstPoint", "SecondPoint"})
            AddInput(point, {"VEKKFLPointMenu", "VEKKFLIntersectMenu"}).AddOrderedPointAcq();
    }
};

} // namespace

SAMPLE_REGISTER_COMMAND(VEKKFLUILine, "KFLLine");

} // namespace sample
