/*
 * Pins down the values a command information object answers by default, after its setters and
 * after a copy. Some answers are computed on reading, from a preference or from the shape feature
 * context, and others simply return what was stored.
 */
#include <foundation/VEKDictionary.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <shape/VEKIVopPartInfrastructurePreferencesAtt.h>
#include <shape/VEKIVopPartInfrastructureSettingAtt.h>

#include <gmock/gmock.h>

namespace {

using Info = VEKKFLUIStateCmdInfo;

TEST(CommandInfo, OnlyAnUnsetDatumModeFollowsThePreference)
{
    using Preferences = VEKIVopPartInfrastructurePreferencesAtt;
    const auto preferences = VEKInstantiateComponent<Preferences>(Preferences::Controller);
    // Made before the preference changes, so the answers below show that the preference is read at
    // each call, not at construction.
    const Info unset;
    for (const int preferred : {0, 5}) {
        preferences->SetDatumMode(preferred);
        EXPECT_EQ(unset.IsDatumModeOn(), preferred ? 1 : 0);
        // An unset mode turns 5 into 1, but a set mode ignores the preference: 2 and 3 answer 0,
        // while 7 comes back unchanged.
        for (const auto& [mode, answer] : {std::pair(1, 1), {2, 0}, {3, 0}, {7, 7}})
            EXPECT_EQ(Info(Info::VEKKFLUIStateCmdDatumMode(mode)).IsDatumModeOn(), answer);
    }
    // The last preference set was 5, so the 0 comes from the missing infrastructure.
    VEKSetPartInfrastructurePresent(false);
    EXPECT_EQ(unset.IsDatumModeOn(), 0);
}

TEST(CommandInfo, OnlyAPlainShapeFeatureAddsMaterialByDefault)
{
    // Context 1 gives operation 2; contexts 0 and 3 both give 1.
    for (const auto& [context, operation] : {std::pair(0, 1), {1, 2}, {3, 1}}) {
        const Info info(Info::DatumOff, Info::VEKKFLUIStateCmdContext(context));
        EXPECT_EQ(info.IsShapeFeatureModeOn(), context);
        EXPECT_EQ(info.GetBooleanOperation(), operation);
    }
}

TEST(CommandInfo, SettersThatAnswerAnswerZeroAndTheirValueIsReadBack)
{
    Info info;
    EXPECT_EQ(info.SetBooleanOperation(Info::RemoveMaterial), 0);
    EXPECT_EQ(info.GetBooleanOperation(), Info::RemoveMaterial);
    EXPECT_EQ(info.SetCreationOutsideWBQMode(Info::OutsideWorkbench), 0);
    EXPECT_EQ(info.IsCreationOutsideWBQModeOn(), Info::OutsideWorkbench);
    EXPECT_EQ(info.SetSelectorContextualItem("VEKKFLLineMenu"), 0);
    EXPECT_EQ(info.GetSelectorContextualItem(), "VEKKFLLineMenu");
}

TEST(CommandInfo, NonConnexCreationIsInsertionAfterTheCurrentFeatureAndACopyKeepsWhatItHeld)
{
    Info info;
    EXPECT_EQ(info.SetCreationNonConnexMode(1), 0);
    EXPECT_EQ(info.GetInsertAfterCurrentFeatMode(), 1);
    const Info before = info;
    // Both names read one value, so clearing the insertion also clears the non-connex mode, though
    // not in the copy taken before.
    info.SetInsertAfterCurrentFeatMode(0);
    EXPECT_EQ(info.IsCreationNonConnexMode(), 0);
    EXPECT_EQ(before.IsCreationNonConnexMode(), 1);

    // Sibling libraries number their workbenches; this library only carries the number.
    constexpr auto siblingsOwn = Info::VEKKFLUIStateWorkBench(4);
    EXPECT_EQ(info.SetWorkbench(siblingsOwn), S_OK);
    auto workbench = Info::DefaultWorkbench;
    EXPECT_EQ(Info(info).GetWorkbench(workbench), S_OK);
    EXPECT_EQ(workbench, siblingsOwn);
    // The variable still holds 4 here, so reading the default proves that the copy overwrites it.
    before.GetWorkbench(workbench);
    EXPECT_EQ(workbench, Info::DefaultWorkbench);
}

} // namespace
