/*
 * Checks the upgrade adapter on a feature that takes dimension display, on one that does not, and
 * on none. A subscriber on the feature counts the removal notices sent meanwhile.
 */
#include <foundation/VEKEventSubscriber.h>
#include <host/PartBuilder.h>
#include <model/VEKIModelEvents.h>
#include <quorlith/services/VEKSurfacicUIUpgradeAdapter.h>
#include <shape/VEKIDimVisualization.h>
#include <shape/VEKPartDocument.h>
#include <shape/VEKRejRemoveConstraint.h>

#include <gmock/gmock.h>

namespace {

TEST(UpgradeAdapter, ConnectsTheDimensionsWhereItCanAndAlwaysAnnouncesTheRemoval)
{
    const auto document = VEKMake<VEKPartDocument>();
    const PartBuilder builder(document->GetPart());
    const VEKISpecObject_var point = builder.Point();

    // Connecting works for the point and fails for the box, yet both must announce exactly one
    // removal. A notice sent only on success would miss the box.
    for (const auto& [feature, expected] : {std::pair(point, S_OK), {builder.Box(), E_FAIL}}) {
        VEKEventSubscriber watcher;
        int removals = 0;
        watcher.AddCallback(feature.Get(), VEKIModelEvents::Event, [&](const VEKEvent& event) {
            removals += VEKQuery<VEKRejRemoveConstraint>(event.notification) != nullptr;
        });
        auto* adapter = new VEKSurfacicUIUpgradeAdapter;
        feature->AdoptFacet(nullptr, adapter);
        EXPECT_EQ(adapter->CreateKvoParameters(), expected);
        EXPECT_EQ(removals, 1);
    }
    EXPECT_EQ(VEKIDimVisualization_var(point)->GetProvider(), point->GetFeatContainer());
    // An adapter that was given to no feature has nothing to work on and fails.
    EXPECT_EQ(VEKSurfacicUIUpgradeAdapter().CreateKvoParameters(), E_FAIL);
}

} // namespace
