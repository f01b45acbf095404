#include <commands/VEKRecord.h>
#include <foundation/VEKDictionary.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/workbench/VEKGuiCommandStackWorkbenchServices.h>
#include <quorlith/workbench/VEKHybridPartCommandHeader.h>
#include <quorlith/workbench/VEKTorvaneCommandHeader.h>
#include <workbench/HeaderHelpers.h>

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

using Services = VEKGuiCommandStackWorkbenchServices;
using Ids = std::vector<std::string>;

VEKKFLUIStateCmdInfo callersInfo;

Ids CreateTables(bool products, VEKGuiCommandStackWks kind = VEKGuiCommandStackFullWks)
{
    UseProductsPackaging(products);
    return HeadersMadeBy([kind] { Services::CreateStackingCommands(callersInfo, kind); });
}

bool HoldsRun(const Ids& ids, const Ids& run)
{
    return !std::ranges::search(ids, run).empty();
}

TEST(StackableCommands, EachPackagingAndKindHasItsOwnSet)
{
    const struct
    {
        bool products;
        VEKGuiCommandStackWks kind;
        std::size_t count;
        std::size_t withoutVariableFillets;
    } cases[] = {
        {false, VEKGuiCommandStackFullWks, 148, 145},
        {false, VEKGuiCommandStackReducedWks, 148, 145},
        {true, VEKGuiCommandStackFullWks, 145, 142},
        {true, VEKGuiCommandStackReducedWks, 69, 68},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.count);
        unsetenv("TEST_HEADER_FILLET_VARIABLE");
        const Ids ids = CreateTables(row.products, row.kind);
        EXPECT_EQ(ids.size(), row.count);
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), row.count);
        SwitchOn("TEST_HEADER_FILLET_VARIABLE");
        EXPECT_EQ(CreateTables(row.products, row.kind).size(), row.withoutVariableFillets);
    }
}

TEST(StackableCommands, DelegatedAndMovedHeadersStandInTheirPlaces)
{
    const Ids options = CreateTables(false);
    const Ids products = CreateTables(true);
    for (const Ids& ids : {options, products}) {
        EXPECT_EQ(ids.front(), "VEKHybridPartPoint");
        EXPECT_TRUE(HoldsRun(ids, {"VEKZubTriFilletHdr", "VEKHybridPartAffinity", "VEKHybridPartRotate",
                                   "VEKHybridPartSymmetry", "VEKHybridPartScaling", "VEKHybridPartTranslate",
                                   "VEKZubAxisToAxisHdr", "VEKZubInverseHdr"}));
        EXPECT_TRUE(HoldsRun(ids, {"VEKHybridPartTransferHdr", "VEKQelJunctionHdr"}));
        EXPECT_TRUE(HoldsRun(ids, {"VEKQelAxisToAxisHdr", "VEKTorvaneFillet"}));
        EXPECT_TRUE(HoldsRun(ids, {"VEKQelThicknessHdr", "No3dbackgroundHeader", "UnpickablebackgroundHeader",
                                   "UnpickablelowlightbackgroundHeader", "LowlightbackgroundHeader",
                                   "PickablevisiblebackgroundHeader", "LockcurrentviewpointHeader",
                                   "VEKTorvaneSetCurrentMask"}));
        EXPECT_EQ(ids.back(), "VEKTorvaneGetFeaturesOnWS");
    }
    EXPECT_TRUE(HoldsRun(options, {"VEKTorvaneReflectLine", "VEKQelIsoparamCrvHdr", "VEKQelLineCornerHdr"}));
    EXPECT_TRUE(HoldsRun(options, {"VEKQelMidSurfaceHdr", "VEKTorvaneAffinity"}));
    EXPECT_TRUE(HoldsRun(
        products, {"VEKTorvaneReflectLine", "VEKQelLineCornerHdr", "VEKTorvaneContour", "VEKQelIsoparamCrvHdr"}));
    EXPECT_TRUE(HoldsRun(products, {"VEKTorvaneVarSweep", "VEKQelMidSurfaceHdr", "VEKTorvaneAssemble"}));
    EXPECT_TRUE(HoldsRun(products, {"VEKTorvaneExtractSMultiC", "VEKTorvaneAffinity"}));
}

TEST(StackableCommands, TheReducedWorkbenchStillGetsItsTransformationsAndFlatModes)
{
    const Ids ids = CreateTables(true, VEKGuiCommandStackReducedWks);
    EXPECT_THAT(Ids(ids.begin(), ids.begin() + 6),
                ElementsAre("VEKHybridPartPoint", "VEKHybridPartLine", "VEKZubAxisLineHdr", "VEKHybridPartPlane",
                            "VEKHybridPartCurve", "VEKTorvanePoint"));
    EXPECT_THAT(ids, AllOf(Not(Contains("VEKHybridPartAffinity")), Not(Contains("VEKTorvaneFilletChordal")),
                           Not(Contains("VEKQelJunctionHdr"))));
    EXPECT_TRUE(HoldsRun(ids, {"VEKTorvaneReflectLine", "VEKQelLineCornerHdr", "VEKTorvaneContour",
                               "VEKQelIsoparamCrvHdr", "VEKTorvaneExtrude"}));
    EXPECT_TRUE(HoldsRun(ids, {"VEKTorvaneNear", "VEKTorvaneAffinity"}));
    EXPECT_TRUE(HoldsRun(ids, {"VEKQelAxisToAxisHdr", "VEKTorvaneFillet", "VEKTorvaneFilletEdge", "VEKTorvaneFilletVar",
                               "VEKTorvaneFilletFace", "VEKTorvaneMultiple"}));
    EXPECT_TRUE(HoldsRun(ids, {"VEKQelMultiplePlaneHdr", "No3dbackgroundHeader"}));
    EXPECT_TRUE(HoldsRun(ids, {"LockcurrentviewpointHeader", "VEKTorvaneSetCurrentMask"}));
}

TEST(StackableCommands, SwitchesAddRowsToTheOptionsPackagingOnly)
{
    const char* switches[] = {"QON_Tag2Fillet",     "WBQ_AdvancedStamp_N8", "VEK_QON_MODULE_POSITIONING",
                              "WBQ_MODIFY_FACE_N8", "VEK_QON_TESSELLATE",   "VEK_KFL_TOOLPATH",
                              "VEK_KFL_BEAD",       "VEK_WBQ_INHERIT_GP_UI"};
    std::ranges::for_each(switches, SwitchOn);
    EXPECT_THAT(CreateTables(true), SizeIs(145));
    EXPECT_THAT(CreateTables(false), SizeIs(157));

    // Only the first two are read again.
    std::ranges::for_each(switches, unsetenv);
    EXPECT_THAT(CreateTables(false),
                AllOf(SizeIs(155), Not(Contains("VEKQelTag2filletHdr")), Not(Contains("VEKQelKFLAdvancedStampHdr"))));
}

TEST(StackableCommands, HeadersCarryTheirCommandAndArgument)
{
    Services::CreateStackingCommands();
    const VEKCommandHeader& support = Header("VEKTorvaneSetCurrentWS");
    EXPECT_STREQ(support.IsA(), "VEKTorvaneCommandHeader");
    EXPECT_EQ(support.GetLoadName(), "LibOnSupportCommands");
    EXPECT_EQ(support.GetClass(), "VEKGuiWorkingSupportSetCurrent");
    EXPECT_EQ(ArgumentOf<VEKString>("VEKTorvaneSetCurrentWS"), "Current");
    EXPECT_EQ(ArgumentOf<VEKString>("VEKZubFilletVarHdr"), "SHAPE");
    EXPECT_EQ(Header("VEKTorvanePoint").GetArgument(), &VEKKFLUIStateCmdInfo::GetLibraryDefault());
    EXPECT_EQ(Header("VEKTorvaneMultiple").GetArgument(), nullptr);
    EXPECT_STREQ(Header("VEKZubCylinderHdr").IsA(), "VEKHybridPartCommandHeader");
    EXPECT_EQ(Header("VEKZubCylinderHdr").GetClass(), "VEKKFLUIExtrude");
    EXPECT_EQ(ArgumentOf<VEKKFLUIStateCmdInfo>("VEKQelVolumeSweepHdr").GetFeatureId(), 6);
    EXPECT_EQ(&ArgumentOf<VEKString>("VEKTorvaneFilletEdge"), &ArgumentOf<VEKString>("VEKTorvaneTriFillet"));
    EXPECT_NE(&ArgumentOf<VEKString>("VEKTorvaneSetCurrentWS"), &ArgumentOf<VEKString>("VEKTorvaneSetCurrentMask"));

    // What a command writes into one preset reaches no other, and the next run puts it right.
    ArgumentOf<VEKKFLUIStateCmdInfo>("VEKQelCylinderHdr").SetFeatureId(9);
    EXPECT_EQ(ArgumentOf<VEKKFLUIStateCmdInfo>("VEKZubCylinderHdr").GetFeatureId(), 2);
    Services::CreateStackingCommands();
    EXPECT_EQ(ArgumentOf<VEKKFLUIStateCmdInfo>("VEKQelCylinderHdr").GetFeatureId(), 2);
}

TEST(Packaging, OldRecordsAndTheEnvironmentForceTheProducts)
{
    VEKRecord& record = *VEKRecord::GetMain();
    EXPECT_EQ(Services::IsPackagingProductsModeToFORCE(), 0);
    record.SetMode(VEKRecord::Replay);
    record.SetSoftwareRecordLevel("SurfacicRecordLevel", 21);
    EXPECT_EQ(Services::IsPackagingProductsModeToFORCE(), 1);

    record.SetMode(VEKRecord::Off);
    SwitchOn("WBQ_NO_LINEAXISTOOLBAR");
    EXPECT_THAT(CreateTables(false), SizeIs(145));
}

TEST(Packaging, ARecordCapturedNowReplaysWithTheOptions)
{
    VEKRecord::GetMain()->SetMode(VEKRecord::Capture);
    EXPECT_EQ(Services::IsPackagingProductsModeToFORCE(), 0);
    VEKRecord::GetMain()->SetMode(VEKRecord::Replay);
    EXPECT_EQ(Services::IsPackagingProductsModeToFORCE(), 0);
}

TEST(CommandHeaders, EveryConstructorReadsTheTwoLowBitsOfTheMask)
{
    for (const auto& [mask, expected] : {std::pair{0x40f, "11"}, {0x400, "00"}, {1, "10"}, {2, "01"}})
        for (const VEKCommandHeader* header :
             {new VEKHybridPartCommandHeader("A", "Lib", "Class", &callersInfo, 1, mask),
              new VEKHybridPartCommandHeader("B", "Lib", "Class", 1, mask),
              new VEKHybridPartCommandHeader("C", "Class", 1, mask)})
            EXPECT_EQ(std::to_string(header->GetAvailability(8)) + std::to_string(header->GetAvailability(16)),
                      expected);
}

TEST(CommandHeaders, ACopyKeepsTheClassAndLooksInItsOwnResourcesFirst)
{
    auto* original = new VEKTorvaneCommandHeader("Id", "Lib", "Class", &callersInfo, 1, 1);
    const VEKCommandHeader* copy = original->Clone();
    EXPECT_STREQ(copy->IsA(), "VEKTorvaneCommandHeader");
    EXPECT_STREQ(copy->GetFW(), "Quorlith");
    EXPECT_EQ(copy->GetArgument(), &callersInfo);
    EXPECT_EQ(copy->GetAvailability(16), VEKFrmUnavailable);
    EXPECT_EQ(copy->GetResourceFile(-1), "VEKTorvaneCommandHeader");
    EXPECT_EQ(copy->GetResourceFile(1), "VEKCommandHeader");
    EXPECT_EQ(&Header("Id"), original);
}

// Nothing else in this process asks these classes anything, so their meta-objects are made here.
TEST(CommandHeaders, AskingOnlyTheClassNameMakesTheMetaObject)
{
    const VEKMetaClass* hybridPart = VEKFindMetaObject(VEKHybridPartCommandHeader::ClassName());
    const VEKMetaClass* torvane = VEKFindMetaObject(VEKTorvaneCommandHeader::ClassName());
    EXPECT_EQ(hybridPart, VEKHybridPartCommandHeader::MetaObject());
    EXPECT_EQ(torvane, VEKTorvaneCommandHeader::MetaObject());
}

} // namespace
