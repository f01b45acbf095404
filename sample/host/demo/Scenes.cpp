/*
 * Plays the application as a user would, and checks what is left behind. A scene that needs
 * geometry builds it directly through stage.build, then acts through stage.user and hands the
 * answers to Step, which throws when an action was not possible, so that a scene stops at its
 * first failure. Names such as "Point.2" follow the order in which objects are made, so moving or
 * adding a creation changes the names expected further down. The table at the end ties the
 * functions to their names, and AllScenes is the only thing that other files can reach.
 */
#include "Stage.h"

#include <foundation/Files.h>
#include <foundation/VEKDictionary.h>
#include <host/PanelText.h>
#include <host/PrivateSettings.h>
#include <host/SettingsEditor.h>
#include <host/Workbench.h>
#include <scene/VEK3DViewpoint.h>
#include <scene/VEKSupport.h>
#include <scene/VEKViewpointEditor.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKKFLSettings.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKEditorPage.h>
#include <shell/VEKFrmDialog.h>

#include <sstream>

namespace {

using Names = std::vector<std::string>;

// The ends of the line in several scenes. Its middle is (-5, 2.5, 0), which is where PlayEdit
// double-clicks.
const VEKMathPoint left(-60, -25, 0);
const VEKMathPoint right(50, 30, 0);

/// Draws "Line.1" between two new points, and photographs its inputs before OK when given a subject.
void DrawLine(Stage& stage, const char* subject = nullptr)
{
    // In a part that is still empty these become Point.1 and Point.2, the names that the callers
    // expect.
    const auto first = stage.build.Point(left);
    const auto second = stage.build.Point(right);
    SimulatedUser& user = stage.user;
    // Joined by &&, the picks are not tried once the command has failed to start. The other steps
    // that chain several actions work the same way.
    stage.Step("Start Line and pick two points", user.Start("VEKTorvaneLine") && user.Pick(first) && user.Pick(second));
    if (subject)
        stage.Photograph(subject);
    stage.Step("Press OK", user.PressOK());
}

void PlayLine(Stage& stage)
{
    SimulatedUser& user = stage.user;
    // Made before the command starts, so this is Point.1, and the point created from the field's
    // menu is Point.2.
    stage.build.Point(right);

    stage.Step("Start Line", user.Start("VEKTorvaneLine"));
    stage.Step("Choose \"Create Point\" in the first field's menu", user.ChooseFromMenu("FirstPoint", "Create Point"));
    stage.Step("Type the coordinates", user.Type("X", left.x) && user.Type("Y", left.y));
    // This OK goes to the front panel, that of the point. The line's own panel is confirmed by the
    // second OK, further down.
    stage.Step("Press OK: Line resumes with its field filled", user.PressOK());
    stage.Step("Click the other point in the viewer", user.Pick(VEKMathPointf(right)));
    stage.Photograph("inputs");
    stage.Step("Press OK", user.PressOK());

    // The order counts as well as the names: Point.2 is listed after the line, although the line
    // uses it. Among the inputs it comes first, because it fills the first field.
    stage.ExpectPart({"Point.1", "Line.1", "Point.2"});
    Stage::Expect(Stage::InputsOf(stage.build.Find("Line.1")) == Names{"Point.2", "Point.1"}, "the line joins both");
}

void PlayEdit(Stage& stage)
{
    SimulatedUser& user = stage.user;
    DrawLine(stage);
    const VEKMathPoint lower(60, -40, 0);
    stage.build.Point(lower);

    // Halfway along, the pointer is far from both end points, so that the line is hit and not a
    // point.
    stage.Step("Double-click the line", user.DoublePick(VEKMathPointf(left + (right - left) * 0.5)));
    stage.Photograph("before");
    // The click on the field makes it the one that the next pick fills, so the first input stays
    // Point.1.
    stage.Step("Click the second field, then another point",
               user.Click("SecondPoint") && user.Pick(VEKMathPointf(lower)));
    stage.Photograph("after");
    stage.Step("Press OK", user.PressOK());

    // Point.2 is no longer an input of the line but remains in the part.
    stage.ExpectPart({"Point.1", "Point.2", "Line.1", "Point.3"});
    Stage::Expect(Stage::InputsOf(stage.build.Find("Line.1")) == Names{"Point.1", "Point.3"}, "the line has moved");
}

void PlayDatum(Stage& stage)
{
    stage.Step("Check \"Datum Mode\"", stage.user.Start("VEKTorvaneDatumMode"));
    DrawLine(stage, "inputs");
    stage.Photograph("curve");
    // Starting the same header again turns the mode off, so that it is not left on for the scenes
    // played after this one in the same main window.
    stage.Step("Uncheck \"Datum Mode\"", stage.user.Start("VEKTorvaneDatumMode"));

    stage.ExpectPart({"Point.1", "Point.2", "Line.1"});
    const auto curve = stage.build.Find("Line.1");
    Stage::Expect(VEKIKvo3DBehavior_var(curve)->IsADatum() == S_OK && Stage::InputsOf(curve).empty(),
                  "the result is a datum without inputs");
}

void PlayPieces(Stage& stage)
{
    SimulatedUser& user = stage.user;
    // The two curves meet where the zigzag passes y = 0, at x = -50, 0 and 50.
    const auto zigzag = stage.build.Curve({{-75, -30, 0}, {-25, 30, 0}, {25, -30, 0}, {75, 30, 0}});
    const auto level = stage.build.Curve({{-90, 0, 0}, {90, 0, 0}});
    // About 36 from the crossing at x = 50, 70 from the one at x = 0 and 115 from the one at x =
    // -50, so the choice of the nearest is clear.
    const auto reference = stage.build.Point({60, -35, 0});

    stage.Step("Start Intersect and pick two curves that cross three times",
               user.Start("VEKTorvaneIntersect") && user.Pick(zigzag) && user.Pick(level));
    stage.Photograph("crossings");
    stage.Step("Press OK: the result is in several pieces", user.PressOK());
    // The OK before this one does not end the work: it brings up the question of what to do with
    // the pieces. Answering "Near" leads to a further command, which needs the reference point.
    stage.Step("Keep the nearest piece", user.Click("Near") && user.PressOK());
    stage.Step("Pick the reference point", user.Pick(reference));
    stage.Photograph("near");
    stage.Step("Press OK", user.PressOK());

    stage.ExpectPart({"Curve.1", "Curve.2", "Point.1", "Intersect.1", "Near.1"});
    // The test for null comes first, so that a result without a cell fails the check and is not
    // dereferenced. The position is computed, hence a tolerance and not equality.
    const VEKCell* kept = VEKPyvUtilitiesBody::GetFirstCellFromSpec(stage.build.Find("Near.1"), 0);
    Stage::Expect(kept && kept->GetPosition().DistanceTo({50, 0, 0}) < 1e-6, "the crossing on the right is kept");
}

void PlayWidgets(Stage& stage)
{
    SimulatedUser& user = stage.user;
    const auto arch = stage.build.Curve({{-80, -40, 0}, {-60, -30, 0}, {-35, -40, 0}});
    const auto stray = stage.build.Curve({{-15, -40, 0}, {15, -40, 0}});
    const auto slope = stage.build.Curve({{35, -40, 0}, {75, -30, 0}});

    stage.Step("Start Extrude and pick three profiles",
               user.Start("VEKTorvaneExtrude") && user.Pick(arch) && user.Pick(stray) && user.Pick(slope));
    stage.Photograph("profiles");
    stage.Step("Open the list and select its second line",
               user.ChooseFromMenu("Profiles", "Element List...") && user.ClickLine("SList", 1));
    stage.Step("Remove it and close the list", user.Click("ButRem") && user.PressClose("SelectorListPanel"));
    stage.Step("Choose \"Y Component\" in the direction's menu", user.ChooseFromMenu("FraDirection", "Y Component"));
    stage.Step("Edit its components",
               user.ChooseFromMenu("FraDirection", "Edit Components") && user.Type("CoordX", 0.25));
    // The panel of the components is named, while the length goes to the panel of the extrusion,
    // which still waits for it.
    stage.Step("Press OK there, and type a length", user.PressOK("PanelCoord") && user.Type("Length", 70.0));
    stage.Photograph("extruded");
    // "No" turns down the choice of a single piece, so the result keeps both, one for each
    // remaining profile.
    stage.Step("Press OK, and keep the two pieces", user.PressOK() && user.Click("No") && user.PressOK());

    // Direction.1 is an input of the extrusion, yet it is not among the names that the part is
    // expected to list below.
    Stage::Expect(Stage::InputsOf(stage.build.Find("Extrude.1")) == Names{"Curve.1", "Curve.3", "Direction.1"},
                  "two profiles are extruded");
    stage.ExpectPart({"Curve.1", "Curve.2", "Curve.3", "Extrude.1"});
}

void PlayFeedback(Stage& stage)
{
    SimulatedUser& user = stage.user;
    stage.build.Point({-85, 50, 0});
    stage.build.Curve({{-45, 45, 0}, {-35, 52, 0}, {-20, 47, 0}});
    stage.build.Surface({{25, 40, 0}, {45, 40, 0}, {45, 55, 0}, {25, 55, 0}});

    stage.Step("Start the gallery of feedback", user.Start("SampleGallery"));
    stage.Photograph("collapsed");
    // Taken before the label opens and used again to look for the arrow beside it. The arrow
    // itself is looked up only after the hover.
    const VEKPixel label = stage.PixelOf("Input 2");
    stage.Step("Point at the curve's label: it opens", user.Hover(label));
    stage.Step("Click its little arrow: it stays open",
               user.Pick(stage.LittleArrowAfter(label)) && user.HoverNothing());
    // Leaves a label that is not pinned the time to close. The search for "Curve.1" that follows
    // is made only for its exception: it throws when that text is no longer drawn, so the returned
    // pixel is dropped.
    user.Wait(1000);
    stage.PixelOf("Curve.1");
    stage.Photograph("pinned");
    stage.Step("Close the gallery", user.PressCancel());
    stage.ExpectPart({"Point.1", "Curve.1", "Surface.1"});
}

void PlayWorkbench(Stage& stage)
{
    SimulatedUser& user = stage.user;
    // The shape-design workbench comes last because the buttons clicked below are looked for on
    // its toolbars. It is also the one that the program starts with, so later scenes find what
    // they would have found without this one.
    constexpr struct
    {
        const char* component;
        const char* title;
    } workbenches[] = {{"SampleSolidWorkbench", "the solid workbench"},
                       {"SampleHybridWorkbench", "the hybrid-part workbench"},
                       {"SampleShapeWorkbench", "the shape-design workbench"}};
    for (const auto& workbench : workbenches) {
        stage.Step(std::string("Enter ") + workbench.title, ShowWorkbench(workbench.component));
        Stage::Show(DescribeToolbars());
    }

    // Shows the text from the last "Flat Display" to the end. Without that toolbar, rfind gives
    // npos and substr throws, which fails the scene.
    const auto showFlatToolbar = [] {
        const std::string toolbars = DescribeToolbars();
        Stage::Show(toolbars.substr(toolbars.rfind("Flat Display")));
    };
    // The lock is read from the kind of editor that moves the viewpoint, and not from the state of
    // the button.
    const auto isLocked = [&] {
        return stage.Viewer().GetViewpointEditor()->IsAKindOf("VEKSurfacicBasic3DViewpointEditor");
    };
    constexpr const char* flatMode = "Unpickablelowlightbackground";

    stage.Step("Check a flat mode, then the lock", user.Click(flatMode) && user.Click("Lockcurrentviewpoint"));
    showFlatToolbar();
    Stage::Expect(stage.Viewer().GetSupport()->Get2DMode() != 0 && isLocked(), "the view is flat and locked");
    // Only the flat mode is clicked here, yet the check below also wants the lock gone: leaving
    // the flat view has to release the viewpoint too.
    stage.Step("Uncheck the flat mode", user.Click(flatMode));
    showFlatToolbar();
    Stage::Expect(stage.Viewer().GetSupport()->Get2DMode() == 0 && !isLocked(), "the view is free again");
}

/// The host's options dialog, on one page. OK commits what the page holds, saves it and closes the dialog.
class Options : public VEKFrmDialog
{
public:
    explicit Options(const char* pageName) : VEKFrmDialog(nullptr, "Options")
    {
        SetTitle("Options");
        _editor.AddPage(VEKShare(VEKInstantiateComponent<VEKEditor>(pageName).Get()), new VEKEditorPage(this, "Page"));
        AddAnalyseNotificationCB(this, GetDiaOKNotification(), &Options::Commit);
        SetVisibility(VEKDlgShow);
    }

private:
    void Commit(VEKCommand*, VEKNotification*, VEKCommandClientData)
    {
        // The page is committed before the editor closes. The destruction is delayed because this
        // runs in a callback of the dialog itself, which must still exist when the callback
        // returns.
        _editor.Commit();
        _editor.Close();
        RequestDelayedDestruction();
    }

    SettingsEditor _editor;
};

/// A value that the user types on a page of the options dialog, in millimetres.
struct Setting
{
    const char* page;       ///< The page's component.
    const char* pageTitle;  ///< As its first line reads.
    const char* repository; ///< Where the page saves what it holds.
    const char* field;      ///< The editor that the user types in.
    const char* what;       ///< The value, as the user would name it.
    double value;
    const char* outcome = ""; ///< What else the user sees change.
};

// No pointer to the dialog is kept: it is found by its name "Options" and asks for its own
// destruction once OK is pressed.
void EditSetting(Stage& stage, const Setting& setting)
{
    new Options(setting.page);
    // A stream writes 0.02 as "0.02" and 25 as "25", where std::to_string would add zeros up to
    // six decimals.
    std::ostringstream value;
    value << setting.value;
    stage.Step(std::string("Open the ") + setting.pageTitle + " page of the options, and set " + setting.what + " to " +
                   value.str() + " mm" + setting.outcome,
               stage.user.Type(setting.field, setting.value));
    stage.Step("Press OK", stage.user.PressOK("Options"));
}

void PlaySettings(Stage& stage)
{
    const Setting edits[] = {
        {"SampleGeneralPage", "General", "TorvaneGeneral", "FrameParmMergingDistance", "the merging distance", 0.02},
        {"SampleWorkOnSupportPage", "Work on Support", "TorvaneWOS", "FrameHSpacing",
         "the planar grid's primary spacing in the first direction", 25,
         ": the second follows, as distortions are not allowed"},
    };
    for (const Setting& setting : edits)
        EditSetting(stage, setting);
    // Read after both dialogs were confirmed, so this shows that the values reached the settings
    // used by the workbench, and not just the fields. They are compared exactly, so a value
    // rounded on its way would fail.
    const VEKKFLSettings& settings = *VEKKFLSettings::GetKFLSettings();
    Stage::Expect(settings.GetTMMergingDistanceValue() == 0.02 && settings.GetWorkOnSupportHSpacing() == 25,
                  "the workbench reads the new values");

    for (const Setting& setting : edits) {
        const std::string file = PrivateSettings::UserFile(setting.repository);
        // Empty when the file could not be read. The step below then throws, so the text is
        // dereferenced only when there is one.
        const std::optional<std::string> saved = VEKReadFile(file);
        stage.Step(std::string("Read what the ") + setting.pageTitle + " page saved, in " +
                       file.substr(file.rfind('/') + 1) +
                       " (the demo keeps it in a folder of its own, which goes when it ends)",
                   saved.has_value());
        Stage::Show(*saved);
    }
}

// The order here is that of "--list" and of a run without arguments, in which the changed settings
// come last and do not affect the other scenes. The name is what the user types and also begins
// the file names of the pictures. The array lives as long as the program, so the span and
// references into it stay valid.
constexpr Scene scenes[] = {
    {"line", "a line, with one of its points created on the fly", PlayLine},
    {"edit", "editing a line", PlayEdit},
    {"datum", "a line made in datum mode", PlayDatum},
    {"pieces", "a result in several pieces", PlayPieces},
    {"widgets", "a multi selector and a direction frame", PlayWidgets},
    {"feedback", "every kind of 3D feedback", PlayFeedback},
    {"workbench", "the toolbars, a flat mode and the viewpoint lock", PlayWorkbench},
    {"settings", "the two settings pages", PlaySettings},
};

} // namespace

std::span<const Scene> AllScenes()
{
    return scenes;
}
