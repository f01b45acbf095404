#include <model/VEKIContainer.h>
#include <model/VEKStartUp.h>
#include <quorlith/workbench/GridDisplay.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <support/Session.h>

namespace {

class Runner : public VEKExtension<VEKIKFLRunCommand>
{
    VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo*, const VEKString&, int, int) override { return nullptr; }
    VEKCommand* RunEditionCommand(const VEKISpecObject_var&, const VEKString&, int, int) override { return nullptr; }
};

class RunnerComponent final : public Runner
{
    VEK_CLASS(RunnerComponent, VEKIKFLRunCommand);
};

VEK_REGISTER_COMPONENT(RunnerComponent);

class RunCommand : public Session
{
protected:
    RunCommand()
    {
        VEKStartUp::Declare({.type = "Bead", .parent = "KFLGeom", .catalog = "HybridShapeCatalog.feat"});
        VEKStartUp::Declare({.type = "Mute", .parent = "KFLGeom", .catalog = "HybridShapeCatalog.feat"});
        VEKStartUp::Declare({.type = "Strut", .parent = "KFLGeom", .catalog = "CrossSectionCatalog.feat"});
        VEKStartUp::Declare({.type = "Guest", .parent = "KFLGeom", .catalog = "Private.feat"});
        for (const char* type : {"Bead", "Strut", "Guest"})
            VEKExtend<Runner>(type);
    }

    static std::string TypeOf(const VEKISpecObject_var& found) { return found ? found->GetType().Str() : "none"; }
};

TEST_F(RunCommand, AStartUpIsFoundInTheGivenCatalogOrInThoseOfTheWorkbench)
{
    const struct
    {
        const char* name;
        const char* catalog;
        const char* found;
    } cases[] = {
        {"Bead", "", "Bead"},
        {"Strut", "", "Strut"},
        {"Guest", "", "none"},
        {"Guest", "Private.feat", "Guest"},
        {"Bead", "Private.feat", "none"},
        {"Mute", "", "none"},
        {"Unknown", "", "none"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(TypeOf(GetVEKIKFLRunCommandInterface(row.name, nullptr, VEKUnicodeString(row.catalog))), row.found)
            << row.name;
}

TEST_F(RunCommand, AnUnknownStartUpAnswersNothingAndKeepsNothing)
{
    const auto lookUp = [] {
        VEKISpecObject_var startUp;
        EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Unknown", nullptr));
        EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Unknown", nullptr, VEKUnicodeString("HybridShapeCatalog.feat")));
        EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Unknown", startUp, nullptr));
        EXPECT_FALSE(startUp);
    };
    lookUp(); // The part loads the catalogs it is asked about, and keeps them.
    const long objects = VEKBaseUnknown::CountLiveObjects();
    lookUp();
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), objects);
}

TEST_F(RunCommand, AShapeStartUpIsHandedOutEvenWhenItRunsNothing)
{
    VEKISpecObject_var startUp;
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Strut", startUp, nullptr));
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(nullptr, startUp, nullptr));
    EXPECT_EQ(TypeOf(startUp), "none");
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Mute", startUp, nullptr));
    EXPECT_EQ(TypeOf(startUp), "Mute");
    EXPECT_EQ(TypeOf(GetVEKIKFLRunCommandInterface("Bead", startUp, nullptr)), "Bead");
    EXPECT_EQ(TypeOf(startUp), "Bead");
}

TEST_F(RunCommand, OnlyAMissingContainerNeedsTheCurrentOne)
{
    user.SwitchTo(nullptr);
    VEKISpecObject_var startUp;
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Bead", nullptr));
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Bead", startUp, nullptr));
    EXPECT_TRUE(GetVEKIKFLRunCommandInterface("Bead", part->GetFeatContainer()));
    EXPECT_TRUE(GetVEKIKFLRunCommandInterface("Bead", startUp, part->GetFeatContainer()));
}

TEST_F(RunCommand, AFeatureOrAClassAnswersForItself)
{
    EXPECT_EQ(TypeOf(GetVEKIKFLRunCommandInterface(build.Make("Bead"))), "Bead");
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(build.Make("Mute")));
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(VEKISpecObject_var()));
    EXPECT_STREQ(GetVEKIKFLRunCommandInterface(RunnerComponent::ClassId())->IsA(), "RunnerComponent");
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(GUID()));
}

TEST(GridDisplay, IsOffUntilItIsSwitchedOn)
{
    EXPECT_FALSE(IsGridDisplayOn());
    SetGridDisplayOn();
    EXPECT_EQ(IsGridDisplayOn(), 1);
    SetGridDisplayOff();
    EXPECT_FALSE(IsGridDisplayOn());
}

} // namespace
