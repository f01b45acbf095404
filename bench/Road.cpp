/*
 * Times a whole user command: a simulated user makes a line whose first point is created from the
 * menu while the line command waits, and whose second point is picked. The part, the workbench and
 * the picked point are set up once, outside the loop.
 */
#include <features/Workbench.h>
#include <host/PartWindow.h>
#include <host/SimulatedUser.h>
#include <model/VEKISpecObject.h>
#include <model/VEKModelMark.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmWindow.h>

#include <benchmark/benchmark.h>

namespace {

/// Start Line, create its first point on the fly, pick the second, OK. Taking the two features out again is timed too.
void LineWithPoint(benchmark::State& state)
{
    const auto frame = VEKMake<VEKApplicationFrame>();
    const VEKISpecObject_var part = OpenPartWindow()->GetEditor()->GetUIActiveObject().GetLeaf();
    QuorlithSampleOpenWorkbench();
    SimulatedUser user;
    user.Start("VEKTorvanePoint");
    user.Type("X", 10);
    user.PressOK();
    VEKListValVEKISpecObject_var points;
    part->GetFeatContainer()->ListMembers("KFLPoint", points);

    // Set after the picked point exists, so rolling back removes the line and its new point but
    // leaves points[1] for the next iteration.
    VEKModelMark beforeTheLine(part->GetFeatContainer());
    for ([[maybe_unused]] auto iteration : state) {
        const bool done = user.Start("VEKTorvaneLine") && user.ChooseFromMenu("FirstPoint", "Create Point") &&
                          user.PressOK() && user.Pick(points[1]) && user.PressOK();
        if (!done || !user.Panels().empty()) {
            state.SkipWithError("the line was not made");
            break;
        }
        beforeTheLine.RollBack();
    }
}
BENCHMARK(LineWithPoint)->Name("Road/LineWithPoint");

} // namespace
