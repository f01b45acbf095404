/*
 * Checks the services that stamp a software level on a named entry of a record, read it back on
 * replay and warn when it is too old. The recorder is a shared object whose mode and presence the
 * tests set first, since the mode decides what each call does.
 */
#include <commands/VEKRecord.h>
#include <quorlith/services/VEKSurfacicUIRecordServices.h>

#include <gmock/gmock.h>

namespace {

using Services = VEKSurfacicUIRecordServices;

int StampedLevel(const char* name)
{
    int level = 0;
    VEKRecord::GetMain()->GetSoftwareRecordLevel(name, &level);
    return level;
}

TEST(RecordLevels, NothingHappensOutsideARecordOrWithoutARecorder)
{
    for (const bool hasRecorder : {true, false}) {
        VEKRecord::SetMainAvailable(hasRecorder);
        // All start as true, so each service must clear its flag itself, also when it fails.
        VEKBoolean flags[] = {VEKTrue, VEKTrue, VEKTrue};
        EXPECT_EQ(Services::SetRecordLevel("Level", 18, flags[0]), E_FAIL);
        EXPECT_EQ(Services::GetRecordLevel("Level", 0, flags[1]), 0);
        EXPECT_EQ(Services::SetRecordWarning("Level", 18, "Text", flags[2]), E_FAIL);
        EXPECT_THAT(flags, testing::Each(VEKFalse));
    }
}

TEST(RecordLevels, ACaptureIsOnlyEverStampedUpwardsWhateverTheName)
{
    VEKRecord::GetMain()->SetMode(VEKRecord::Capture);
    VEKBoolean capturing = VEKFalse;
    // Each pair holds the level asked for and the level found afterwards. The final 18 succeeds
    // but leaves 19 in place.
    for (const auto& [level, stamped] : {std::pair(-420, -420), {18, 18}, {19, 19}, {18, 19}}) {
        EXPECT_EQ(Services::SetRecordLevel("Level", level, capturing), S_OK);
        EXPECT_EQ(StampedLevel("Level"), stamped);
    }
    EXPECT_TRUE(capturing);
    // 19 is not above the 19 already stamped under the first name, so the other name gets no stamp
    // and reads 0.
    Services::SetRecordLevel("Other", 19, capturing);
    EXPECT_EQ(StampedLevel("Other"), 0);
}

TEST(RecordLevels, AnOlderRecordReadsZeroAndIsWarnedAboutOnce)
{
    VEKRecord::GetMain()->SetSoftwareRecordLevel("Level", 17);
    VEKRecord::GetMain()->SetMode(VEKRecord::Replay);
    VEKBoolean replaying = VEKFalse;
    EXPECT_EQ(Services::GetRecordLevel("Level", 17, replaying), 17);
    EXPECT_EQ(Services::GetRecordLevel("Level", 18, replaying), 0);
    EXPECT_TRUE(replaying);

    testing::internal::CaptureStdout();
    // The text contains a %s that must be printed as it stands, not treated as a format.
    for (const int level : {18, 18, 17})
        EXPECT_EQ(Services::SetRecordWarning("Level", level, "100%s new", replaying), S_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nSetRecordWarning : 100%s new : for Level, the level (= 17 ) "
                                                      "is not the last level you have to record this PVK\n\n"
                                                      "\nSetRecordWarning ======> IsRecordInReplayMode = VEKFalse\n\n");
}

} // namespace
