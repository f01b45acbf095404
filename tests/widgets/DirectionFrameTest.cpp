/*
 * Drives a direction input field as a user would, through menu entries, clicks and typed
 * coordinates, and checks what comes of it. The fixture creates a direction feature, takes the
 * extension of that feature and lets it create the frame under test inside the recording panel.
 * The tests then compare three views of one state: the text on the field's line, the numbers held
 * by the feature, and the notifications that reached the panel. The closing test builds the
 * coordinates panel alone, without the frame.
 */
#include "InputWidgetFixture.h"

#include <foundation/VEKDictionary.h>
#include <model/VEKIDescendants.h>
#include <model/VEKModelMark.h>
#include <quorlith/widgets/VEKIKFLFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIFrameDirection.h>
#include <quorlith/widgets/VEKKFLUIPanelCoord.h>
#include <shape/VEKHykModuleServices.h>
#include <shape/VEKIKvo3DAxisSystemManager.h>
#include <shape/VEKIMechanicalProperties.h>
#include <shape/VEKIPrtPart.h>
#include <shell/VEKI3DCompass.h>

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

namespace {

using Triple = std::array<double, 3>;

// Compares component by component, with a tolerance because results that pass through the tilted
// axes are rounded. Pointwise keeps its own copy of the expected values, so a braced temporary
// will do.
auto IsNear(const Triple& expected)
{
    return Pointwise(DoubleNear(1e-9), expected);
}

/// Its X axis runs along (0.6, 0.8, 0), and its origin is far away.
const VEKMathAxis tilted({50, 50, 50}, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1});

class DirectionFrame : public InputWidgetFixture
{
protected:
    VEKIKFLDirection_var MakeDirection() { return part->GetFeatContainer()->CreateFeature(VEKIKFLDirection::Type); }

    Feature MakeCurrentAxisSystem()
    {
        const Feature axisSystem = build.AxisSystem(tilted);
        VEKIKvo3DAxisSystemManager_var(part->GetFeatContainer())->SetCurrentAxisSystem(axisSystem);
        return axisSystem;
    }

    // Writes to the feature behind the field's back, so the field has to be told to read the
    // components again before Line() can be trusted to match them.
    void Set(const Triple& components)
    {
        direction->SetValues(components[0], components[1], components[2]);
        field->UpdateComponentsDisplay();
    }

    /// Forgets what opening the menu has told the panel.
    void Choose(const char* entry, const char* widget = "FraDirection")
    {
        ASSERT_TRUE(user.RightClick(widget));
        Heard();
        ASSERT_TRUE(user.Choose(entry)) << entry;
    }

    std::string Line() { return user.TextOf("FraDirection.Edt"); }

    // The components as stored, relative to the axis system the direction refers to, while
    // Vector() gives them resolved in space. X = 5 in the tilted system reads {5, 0, 0} here and 5
    // * (0.6, 0.8, 0) = {3, 4, 0} there.
    Triple Values()
    {
        Triple values;
        direction->GetValues(values[0], values[1], values[2]);
        return values;
    }

    Triple Vector()
    {
        Triple vector;
        direction->GetVector(vector[0], vector[1], vector[2]);
        return vector;
    }

    // These three members build on each other in declaration order: the feature, its frame
    // extension, then the frame that the extension creates. Reordering them would use one before
    // it is initialised.
    VEKIKFLDirection_var direction = MakeDirection();
    VEKIKFLFrameDirection_var extension = direction;
    VEKWeak<VEKKFLUIFrameDirection> field =
        extension->CreateFrame(panel, panel, Items({"VEKKFLRemoveMenu", "VEKKFLForceDefaultSelMenu"}));
};

TEST_F(DirectionFrame, TheLineNamesTheKindOfTheComponents)
{
    MakeCurrentAxisSystem();
    // What counts is the line the vector lies on, not its sign or length: {0, 0, -5} is still Z
    // and {0, 1e-6, 0} is still Y. A slope of 0.0004 passes as Z, one of 0.002 does not. {3, 4, 0}
    // is 5 times the tilted X axis, and {4, -3, 0} is -5 times the tilted Y axis.
    const std::pair<Triple, const char*> cases[] = {
        {{0, 0, -5}, "Z Component"},       {{0.0004, 0, 1}, "Z Component"}, {{0.002, 0, 1}, "Components"},
        {{7, 0, 0}, "X Component"},        {{0, 1e-6, 0}, "Y Component"},   {{3, 4, 0}, "Local X Component"},
        {{4, -3, 0}, "Local Y Component"}, {{0, 0, 0}, "No selection"},
    };
    for (const auto& [components, text] : cases) {
        Set(components);
        EXPECT_EQ(Line(), text) << testing::PrintToString(components);
    }

    field->SetAxisSystem(build.AxisSystem());
    Set({3, 4, 0});
    EXPECT_EQ(Line(), "Components") << "they are not the part's coordinates any more";
}

TEST_F(DirectionFrame, ADirectionHandedOverShowsWhatDefinesIt)
{
    const VEKIKFLDirection_var byComponents = MakeDirection();
    byComponents->SetValues(0, 2, 0);
    field->SetDirectionFeature(byComponents);
    EXPECT_EQ(Line(), "Y Component");

    const VEKIKFLDirection_var byElement = MakeDirection();
    byElement->SetElement(Edge());
    field->SetDirectionFeature(byElement);
    EXPECT_EQ(Line(), "Curve.1");
}

TEST_F(DirectionFrame, ComponentsInAReferenceAxisSystemAreNotNamedAfterThePartsOne)
{
    MakeCurrentAxisSystem();
    const VEKIKFLDirection_var referred = MakeDirection();
    // The tilted system is the current one, so {3, 4, 0} would be named Local X if the frame took
    // the numbers for part coordinates. This reference gives them another meaning.
    referred->SetAxisSystem(build.AxisSystem());
    VEKWeak<VEKKFLUIFrameDirection> frame = VEKIKFLFrameDirection_var(referred)->CreateFrame(panel, panel, {});
    referred->SetValues(3, 4, 0);
    frame->UpdateComponentsDisplay();
    VEKUnicodeString line;
    frame->GetName(line);
    EXPECT_EQ(line, "Components");
}

TEST_F(DirectionFrame, EachMenuModeSetsTheDirectionAndNotifiesTwice)
{
    struct Case
    {
        const char* entry;
        Triple vector;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& mode : cases) {
            // Starts each mode from a vector that none of them produces, so a mode that does
            // nothing cannot pass on the result of the one before it.
            Set({1, 2, 3});
            Choose(mode.entry);
            EXPECT_THAT(Vector(), IsNear(mode.vector)) << mode.entry;
            EXPECT_THAT(Heard(), ElementsAre("DirCoord", "DirCoordPanelOK")) << mode.entry;
        }
    };
    check({{"X Component", {1, 0, 0}}, {"Y Component", {0, 1, 0}}, {"Z Component", {0, 0, 1}}});
    check({{"Local X Component", {0, 0, 0}}, {"Compass Direction", {0, 0, 0}}});

    MakeCurrentAxisSystem();
    // The compass direction is expected back through the editor's transformation: (0.6, 0.8, 0)
    // along the tilted X axis is 0.36 + 0.64 = 1 and along Y it is -0.48 + 0.48 = 0, hence {1, 0,
    // 0}. The far origin must leave no trace in a direction. The local axes are expected in part
    // coordinates.
    editor->SetCompass(VEKMake<VEK3DCompass>(VEKMathPlane({}, {0.6, 0.8, 0})).Get());
    editor->SetTransformation(VEKMathTransformation(tilted));
    check({{"Compass Direction", {1, 0, 0}},
           {"Local X Component", {0.6, 0.8, 0}},
           {"Local Y Component", {-0.8, 0.6, 0}}});
    EXPECT_EQ(direction->GetKind(), VEKIKFLDirection::ByElement);
    EXPECT_TRUE(field->GetFeature());
}

TEST_F(DirectionFrame, TheCompassHoldsWhateverAxisSystemTheComponentsAreIn)
{
    editor->SetCompass(VEKMake<VEK3DCompass>(VEKMathPlane({}, {0, 1, 0})).Get());
    // Along the tilted axes (0, 1, 0) has the components (0.8, 0.6, 0). If the compass values were
    // stored unconverted, the vector would come out as {-0.8, 0.6, 0}.
    direction->SetAxisSystem(build.AxisSystem(tilted));
    Choose("Compass Direction");
    EXPECT_THAT(Vector(), IsNear({0, 1, 0}));

    Choose("Edit Components");
    Choose("Remove", "FraAxis");
    Choose("Compass Direction");
    user.PressOK("PanelCoord");
    EXPECT_THAT(Vector(), IsNear({0, 1, 0}));
}

TEST_F(DirectionFrame, ThePanelRefusesTheZeroVectorAndEndsAtOK)
{
    Choose("Edit Components");
    EXPECT_EQ(Line(), "Components");
    EXPECT_EQ(user.TextOf("FraAxis"), "Default (Absolute)");
    EXPECT_FALSE(user.PressOK("PanelCoord"));

    // The refused OK has left the panel open. Asking again must reuse it: one DirCoord, and a
    // single PanelCoord among the open panels.
    Choose("Edit Components");
    EXPECT_THAT(Heard(), ElementsAre("DirCoord"));
    EXPECT_THAT(user.PanelNames(), testing::UnorderedElementsAre("Panel", "PanelCoord"));
    EXPECT_TRUE(field->IsDirPanelOpen());

    user.Type("CoordY", 2.0);
    EXPECT_TRUE(user.PressOK("PanelCoord"));
    EXPECT_THAT(Heard(), ElementsAre("DirCoordPanelOK"));
    EXPECT_EQ(Line(), "Y Component");
    EXPECT_THAT(user.PanelNames(), ElementsAre("Panel"));
    EXPECT_FALSE(field->IsDirPanelOpen());
    EXPECT_TRUE(panel->HasPowerInputFocus());
}

TEST_F(DirectionFrame, CancelRestoresTheComponentsAlsoAfterASecondMode)
{
    Set({1, 2, 3});
    Choose("Edit Components");
    user.Type("CoordX", 9.0);
    user.PressWindowClose("PanelCoord");
    EXPECT_THAT(Values(), IsNear({1, 2, 3}));

    Choose("Edit Components");
    // This mode changes the direction while the panel is open. Cancel still has to go back to the
    // values from the opening, {1, 2, 3}, and not to {0, 0, 1}.
    Choose("Z Component");
    user.PressCancel("PanelCoord");
    EXPECT_THAT(Values(), IsNear({1, 2, 3}));
    EXPECT_EQ(Line(), "Components");
}

TEST_F(DirectionFrame, ChangingTheAxisSystemKeepsTheDirectionInSpace)
{
    const Feature axisSystem = MakeCurrentAxisSystem();
    Choose("Edit Components");
    EXPECT_EQ(user.TextOf("FraAxis"), "Axis System.1");
    user.Type("CoordX", 5.0);

    // 5 along the tilted X axis is {3, 4, 0} in absolute terms. Handing the system back projects
    // that again: 3 * 0.6 + 4 * 0.8 = 5 and -3 * 0.8 + 4 * 0.6 = 0. The numbers change so that the
    // vector stays.
    Choose("Remove", "FraAxis");
    EXPECT_THAT(Values(), IsNear({3, 4, 0}));
    EXPECT_EQ(user.TextOf("FraAxis"), "Default (Absolute)");
    field->SetAxisSystem(axisSystem);
    EXPECT_THAT(Values(), IsNear({5, 0, 0}));
    EXPECT_EQ(user.TextOf("FraAxis"), "Axis System.1") << "the panel shows the reference it was handed";
    user.PressOK("PanelCoord");
    EXPECT_THAT(Vector(), IsNear({3, 4, 0}));
}

TEST_F(DirectionFrame, AnAxisSystemThatIsInactiveOrComesLaterIsNoDefault)
{
    build.Tool(VEKShapeType::OrderedSet);
    const Feature earlier = build.Point();
    const Feature axisSystem = MakeCurrentAxisSystem();
    const auto referenceAt = [&](const Feature& current) {
        VEKIPrtPart_var(part)->SetCurrentFeature(current);
        Choose("Edit Components");
        std::string reference = user.TextOf("FraAxis");
        user.PressCancel("PanelCoord");
        // The next call must start from a direction without a reference, so that it shows the
        // default found then and not one kept from this call.
        direction->SetAxisSystem(nullptr);
        return reference;
    };
    EXPECT_EQ(referenceAt(earlier), "Default (Absolute)");
    EXPECT_EQ(referenceAt(axisSystem), "Axis System.1");
    VEKIMechanicalProperties_var(axisSystem)->SetInactive(true);
    EXPECT_EQ(referenceAt(axisSystem), "Default (Absolute)");
}

TEST_F(DirectionFrame, SelectingAndRemovingTellTheFather)
{
    user.Click("FraDirection");
    EXPECT_THAT(Heard(), ElementsAre("DirElem", "ListSelect", "SelectorActivate"));
    EXPECT_EQ(field->GetFrameSelection(), 1);

    for (const bool asksForDefault : {false, true}) {
        Set({1, 2, 3});
        Choose(asksForDefault ? "Use Default" : "Clear Selection");
        EXPECT_THAT(Heard(), ElementsAre("DirRemove"));
        EXPECT_EQ(Last<VEKKFLUIDirRemoveNotification>().HasDefaultBeenAskedFor(), asksForDefault);
        EXPECT_FALSE(direction->HasComponents());
        EXPECT_EQ(Line(), "No selection");
        EXPECT_THAT(user.MenuOf("FraDirection"), testing::Not(testing::Contains("Clear Selection")));
    }
}

TEST_F(DirectionFrame, TheExtensionNeverKeepsAFrameThatHasEnded)
{
    const VEKIKFLDirection_var other = MakeDirection();
    other->SetElement(Edge());
    extension->SetUseDirectionFeature(other);
    VEKUnicodeString line;
    extension->GetName(line);
    EXPECT_EQ(line, "Curve.1");

    Choose("Edit Components");
    EndPanel();
    EXPECT_EQ(extension->GetFrame(), nullptr);
    EXPECT_EQ(extension->GetDirElemNotification(), nullptr);
    // No expectations follow: it is enough that both calls get by without a frame, on the
    // extension and on the direction it was told to use.
    extension->SetSelectedFeature(nullptr);
    other->SetValues(1, 1, 1);
}

TEST_F(DirectionFrame, ACommandThatKnowsOnlyTheExtensionReachesTheFrameThroughIt)
{
    const VEKIKFLDirection_var other = MakeDirection();
    other->SetElement(Edge());
    extension->SetDirectionFeature(other);
    EXPECT_EQ(Line(), "Curve.1");

    // Fetched once beforehand and compared by address, so the frame has to send these very objects
    // and not new ones. X Component sends two notifications, of which DirCoordPanelOK is the last.
    const std::pair<const char*, VEKNotification*> sent[] = {
        {"X Component", extension->GetDirCoordPanelOKNotification()},
        {"Edit Components", extension->GetDirCoordNotification()},
        {"Clear Selection", extension->GetDirRemoveNotification()}};
    for (const auto& [entry, notification] : sent) {
        Choose(entry);
        EXPECT_EQ(panel->last.Get(), notification) << entry;
    }
    user.PressCancel("PanelCoord");

    // Cancel has brought back the X component that stood when the panel opened. Once detached, the
    // extension no longer reaches the field, so handing over the empty direction leaves that text
    // standing. After the frame is attached again the same call shows "No selection".
    extension->SetFrame(nullptr);
    EXPECT_EQ(extension->GetDirRemoveNotification(), nullptr);
    extension->SetDirectionFeature(direction);
    EXPECT_EQ(Line(), "X Component");
    extension->SetFrame(field.Get());
    extension->SetDirectionFeature(direction);
    EXPECT_EQ(Line(), "No selection");
}

TEST_F(DirectionFrame, ARollBackTakesBackWhatWasTyped)
{
    Set({1, 0, 0});
    // Placed after {1, 0, 0} is set, so the roll-back undoes the typed Z = 4 but keeps X. The
    // reopened panel must then read the feature afresh.
    VEKModelMark mark(part->GetFeatContainer());
    Choose("Edit Components");
    user.Type("CoordZ", 4.0);
    user.PressOK("PanelCoord");
    mark.RollBack();

    Choose("Edit Components");
    EXPECT_THAT(Values(), IsNear({1, 0, 0}));
    EXPECT_EQ(std::stod(user.TextOf("CoordZ")), 0);
}

TEST_F(DirectionFrame, ThePositioningAxisIsThatOfTheModuleAroundTheDirection)
{
    struct Module : VEKExtension<VEKIVopModule>
    {
        HRESULT GetPositioningAxis(VEKISpecObject_var& oAxis) override
        {
            // Positions count from 1. The axis system is created before the direction is appended
            // to the module, so it is the child found here.
            oAxis = VEKIDescendants_var(this)->GetChildAtPosition(1);
            return S_OK;
        }
    };
    VEKExtend<Module>(VEKShapeType::OrderedSet);
    const VEKIDescendants_var module = build.Tool(VEKShapeType::OrderedSet);
    const Feature axisSystem = build.AxisSystem();

    Feature found;
    EXPECT_EQ(field->GetPositioningAxisFromModule(found), E_FAIL);
    module->Append(direction);
    EXPECT_EQ(field->GetPositioningAxisFromModule(found), S_OK);
    EXPECT_EQ(found, axisSystem);
}

TEST_F(DirectionFrame, ARemovalAskedOnItsLabelSelectsTheFieldFirst)
{
    const Feature edge = Edge();
    direction->SetElement(edge);
    extension->SetSelectedFeature(edge);
    EXPECT_EQ(Line(), "Curve.1");

    // Nobody has clicked the field, yet the three notifications of a click must come first and
    // DirRemove after them.
    field->ReceivedRepRemoveNotification(nullptr, nullptr, nullptr);
    EXPECT_THAT(Heard(), ElementsAre("DirElem", "ListSelect", "SelectorActivate", "DirRemove"));
    EXPECT_THAT(Vector(), IsNear({0, 0, 0}));
    EXPECT_EQ(Line(), "No selection");
}

using CoordinatesPanel = InputWidgetFixture;

TEST_F(CoordinatesPanel, WorksWithoutParametersAndPassesItsButtonsOnOnce)
{
    auto* coordinates = new VEKKFLUIPanelCoord(panel);
    coordinates->SetHighlight();
    coordinates->SetElemFeature(build.AxisSystem());
    coordinates->BuildPanel(nullptr, nullptr, nullptr);
    coordinates->SetVisibility(VEKDlgShow);
    coordinates->SetHighlight();
    EXPECT_TRUE(coordinates->GetAxisSelector()->IsSelected());
    EXPECT_EQ(user.TextOf("FraAxis"), "Default (Absolute)");
    EXPECT_EQ(user.TextOf("LabelAxis"), "Axis System:");

    // Pressing a button does not close this panel by itself, so all three can be tried on it in
    // turn. The count of three at the end rules out repeats.
    user.PressOK("PanelCoord");
    EXPECT_EQ(panel->last.Get(), coordinates->GetDiaOKNotification());
    user.PressCancel("PanelCoord");
    EXPECT_EQ(panel->last.Get(), coordinates->GetDiaCANCELNotification());
    user.PressWindowClose("PanelCoord");
    EXPECT_EQ(panel->last.Get(), coordinates->GetWindCloseNotification());
    EXPECT_THAT(Heard(), testing::SizeIs(3));
}

} // namespace
