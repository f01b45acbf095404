/*
 * Times the drawing of a hundred labels into a render that counts shapes, then checks the count so
 * that a run with missing labels is reported as an error.
 */
#include <quorlith/feedback/VEKKFLUIRep.h>

#include <commands/VEKTransaction.h>
#include <host/PartWindow.h>
#include <scene/VEKDiscardingRender.h>
#include <scene/VEKViewer.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmWindow.h>

#include <benchmark/benchmark.h>

namespace {

/// One frame of labels that each have an icon, a text, a little arrow and a leader.
void Labels100(benchmark::State& state)
{
    constexpr int Side = 10;
    constexpr double Spacing = 15;
    constexpr long ShapesPerLabel = 10;

    const auto frame = VEKMake<VEKApplicationFrame>();
    const VEKViewer& viewer = *OpenPartWindow()->GetViewer();
    auto* labels = new VEKKFLUIRep(nullptr);
    // Lays the labels out in a square: rank 37 is in column 7 and row 3, at (105, 45, 0).
    for (int rank = 0; rank < Side * Side; ++rank)
        labels->AppendPointIndicator({rank % Side * Spacing, rank / Side * Spacing, 0}, "Guide curve", "Curve.1");

    VEKDiscardingRender render(viewer);
    for ([[maybe_unused]] auto iteration : state)
        viewer.Draw(render);
    // The count adds up over all iterations; one frame must contribute at least 10 * 10 * 10 =
    // 1000 shapes.
    if (render.GetShapeCount() < state.iterations() * Side * Side * ShapesPerLabel)
        state.SkipWithError("the labels were not all drawn");

    const VEKTransaction transaction;
    labels->RequestDelayedDestruction();
}
BENCHMARK(Labels100)->Name("Draw/Labels100");

} // namespace
