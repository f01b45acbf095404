/*
 * Times how long an agent takes to replace one picked geometrical set by its points.
 * FillCurrentSet builds the set before the loop; each iteration then presents it afresh to the
 * agent with the clock stopped, and times the call that lists the values.
 */
#include <host/PartWindow.h>
#include <model/VEKIDescendants.h>
#include <quorlith/agents/VEKKFLUIFeatureAgent.h>
#include <scene/VEKHSO.h>
#include <scene/VEKIPathAccess.h>
#include <shape/VEKIKFLFactory.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmWindow.h>
#include <topology/VEKBodyBuilder.h>

#include <benchmark/benchmark.h>

namespace {

VEKISpecObject_var FillCurrentSet(const VEKISpecObject_var& part, long points)
{
    const VEKIKFLFactory_var factory = part->GetFeatContainer();
    const VEKIDescendants_var set = VEKIPrtPart_var(part)->GetCurrentFeature();
    for (long rank = 0; rank < points; ++rank) {
        const VEKISpecObject_var point = factory->CreatePointDatum();
        // The points lie at x = 0, 1, 2 and so on, so no two coincide.
        VEKKvo3DGeometricalElement::SetResult(*VEKSpecObject::Of(point),
                                              VEKBodyBuilder::Point({static_cast<double>(rank), 0, 0}));
        set->Append(point);
    }
    return set;
}

/// A picked geometrical set gives way to its members.
void Expand(benchmark::State& state)
{
    const auto frame = VEKMake<VEKApplicationFrame>();
    VEKFrmEditor* editor = OpenPartWindow()->GetEditor();
    const VEKIPathAccess_var set = FillCurrentSet(editor->GetUIActiveObject().GetLeaf(), state.range());
    const auto agent = VEKMake<VEKKFLUIFeatureAgent>("Points");
    agent->SetOrderedPointAcq(VEKAgentTakesMany);
    // Has to follow the line above: sets are accepted only when the behaviour word already takes
    // many values.
    agent->AddOrderedChildrenBodyAcq();

    for (auto _ : state) {
        state.PauseTiming();
        agent->InitializeAcquisition();
        editor->GetHSO()->Empty();
        agent->TryValue(set->GetPathElement().Get());
        state.ResumeTiming();
        // The expansion happens inside GetListOfValues, the timed step; Arg(1000) must give 1000
        // values, not the one set.
        if (agent->GetListOfValues()->GetSize() != state.range())
            state.SkipWithError("the set was not expanded");
    }
}

BENCHMARK(Expand)->Name("Select/Expand")->Arg(1000)->Arg(10000);

} // namespace
