// A point given by its coordinates.

#include "FeatureCommand.h"
#include "Geometry.h"

namespace sample {
namespace {

// Reads plain numbers instead of input bodies, so a point depends on no other feature and needs
// none of the checks for empty inputs.
void BuildPoint(VEKSpecObject& point)
{
    const VEKISpecAttrAccess& values = point.Attributes();
    SetResult(point, VEKBodyBuilder::Point({values.GetDouble("X"), values.GetDouble("Y"), values.GetDouble("Z")}));
}

VEK_DECLARE_START_UP({.type = "KFLPoint",
                      .parent = VEKShapeType::Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Point",
                      .icon = "I_Point",
                      .attributes = {{"X", VEKAttrDouble}, {"Y", VEKAttrDouble}, {"Z", VEKAttrDouble}},
                      .build = &BuildPoint});

class VEKKFLUIPoint : public FeatureCommand
{
public:
    explicit VEKKFLUIPoint(const Launch& launch) : FeatureCommand("Point", "KFLPoint", launch) {}

private:
    void BuildPanel() override
    {
        // The names are attribute keys and must match the declaration above. AddNumber gives each
        // a spinner, where an input feature would need AddInput.
        for (const char* coordinate : {"X", "Y", "Z"})
            AddNumber(coordinate);
    }
};

} // namespace

SAMPLE_REGISTER_COMMAND(VEKKFLUIPoint, "KFLPoint");

} // namespace sample
