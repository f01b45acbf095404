/*
 * Checks how a run command is looked up from a start-up name, a feature or a class identifier. The
 * fixture declares start-ups in three catalogs and gives some of them the Runner extension, so a
 * look-up can fail in two ways: the start-up is not found, or it is found but runs nothing. One
 * overload also hands the start-up back through a reference, and the tests follow what that
 * reference holds after success and failure. A hand-filled catalog adds null entries to the
 * listing.
 */
#include <model/VEKICatalogManager.h>
#include <model/VEKIContainer.h>
#include <model/VEKStartUp.h>
#include <quorlith/workbench/GridDisplay.h>
#include <quorlith/workbench/VEKIKFLRunCommand.h>
#include <support/Session.h>

namespace {

// Both methods answer null because the tests ask only whether the interface is found, and on what;
// no command is ever run through it.
class Runner : public VEKExtension<VEKIKFLRunCommand>
{
    VEKCommand* RunCreationCommand(VEKKFLUIStateCmdInfo*, const VEKString&, int, int) override { return nullptr; }
    VEKCommand* RunEditionCommand(const VEKISpecObject_var&, const VEKString&, int, int) override { return nullptr; }
};

// Registered as a component, so that a look-up by class identifier has something to create.
class RunnerComponent final : public Runner
{
    VEK_CLASS(RunnerComponent, VEKIKFLRunCommand);
};

VEK_REGISTER_COMPONENT(RunnerComponent);

/// A shape catalog of another library, whose listing leaves a hole where it could not load a start-up.
class HoledCatalog final : public VEKIContainer
{
    VEK_CLASS(HoledCatalog, VEKIContainer);

public:
    VEKISpecObject_var CreateFeature(const VEKUnicodeString&) override { return nullptr; }

    int ListMembers(const VEKUnicodeString& type, VEKListValVEKISpecObject_var& oMembers) const override
    {
        const int before = oMembers.Size();
        // A hole has no type to compare, so it is listed for every type and counted in the result.
        // A count above zero therefore does not mean that a usable member was found.
        for (const VEKISpecObject_var& member : members)
            if (!member || member->GetType() == type)
                oMembers.Append(member);
        return oMembers.Size() - before;
    }

    VEKListValVEKISpecObject_var members;
};

/// The catalog is its own catalog manager, so that it can be given to the look-up as the container.
class HoledCatalogManager : public VEKExtension<VEKICatalogManager, HoledCatalog>
{
public:
    // Any catalog name leads back to the same object, so the look-up ends in the members that the
    // test has filled in.
    VEKIContainer_var GetCatalogContainer(const VEKUnicodeString&) override { return &Impl(); }
};

class RunCommand : public Session
{
protected:
    RunCommand()
    {
        VEKStartUp::Declare({.type = "Bead", .parent = "KFLGeom", .catalog = "HybridShapeCatalog.feat"});
        VEKStartUp::Declare({.type = "Mute", .parent = "KFLGeom", .catalog = "HybridShapeCatalog.feat"});
        VEKStartUp::Declare({.type = "Strut", .parent = "KFLGeom", .catalog = "CrossSectionCatalog.feat"});
        VEKStartUp::Declare({.type = "Guest", .parent = "KFLGeom", .catalog = "Private.feat"});
        // Mute is left out on purpose: it can be found as a start-up but offers no run command.
        for (const char* type : {"Bead", "Strut", "Guest"})
            VEKExtend<Runner>(type);
        VEKExtend<HoledCatalogManager>(HoledCatalog::ClassName());
    }

    /// The part's own start-up of that type.
    VEKISpecObject_var StartUp(const char* type) const
    {
        VEKListValVEKISpecObject_var found;
        VEKICatalogManager_var(part->GetFeatContainer())
            ->GetCatalogContainer("HybridShapeCatalog.feat")
            ->ListMembers(type, found);
        // These lists count from 1, so this is the first member found.
        return found.IsEmpty() ? nullptr : found[1];
    }

    static std::string TypeOf(const VEKISpecObject_var& found) { return found ? found->GetType().Str() : "none"; }
};

TEST_F(RunCommand, AStartUpIsFoundInTheGivenCatalogOrInThoseOfTheWorkbench)
{
    // Guest lives in Private.feat alone and is found only when that catalog is named. Naming a
    // catalog also rules out the others: Bead is not found through Private.feat. Mute gives "none"
    // because it has no Runner, not because it is unknown.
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
    // Strut was found by name in the test above, yet not here: it is declared in the cross-section
    // catalog, and this overload looks in the shape catalog.
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Strut", startUp, nullptr));
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(nullptr, startUp, nullptr));
    EXPECT_EQ(TypeOf(startUp), "none");
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface("Mute", startUp, nullptr));
    // The start-up is handed out although the answer is null, so a caller must judge the two
    // results separately.
    EXPECT_EQ(TypeOf(startUp), "Mute");
    EXPECT_EQ(TypeOf(GetVEKIKFLRunCommandInterface("Bead", startUp, nullptr)), "Bead");
    EXPECT_EQ(TypeOf(startUp), "Bead");
}

TEST_F(RunCommand, AHoleInTheCatalogIsNeverHandedOut)
{
    const VEKISpecObject_var bead = StartUp("Bead");
    const VEKISpecObject_var mute = StartUp("Mute");
    // A default-made reference is null, and that is all a hole is.
    const VEKISpecObject_var hole;
    // The row with hole, mute, hole lists three entries for "Mute". The holes are skipped and Mute
    // is handed out, but the answer is "none" because it runs nothing. With only a hole, or with
    // no members at all, the reference keeps the Guest it held before.
    const struct
    {
        VEKListValVEKISpecObject_var members;
        const char* type;
        const char* answer;
        const char* handedOut;
    } cases[] = {
        {{hole, mute, hole}, "Mute", "none", "Mute"},
        {{mute, hole}, "Mute", "none", "Mute"},
        {{hole, bead, hole}, "Bead", "Bead", "Bead"},
        {{hole}, "Mute", "none", "Guest"},
        {{}, "Mute", "none", "Guest"},
    };
    // A null bead or mute would turn its rows into further holes, so the test stops here if either
    // is missing.
    ASSERT_TRUE(bead && mute);
    for (const auto& row : cases) {
        const auto catalog = VEKMake<HoledCatalog>();
        catalog->members = row.members;
        VEKISpecObject_var startUp = build.Make("Guest"); // What the caller held before.
        EXPECT_EQ(TypeOf(GetVEKIKFLRunCommandInterface(row.type, startUp, VEKIContainer_var(catalog.Get()))),
                  row.answer);
        EXPECT_EQ(TypeOf(startUp), row.handedOut) << row.members.Size() << " members of " << row.type;
    }
}

TEST_F(RunCommand, OnlyAMissingContainerNeedsTheCurrentOne)
{
    // With no current window there is no container to fall back on, so the calls without one fail,
    // while those that name the part's container still work.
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
    // A feature that exists but has no Runner gets a null answer, as does a null feature.
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(build.Make("Mute")));
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(VEKISpecObject_var()));
    EXPECT_STREQ(GetVEKIKFLRunCommandInterface(RunnerComponent::ClassId())->IsA(), "RunnerComponent");
    EXPECT_FALSE(GetVEKIKFLRunCommandInterface(GUID()));
}

// The switch is shared by the whole program. The test counts on finding it off and leaves it off
// again.
TEST(GridDisplay, IsOffUntilItIsSwitchedOn)
{
    EXPECT_FALSE(IsGridDisplayOn());
    SetGridDisplayOn();
    EXPECT_EQ(IsGridDisplayOn(), 1);
    SetGridDisplayOff();
    EXPECT_FALSE(IsGridDisplayOn());
}

} // namespace
