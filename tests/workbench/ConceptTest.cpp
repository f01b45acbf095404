/*
 * Exercises the steady-forming concept services, the copying of an assistant notification and the
 * filtering of path elements. The fixture turns service calls into a list of identifiers or a line
 * of text, by way of HeadersMadeBy and Describe, so that one comparison checks content and order
 * together. The path test needs no session: it builds a path from a string of letters, filters it,
 * and compares the result code, the length and the identity of the answer.
 */
#include <foundation/VEKError.h>
#include <quorlith/workbench/VEKQONUIAssistantFeatureNotifications.h>
#include <quorlith/workbench/VEKQONUIPathElementServices.h>
#include <shape/VEKIQONConceptSteadyFormingWorkbenchServices.h>
#include <shape/VEKIWubUserFilter.h>
#include <shell/VEKIContextualSubMenu.h>
#include <support/Session.h>
#include <workbench/HeaderHelpers.h>

using namespace testing;

namespace {

class VEKQONUIDisplayOrientationCmd final : public VEKCommand
{
public:
    VEKQONUIDisplayOrientationCmd() : VEKCommand(nullptr, "Orientation", VEKCommandModeExclusive) {}
};

class Concept : public Session
{
protected:
    std::vector<std::string> CreateHeaders(int variant)
    {
        return HeadersMadeBy([&] { EXPECT_EQ(services->CreateConceptHeaders(this, variant), S_OK); });
    }

    std::string Toolbar(int variant)
    {
        const VEKRef bar = Container("Bar");
        // The bar goes in as the position and the service may move it through the pointer.
        // Describe stars wherever it ends up, which the expected texts show is still Bar.
        VEKCmdContainer* position = bar.Get();
        EXPECT_EQ(services->CreateConceptToolbar(nullptr, &position, variant), S_OK);
        return Describe(bar.Get(), position);
    }

    VEKIQONConceptSteadyFormingWorkbenchServices_var services =
        VEKInstantiateComponent<VEKIQONConceptSteadyFormingWorkbenchServices>(
            "VEKQONConceptSteadyFormingWorkbenchServicesExt");
};

TEST_F(Concept, TheVariantDecidesHowMuchIsOffered)
{
    SwitchOn("VEK_QON_CONCEPT_DESIGN");
    EXPECT_THAT(CreateHeaders(2), ElementsAre("VEKTorvaneConceptGlobalStrategiesHdr",
                                              "VEKTorvaneConceptLocalStrategiesHdr", "VEKRejSketchListHdr"));
    // The wildcards check only that three headers come before these five. The call reports eight
    // in all, although the previous one had already made three.
    EXPECT_THAT(CreateHeaders(1), ElementsAre(_, _, _, "VEKTorvaneDisplayOrientationHdr", "VEKTorvaneOrientHdr",
                                              "VEKTorvaneAdvancedFarHdr", "VEKTorvaneConceptAssistantHdr",
                                              "VEKTorvaneConceptRefElemHdr"));
    // The first argument of CreateConceptHeaders, here the fixture itself, comes back as the
    // argument of the header.
    EXPECT_EQ(Header("VEKTorvaneOrientHdr").GetArgument(), this);

    // Three brackets stay open, so that an expectation can close them at once or first add
    // starters to the innermost container.
    const std::string basic =
        "*Bar[SteadyFormingSection[TorvaneSteadyForming1[VEKTorvaneConceptGlobal=VEKTorvaneConceptGlobalStrategiesHdr "
        "VEKTorvaneConceptLocal=VEKTorvaneConceptLocalStrategiesHdr VEKTorvaneParamAnalysis=VEKRejSketchListHdr";
    EXPECT_EQ(Toolbar(2), basic + "]]]");
    EXPECT_EQ(Toolbar(0),
              basic + " SketchList=VEKRejSketchListHdr VEKTorvaneDisplayOrientation01=VEKTorvaneDisplayOrientationHdr "
                      "VEKTorvaneOrient=VEKTorvaneOrientHdr VEKTorvaneAdvancedFar=VEKTorvaneAdvancedFarHdr "
                      "VEKTorvaneConceptAssistant=VEKTorvaneConceptAssistantHdr "
                      "VEKTorvaneConceptRefElem=VEKTorvaneConceptRefElemHdr]]]");
    // A null position and a null pointer to the position are both accepted with S_OK.
    VEKCmdContainer* nothing = nullptr;
    EXPECT_EQ(services->CreateConceptToolbar(nullptr, &nothing, 0), S_OK);
    EXPECT_EQ(services->CreateConceptToolbar(nullptr, nullptr, 0), S_OK);
}

// VEK_QON_CONCEPT_DESIGN is not set here, and the full list then ends one entry earlier, at the
// assistant.
TEST_F(Concept, TheReferenceElementNeedsItsSwitch)
{
    EXPECT_EQ(CreateHeaders(0).back(), "VEKTorvaneConceptAssistantHdr");
    EXPECT_THAT(Toolbar(0), Not(HasSubstr("RefElem")));
}

TEST_F(Concept, NewHeadersStopTheOrientationDisplay)
{
    const VEKFillDictionary row("VEKQONUIDisplayOrientationCmd", &VEKCreateCommand<VEKQONUIDisplayOrientationCmd>);
    CreateHeaders(0);
    user.Start("VEKTorvaneDisplayOrientationHdr");
    // Variant 2 makes no orientation header and the running command survives it. Variant 0 makes
    // that header again, which ends the command.
    CreateHeaders(2);
    EXPECT_NE(ActiveCommand(), nullptr);
    CreateHeaders(0);
    EXPECT_EQ(ActiveCommand(), nullptr);
}

TEST_F(Concept, AToolBuildsItsSubMenuAfresh)
{
    const VEKIContextualSubMenu_var menu = build.Make("QONConceptTool");
    // A weak reference keeps no menu alive, so it can show that the second request lets the first
    // menu go. A plain pointer must not be kept across requests.
    const VEKWeak first = menu->GetContextualSubMenu();
    EXPECT_EQ(Describe(menu->GetContextualSubMenu()),
              "PrtActiveComponents PrtInactiveComponents VEKTorvaneChangeBody -Separator1 VEKDuxShowCompoHdr "
              "VEKDuxHideCompoHdr "
              "-Separator2 PrtResetProp -Separator3 VEKTorvaneConceptRefElemHdr");
    EXPECT_EQ(first.Get(), nullptr);
}

TEST(ConceptAssistant, ACopiedNotificationKeepsItsOwnName)
{
    const VEKQONUIAssistantFeatureDumpAllNotif original;
    const VEKQONUIAssistantFeatureDumpAllNotif copy = original;
    EXPECT_STREQ(copy.GetNotificationName(), "VEKQONUIAssistantFeatureDumpAllNotif");
    EXPECT_FALSE(copy.IsAKindOf(VEKQONUIAssistantFeatureDumpOneNotif::MetaObject()));
}

class VEKIFunctionalSet : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIFunctionalSet, VEKBaseUnknown);
};

// A body is also a set by inheritance, so a test for the set interface alone would match it too.
// The filter has to tell them apart.
class VEKIFunctionalBody : public VEKIFunctionalSet
{
    VEK_INTERFACE(VEKIFunctionalBody, VEKIFunctionalSet);
};

// Wraps a lambda as a user filter. Filter dereferences its argument, so the path must not be null.
class UserFilter final : public VEKIWubUserFilter
{
public:
    using Action = std::function<VEKRef<VEKPathElement>(const VEKPathElement&)>;
    explicit UserFilter(Action action) : _action(std::move(action)) {}
    VEKRef<VEKPathElement> Filter(VEKPathElement* path) override { return _action(*path); }

private:
    Action _action;
};

/// Each letter is an element: a functional Set or Body, a filter that Drops the leaf, Refuses or raises an Error.
VEKRef<VEKBaseUnknown> Element(char letter)
{
    switch (letter) {
    case 'S': return VEKMake<VEKIFunctionalSet>();
    case 'B': return VEKMake<VEKIFunctionalBody>();
    case 'D':
        return VEKMake<UserFilter>([](const VEKPathElement& path) {
            // The leaf is removed from a copy, so the path handed in keeps its length and the
            // answer is a different object.
            const VEKRef shorter = VEKMake<VEKPathElement>(path);
            shorter->RemoveElement(path.GetLeaf());
            return shorter;
        });
    case 'R': return VEKMake<UserFilter>([](const VEKPathElement&) { return nullptr; });
    case 'E':
        // The return type is spelled out because a lambda that only throws is deduced to return
        // void, which would not fit Action.
        return VEKMake<UserFilter>([](const VEKPathElement&) -> VEKRef<VEKPathElement> { throw VEKError("Broken"); });
    default: return VEKMake<VEKBaseUnknown>();
    }
}

TEST(ConceptPicks, FiltersAndFunctionalSetsShortenThePath)
{
    using Services = VEKQONUIPathElementServices;
    // The row of plain elements stands first, so that it runs before any S or B is built. In mode
    // 1 a path ends at its first inner set: ".S.S." goes from five elements to two, while the body
    // in ".B.." cuts nothing. Each D drops one leaf, so ".DD.." goes from five to three. In
    // ".SD.." the answer is a new object, which shows that D ran although it lies below the set.
    // In "SED.." the error of E is swallowed, D still takes five to four, and the leading S cuts
    // nothing.
    const struct
    {
        std::string path;
        int mode;
        int size; // 0 when none is left.
        bool samePath;
    } cases[] = {
        {"...", 1, 3, true}, // The functional interfaces are not known yet.
        {".SB.", 0, 4, true},   {".SB.", 1, 2, true},   {".B..", 1, 4, true},  {".S.S.", 1, 2, true},
        {".DD..", 0, 3, false}, {".SD..", 1, 2, false}, {"S.R.", 1, 0, false}, {"SED..", 1, 4, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.path);
        const VEKRef path = VEKMake<VEKPathElement>();
        for (const char letter : row.path)
            path->AddChildElement(Element(letter).Get());
        VEKPathElement* answer = nullptr;
        EXPECT_EQ(Services::FilterPathElement(path.Get(), Services::VEKSurfPathElementFilterMode(row.mode), answer),
                  row.size ? S_OK : E_FAIL);
        // The answer carries a reference that the caller must release, even when it is the very
        // path that was passed in.
        const VEKRef held = VEKAdopt(answer);
        EXPECT_EQ(held ? held->GetSize() : 0, row.size);
        EXPECT_EQ(held == path, row.samePath);
    }
    VEKPathElement* answer = nullptr;
    EXPECT_EQ(Services::FilterPathElement(nullptr, Services::UserFiltersOnly, answer), E_INVALIDARG);
}

} // namespace
