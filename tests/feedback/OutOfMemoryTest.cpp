/*
 * Makes a chosen allocation fail and checks that the container reports it, keeps what it showed
 * before and can go on. The operator new defined here counts objects down or waits for one size,
 * fails once and then disarms itself. The loops let one more object through at each turn, until a
 * call ends without meeting the limit. A limit has to be disarmed before the results are read,
 * since drawing may make objects too.
 */
#include "FeedbackSession.h"

#include <scene/VEK3DBagRep.h>
#include <scene/VEK3DCustomRep.h>
#include <scene/VEKManipulator.h>
#include <scene/VEKPickPath.h>

namespace {

/// How many more objects can be made before one cannot; negative for no limit.
int objectsUntilFailure = -1;
/// Or the size of the next object that cannot be made; 0 for none.
std::size_t failingSize = 0;

} // namespace

// Takes the place of the platform's, for this program.
void* VEKBaseUnknown::operator new(std::size_t size) noexcept
{
    // As the operator is noexcept, a new expression that gets null skips the constructor and
    // yields null. The match clears failingSize, so just the first object of that size fails.
    if (size == failingSize)
        return failingSize = 0, nullptr;
    // The failure takes the count from 0 to -1, which is no limit: with 2, two objects are made,
    // the third fails and the fourth is made again.
    return objectsUntilFailure >= 0 && objectsUntilFailure-- == 0 ? nullptr : std::malloc(size);
}

using FeedbackOutOfMemory = FeedbackSession;

TEST_F(FeedbackOutOfMemory, ALabelThatCouldNotBeBuiltIsAFailure)
{
    feedback->AppendPointIndicator({}, "Label", ""); // Reads the shared images.
    int failures = 0;
    for (int made = 0;; ++made) {
        feedback->RemoveAll();
        objectsUntilFailure = made;
        const HRESULT result = feedback->AppendPointIndicator({}, "Label", "");
        // A result of -1 says that an object failed; 0 or more says that the call needed no more
        // than that many objects, which ends the loop.
        const int left = std::exchange(objectsUntilFailure, -1);

        EXPECT_EQ(SUCCEEDED(result), !DrawnTexts().empty()) << "without object " << made;
        failures += FAILED(result);
        if (left >= 0)
            break;
    }
    // A limit that never took effect would otherwise pass unnoticed.
    EXPECT_GT(failures, 0);
}

TEST_F(FeedbackOutOfMemory, LabelsThatCouldNotAllBeBuiltKeepWhatWasMade)
{
    const auto twoPieces =
        VEKBodyBuilder::Join({VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}}), VEKBodyBuilder::Point({-30, 0, 0})});
    feedback->AppendFeatureIndicator(build.Point({40, 0, 0}), "Kept");
    const Texts kept = DrawnTexts();
    int partlyShown = 0;
    for (int made = 0;; ++made) {
        // Each label made since replaces the menu.
        feedback->SetContextualMenu(VEKGuiContextualMenuData(nullptr, "VEKKFLRemoveMenu"));
        objectsUntilFailure = made;
        // Some of the platform's drawings raise an error instead.
        HRESULT result = E_FAIL;
        // An error raised inside leaves result at E_FAIL, so both ways of failing are counted
        // alike.
        VEKFlushErrors([&] { result = feedback->AppendBodyAndIndicator(twoPieces.Get(), "Terse"); });
        const int left = std::exchange(objectsUntilFailure, -1);
        if (left >= 0)
            break;
        SCOPED_TRACE("without object " + std::to_string(made));
        const Texts drawn = DrawnTexts();
        ASSERT_GE(drawn.size(), kept.size());
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), drawn.begin()));
        if (FAILED(result) && drawn.size() > kept.size()) {
            // The labels shown before the failure stay, each registered as it was made: they replaced the menu.
            ++partlyShown;
            EXPECT_GT(feedback->Size(), 1);
            user.RightPick(PixelOf("Kept"));
            EXPECT_THAT(user.MenuEntries(), testing::Not(testing::Contains("Remove")));
            user.CloseMenu();
            user.HoverNothing();
        }
        // The first label is the one to keep; the others move up as one goes, so the second is
        // removed until none is left.
        while (feedback->Size() > 1)
            feedback->Remove(2);
    }
    EXPECT_GT(partlyShown, 0);
}

TEST_F(FeedbackOutOfMemory, ADragStepWithoutATransformationMovesNothing)
{
    feedback->Append(VEKMathPoint(), "Here", "");
    const VEKPixel before = PixelOf("Here");
    VEKManipulator* manipulator = viewer->Pick(before, 1)[1]->GetLeafRep()->GetManipulator();
    manipulator->FollowPointer({10, 0, 0}, viewer->GetMain3DViewpoint());
    // Made before the limit is set, or this would be the object that fails.
    const auto step = VEKMake<VEKManipulate>();

    objectsUntilFailure = 0;
    manipulator->Report(*step);
    EXPECT_EQ(PixelOf("Here"), before);

    // The limit has disarmed itself, so the same report now succeeds, without a new move of the
    // pointer.
    manipulator->Report(*step);
    EXPECT_NE(PixelOf("Here"), before);
}

TEST_F(FeedbackOutOfMemory, ArrowsWithNothingToHoldThemAreAFailure)
{
    const auto curve = VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}});
    for (const std::size_t size : {sizeof(VEK3DBagRep), sizeof(VEK3DCustomRep)}) {
        feedback->RemoveAll();
        failingSize = size;
        EXPECT_EQ(feedback->AppendCurve(curve.Get(), "", "", nullptr, nullptr, VEKKFLUIRep::ArrowsOnly), E_FAIL);
        // Zero shows that an object of this size was asked for and refused, so E_FAIL has no other
        // cause.
        EXPECT_EQ(std::exchange(failingSize, 0), 0U) << "none of that size was made";
        EXPECT_THAT(Drawn(), testing::IsEmpty());
    }
}

TEST_F(FeedbackOutOfMemory, AnIndicatorOnDomainsWithNothingToHoldThemIsAFailure)
{
    const auto feature = build.Datum(
        VEKBodyBuilder::Join({VEKBodyBuilder::Polyline({{0, 0, 0}, {20, 0, 0}}), VEKBodyBuilder::Point({-30, 0, 0})}));
    // The session's own container already exists, so the one that fails is another, made while the
    // indicator on the two domains is built.
    failingSize = sizeof(VEKKFLUIRep);
    EXPECT_EQ(feedback->AppendIndicator(feature, "Terse"), E_FAIL);
    EXPECT_EQ(std::exchange(failingSize, 0), 0U) << "none of that size was made";
    EXPECT_EQ(feedback->Size(), 0);
    EXPECT_THAT(Drawn(), testing::IsEmpty());
}
