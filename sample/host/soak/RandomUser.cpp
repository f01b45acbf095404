/*
 * Draws actions from a seeded generator and performs them through a SimulatedUser, returning for
 * each a line for the log. Choose picks a kind by weight, Do counts it and hands it to the method
 * of that kind, and that method draws its target: a feature, a cell, a pixel, a widget, a menu
 * entry or a window. An action that finds no target or is refused still counts and says so in its
 * text. The generator is shared by all the draws, so adding, dropping or moving one changes what
 * the same seed does afterwards.
 */
#include "RandomUser.h"

#include "PartPicture.h"

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <host/PartBuilder.h>
#include <host/PartWindow.h>
#include <scene/VEKRecordingRender.h>
#include <scene/VEKViewer.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shell/VEKCommandHeader.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <topology/VEKModelerFaults.h>
#include <widgets/VEKDlgDialog.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgSpinner.h>

#include <algorithm>
#include <cctype>

namespace {

using Kind = RandomUser::Kind;

// One row for each kind. The rows must stand in the order of the enumeration, because NameOf uses
// the kind's value as an index.
struct KindRow
{
    Kind kind;
    const char* name;
    // A share of the table's total, not a percentage. The weights add up to 86, so a pick, with
    // 10, makes up about 12 % of the actions; raising one row makes all the others rarer.
    int weight;
};

/// How often a person does each thing, roughly: mostly picking, menus and the panel's buttons.
constexpr KindRow kinds[] = {
    {Kind::Start, "start", 8},
    {Kind::Build, "build", 3},
    {Kind::Pick, "pick", 10},
    {Kind::PickCell, "pick-cell", 5},
    {Kind::PickPixel, "pick-pixel", 4},
    {Kind::DoublePick, "double-pick", 2},
    {Kind::Hover, "hover", 6},
    {Kind::Drag, "drag", 3},
    {Kind::ViewerMenu, "viewer-menu", 3},
    {Kind::WidgetMenu, "widget-menu", 8},
    {Kind::Click, "click", 8},
    {Kind::Type, "type", 4},
    {Kind::OK, "ok", 6},
    {Kind::Cancel, "cancel", 4},
    {Kind::Close, "close", 1},
    {Kind::Answer, "answer", 2},
    {Kind::Wait, "wait", 4},
    {Kind::OpenWindow, "open-window", 1},
    {Kind::SwitchWindow, "switch-window", 1},
    {Kind::CloseWindow, "close-window", 1},
    {Kind::DeleteInput, "delete-input", 1},
    {Kind::ModelerFault, "modeler-fault", 1},
};
// Catches a kind without a row, but not two rows that have changed places.
static_assert(std::size(kinds) == RandomUser::KindCount);

constexpr int mostWindows = 4;
/// The sample's commands, then the toggles: the sample's, and the flat display modes with their viewpoint lock. A
/// command comes twice as often as a toggle.
struct StartRow
{
    const char* header;
    int weight;
};
// The weights add up to 25: 14 for the seven commands and 11 for the toggles. One command thus has
// 2 chances in 25 whenever StartAny draws from this table.
constexpr StartRow sampleHeaders[] = {
    {"VEKTorvanePoint", 2},
    {"VEKTorvaneLine", 2},
    {"VEKTorvaneIntersect", 2},
    {"VEKTorvaneNear", 2},
    {"VEKTorvaneExtract", 2},
    {"VEKTorvaneExtrude", 2},
    {"SampleGallery", 2},
    {"VEKTorvaneDatumMode", 1},
    {"VEKTorvaneKeepMode", 1},
    {"VEKTorvaneNoKeepMode", 1},
    {"VEKTorvaneSnapGrid", 1},
    {"VEKTorvaneGridFeaturizationMode", 1},
    {"No3dbackgroundHeader", 1},
    {"UnpickablelowlightbackgroundHeader", 1},
    {"UnpickablebackgroundHeader", 1},
    {"LowlightbackgroundHeader", 1},
    {"PickablevisiblebackgroundHeader", 1},
    {"LockcurrentviewpointHeader", 1},
};
constexpr int longestWait = 1000; // Milliseconds: longer than any fade.
constexpr float halfExtent = 90;  // Model units: what the viewer shows around the origin.

const char* Done(bool done)
{
    return done ? "" : " (could not)";
}

// The part of the window that is active now, or null without an editor. It is looked up anew on
// each call, since an action may switch or close windows.
VEKISpecObject_var CurrentPart()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetUIActiveObject().GetLeaf() : nullptr;
}

/// The shown widgets of a panel, frames among them, in the order of the tree.
void GatherWidgets(VEKDialog& widget, std::vector<VEKDialog*>& widgets)
{
    for (int number = 0; number < widget.GetChildCount(); ++number) {
        VEKDialog& child = *widget.GetChildFromChildNumber(number);
        // A hidden widget, or one about to be destroyed, is skipped with everything inside it, as
        // its children are reached only through it.
        if (child.GetVisibility() == VEKDlgShow && !child.IsDestructionRequested()) {
            widgets.push_back(&child);
            GatherWidgets(child, widgets);
        }
    }
}

std::vector<VEKDialog*> FrontWidgets(const SimulatedUser& user)
{
    std::vector<VEKDialog*> widgets;
    if (const std::vector<VEKDlgDialog*> panels = user.Panels(); !panels.empty())
        GatherWidgets(*panels.front(), widgets);
    // The actions address a widget by its name, so one without a name cannot be a target. Dropping
    // these only after the gathering keeps the named widgets inside an unnamed frame.
    std::erase_if(widgets, [](const VEKDialog* widget) { return widget->GetName().IsEmpty(); });
    return widgets;
}

/// Whether the text names the feature, and not merely one whose name begins with its own, as "Point.10" does "Point.1".
bool Names(const std::string& text, const std::string& name)
{
    // The search goes on after a false match. In "Point.10, Point.1" the name "Point.1" is first
    // found at 0, where a 0 follows, and then at 10, where the text ends, so the answer is true.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // may hold in non-ASCII text.
        if (end == text.size() || !std::isdigit(static_cast<unsigned char>(text[end])))
            return true;
    }
    return false;
}

/// The features whose names the front panel shows: most likely the inputs of the running command.
std::vector<VEKISpecObject_var> ShownFeatures(const SimulatedUser& user, const VEKListValVEKISpecObject_var& features)
{
    std::string shown;
    // The line break keeps the texts of neighbouring widgets apart: "Point.1" followed directly by
    // "0" would read as "Point.10" and hide the first name.
    for (const VEKDialog* widget : FrontWidgets(user))
        shown += user.TextOf(widget->GetName().Str()) + '\n';
    std::vector<VEKISpecObject_var> named;
    for (const VEKISpecObject_var& feature : features)
        if (Names(shown, feature->GetName().Str()))
            named.push_back(feature);
    return named;
}

} // namespace

const char* RandomUser::NameOf(Kind kind)
{
    return kinds[static_cast<int>(kind)].name;
}

// The same seed repeats the same draws only with the same standard library, as the standard leaves
// the algorithms of its distributions open.
RandomUser::RandomUser(std::uint64_t seed) : _random(seed) {}

// A number from 0 to bound - 1. A bound of 1 or less gives 0 without drawing, so an empty list
// also yields 0: callers must rule it out before they use the result as an index.
int RandomUser::Below(int bound)
{
    return bound <= 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(_random);
}

bool RandomUser::Chance(double probability)
{
    return std::bernoulli_distribution(probability)(_random);
}

Kind RandomUser::Choose()
{
    return DrawWeighted(kinds).kind;
}

// Does nothing without a layout, or while a window is open. Soak::Act calls it ahead of its own
// checks, so that a new part is already there when they note the state; the second call, in Do,
// then finds the window.
void RandomUser::EnsureWindow()
{
    const VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout();
    if (layout && layout->GetWindows().empty()) {
        const VEKTransaction transaction;
        // The counter is raised first, so the first part is "Part1". OpenWindow uses the same
        // counter, and numbers are not used again after a part's window has closed.
        OpenPartWindow(VEKUnicodeString("Part") + VEKUnicodeString::FromNumber(++_partsMade));
    }
}

std::string RandomUser::Do(Kind kind)
{
    EnsureWindow();
    // Counted before it is performed, so that an action that throws or cannot be done is in the
    // totals too.
    ++_counts[static_cast<int>(kind)];
    switch (kind) {
    case Kind::Start: return StartAny();
    case Kind::Build: return Build();
    case Kind::Pick: return PickFeature(false);
    case Kind::PickCell: return PickCell();
    case Kind::PickPixel: return AtPixel("pick");
    case Kind::DoublePick: return PickFeature(true);
    case Kind::Hover: return AtPixel("hover");
    case Kind::Drag: return Drag();
    case Kind::ViewerMenu: return ViewerMenu();
    case Kind::WidgetMenu: return WidgetMenu();
    case Kind::Click: return ClickWidget();
    case Kind::Type: return TypeInto();
    case Kind::OK: return std::string("press OK") + Done(user.PressOK());
    case Kind::Cancel: return std::string("press Cancel") + Done(user.PressCancel());
    case Kind::Close: return std::string("close the panel") + Done(user.PressWindowClose());
    case Kind::Answer: return AnswerNextBox();
    case Kind::Wait: return Wait();
    case Kind::OpenWindow: return OpenWindow();
    case Kind::SwitchWindow: return SwitchWindow();
    case Kind::CloseWindow: return CloseWindow();
    case Kind::DeleteInput: return DeleteInput();
    case Kind::ModelerFault: return ModelerFault();
    }
    // Reached only by a value that is none of the cases; the switch has no default, which lets a
    // compiler warn about a kind that was added without one.
    return {};
}

std::string RandomUser::StartAny()
{
    // Most headers start a command that no library here has: the sample's are those that a user clicks most.
    VEKString id;
    if (Chance(0.75)) {
        id = DrawWeighted(sampleHeaders).header;
    } else {
        const VEKListPtrVEKCommandHeader& headers = VEKCommandHeader::GetHeaderList();
        if (headers.Size() == 0)
            return "start nothing: there are no headers";
        // The header list counts from 1, hence the shift: with 40 headers this gives positions 1
        // to 40. An empty list has been ruled out above, as Below would still give position 1.
        id = headers[1 + Below(headers.Size())]->GetHeaderID();
    }
    return "start " + id.Str() + Done(user.Start(id));
}

// Adds a point, a curve or a surface straight to the part, without a command, so that commands
// find something to pick. It can also happen while a command is running.
std::string RandomUser::Build()
{
    const PartBuilder build(CurrentPart());
    auto coordinate = [this] { return std::uniform_real_distribution<double>(-halfExtent, halfExtent)(_random); };
    // Seven points in ten lie in the plane z = 0; the others get a height of their own.
    auto point = [&] { return VEKMathPoint(coordinate(), coordinate(), Chance(0.7) ? 0 : coordinate()); };
    // Covers whichever of the three branches runs, since it lives until the method returns.
    const VEKTransaction transaction;
    switch (Below(3)) {
    case 0: return "build " + build.Point(point())->GetName().Str();
    case 1: {
        PartBuilder::Points points;
        // Two to four points.
        for (int count = 2 + Below(3); count > 0; --count)
            points.push_back(point());
        return "build " + build.Curve(points)->GetName().Str();
    }
    default: {
        const VEKMathPoint corner = point();
        // A side of 5 to 34 units. With size 5, a corner at (10, 20, 0) gives the square to (15,
        // 25, 0). The corner is drawn within the extent but the side is added to it, so a surface
        // may reach past 90.
        const double size = 5 + Below(30);
        return "build " + build
                              .Surface({corner, corner + VEKMathVector(size, 0, 0),
                                        corner + VEKMathVector(size, size, 0), corner + VEKMathVector(0, size, 0)})
                              ->GetName()
                              .Str();
    }
    }
}

// Null when the part has no feature to offer, which includes a part that holds only tools while
// toolsToo is false. Callers must test the result before using it.
VEKISpecObject_var RandomUser::AnyFeature(bool toolsToo)
{
    VEKListValVEKISpecObject_var features = PartPicture::FeaturesOf(CurrentPart());
    std::vector<VEKISpecObject_var> candidates;
    for (const VEKISpecObject_var& feature : features)
        if (toolsToo || !feature->IsSubTypeOf(VEKShapeType::BasicTool))
            candidates.push_back(feature);
    return candidates.empty() ? nullptr : candidates[Below(static_cast<int>(candidates.size()))];
}

VEKPixel RandomUser::AnyPixel()
{
    // Mostly over something that the viewer shows: the part, and the labels and handles of the running command.
    if (const VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer(); viewer && Chance(0.6)) {
        // Drawing into a recording gives the shapes as they are at this moment, with the labels
        // and handles of a running command. The list is not kept, since the next action may change
        // the view.
        VEKRecordingRender render(*viewer);
        viewer->Draw(render);
        // A kind first, so that a few labels among many edges are met as often.
        std::vector<std::vector<VEKDrawnShape>> byKind;
        // Kinds of which nothing is drawn are left out, so the draw below never meets an empty
        // list. With 200 edges and 3 texts on show, a text is hit one time in two rather than 3
        // times in 203.
        for (const auto kind : {VEKDrawnShape::Polyline, VEKDrawnShape::Face, VEKDrawnShape::Marker,
                                VEKDrawnShape::Text, VEKDrawnShape::Image})
            if (std::vector<VEKDrawnShape> shapes = render.GetShapes(kind); !shapes.empty())
                byKind.push_back(std::move(shapes));
        if (!byKind.empty()) {
            const std::vector<VEKDrawnShape>& shapes = byKind[Below(static_cast<int>(byKind.size()))];
            const VEKDrawnShape& shape = shapes[Below(static_cast<int>(shapes.size()))];
            // Texts and images have a box in pixels, and its middle is taken: a corner at (100,
            // 40) with a size of 30 by 12 gives (115, 46). The other kinds have points in the
            // model, which the viewer must project.
            if (shape.kind == VEKDrawnShape::Text || shape.kind == VEKDrawnShape::Image)
                return {shape.box.corner.x + shape.box.width / 2, shape.box.corner.y + shape.box.height / 2};
            // A shape without points falls through to the draw over the whole picture.
            if (!shape.points.empty())
                return viewer->ToPixel(shape.points[Below(static_cast<int>(shape.points.size()))]);
        }
    }
    // The size is that of a default viewport, not one asked of the viewer, so this also works when
    // there is none. Coordinates run from 0 to width - 1 and height - 1, and may well hit empty
    // background.
    const VEKViewport size;
    return {static_cast<float>(Below(size.width)), static_cast<float>(Below(size.height))};
}

std::string RandomUser::PickFeature(bool twice)
{
    const std::string verb = twice ? "double-pick " : "pick ";
    // Tools are candidates in one draw out of ten; otherwise they are left aside.
    const VEKISpecObject_var feature = AnyFeature(Chance(0.1));
    // On an empty part the user still clicks, on nothing, so the running command sees a pick
    // without a target.
    if (!feature)
        return verb + "nothing: the part is empty" + Done(user.PickNothing());
    const bool done = twice ? user.DoublePick(feature) : user.Pick(feature, Chance(0.1) ? 1 : 0);
    return verb + feature->GetName().Str() + Done(done);
}

// Picks a vertex, edge or face of a feature's result by its number, wherever it lies in the view.
// Without a body the user picks nothing; with a body that has no cell of the drawn dimension, no
// pick is made at all.
std::string RandomUser::PickCell()
{
    const VEKISpecObject_var feature = AnyFeature();
    VEKBody* body = feature ? VEKPyvUtilitiesBody::GetFirstBody(feature) : nullptr;
    if (!body)
        return "pick a cell of nothing" + std::string(Done(user.PickNothing()));
    const int dimension = Below(3);
    const VEKListPtrVEKCell cells = VEKPyvUtilitiesBody::GetAllCellsFromBody(body, dimension);
    if (cells.Size() == 0)
        return "pick a cell of " + feature->GetName().Str() + ": none of dimension " + std::to_string(dimension);
    // Cells count from 1, and the log uses the same number: "pick cell 1.3" is the third edge.
    const int rank = 1 + Below(cells.Size());
    // The cell is first turned into a sub-element of the feature, since a pick takes a path of
    // objects and not a bare cell.
    const bool done = user.Pick(PartBuilder::PathOf(feature, VEKBRepDecode(cells[rank], feature)));
    return "pick cell " + std::to_string(dimension) + "." + std::to_string(rank) + " of " + feature->GetName().Str() +
           Done(done);
}

std::string RandomUser::AtPixel(const char* verb)
{
    const VEKPixel pixel = AnyPixel();
    // The comparison goes through string_view because two const char pointers would be compared by
    // address. A verb other than "hover" picks.
    const bool done = verb == std::string_view("hover") ? user.Hover(pixel) : user.Pick(pixel);
    // The log cuts fractions off, so a pixel at 115.5 is shown as 115 while the user acts on the
    // exact place.
    return std::string(verb) + " at " + std::to_string(int(pixel.x)) + "," + std::to_string(int(pixel.y)) + Done(done);
}

std::string RandomUser::Drag()
{
    // Two statements fix which end is drawn first; as arguments of one call, their order would be
    // left to the compiler and the same seed could drag the other way.
    const VEKPixel from = AnyPixel();
    const VEKPixel to = AnyPixel();
    const bool done = user.Drag(from, to, 1 + Below(4));
    return "drag from " + std::to_string(int(from.x)) + "," + std::to_string(int(from.y)) + " to " +
           std::to_string(int(to.x)) + "," + std::to_string(int(to.y)) + Done(done);
}

// Needs a menu that the caller has just opened, and either closes it or chooses from it. The
// argument is the start of the log line, which the outcome is added to.
std::string RandomUser::ChooseInOpenMenu(std::string done)
{
    SimulatedUser::Texts entries = user.MenuEntries();
    // Entries that read "-" are no choices, so they are dropped before the draw. A menu that holds
    // nothing else is closed.
    std::erase(entries, "-");
    if (entries.empty() || Chance(0.1)) {
        user.CloseMenu();
        return done + ", and close it";
    }
    const std::string& entry = entries[Below(static_cast<int>(entries.size()))];
    return done + ", choose \"" + entry + "\"" + Done(user.Choose(VEKUnicodeString(entry.c_str())));
}

std::string RandomUser::ViewerMenu()
{
    const VEKISpecObject_var feature = AnyFeature();
    // The order matters: a null feature must not reach RightPick.
    if (!feature || !user.RightPick(feature))
        return "open the viewer's menu (could not)";
    return ChooseInOpenMenu("open the menu of " + feature->GetName().Str());
}

std::string RandomUser::WidgetMenu()
{
    const std::vector<VEKDialog*> widgets = FrontWidgets(user);
    if (widgets.empty())
        return "open a widget's menu: no panel";
    // The name is copied, since the menu entry chosen later may close the panel and take the
    // widget with it.
    const std::string name = widgets[Below(static_cast<int>(widgets.size()))]->GetName().Str();
    // Line and column are drawn for whatever widget was met, list or not, and may lie beyond its
    // contents; the log then says whether the click was possible.
    const int line = Below(3);
    const int column = Below(3);
    if (!user.RightClick(name, line, column))
        return "open the menu of " + name + " (could not)";
    return ChooseInOpenMenu("open the menu of " + name + " at " + std::to_string(line) + "," + std::to_string(column));
}

std::string RandomUser::ClickWidget()
{
    const std::vector<VEKDialog*> widgets = FrontWidgets(user);
    if (widgets.empty())
        return "click: no panel";
    const std::string name = widgets[Below(static_cast<int>(widgets.size()))]->GetName().Str();
    // A quarter of the clicks are double, a quarter go to a line from 0 to 3, and the remaining
    // half are plain.
    switch (Below(4)) {
    case 0: return "double-click " + name + Done(user.DoubleClick(name));
    case 1: {
        const int line = Below(4);
        return "click line " + std::to_string(line) + " of " + name + Done(user.ClickLine(name, line));
    }
    default: return "click " + name + Done(user.Click(name));
    }
}

std::string RandomUser::TypeInto()
{
    std::vector<VEKDialog*> widgets = FrontWidgets(user);
    // Of the named widgets of the front panel, only editors and spinners can be typed into.
    std::erase_if(widgets, [](VEKDialog* widget) {
        return !dynamic_cast<VEKDlgEditor*>(widget) && !dynamic_cast<VEKDlgSpinner*>(widget);
    });
    if (widgets.empty())
        return "type: nothing to type into";
    const std::string name = widgets[Below(static_cast<int>(widgets.size()))]->GetName().Str();
    if (Chance(0.2)) {
        // One entry in five is awkward on purpose: empty, no number, a lone sign, a number beyond
        // the range of double (about 1.8e308), a number with a unit, and zero.
        static constexpr const char* texts[] = {"", "abc", "-", "1e400", "12mm", "0"};
        const char* text = texts[Below(static_cast<int>(std::size(texts)))];
        return "type \"" + std::string(text) + "\" into " + name + Done(user.Type(name, VEKUnicodeString(text)));
    }
    const double value = std::uniform_real_distribution<double>(-100, 100)(_random);
    return "type " + std::to_string(value) + " into " + name + Done(user.Type(name, value));
}

// Nothing is answered yet: the answer is set ahead for a box that a later action may bring up, so
// that box is met with something other than the user's usual reply.
std::string RandomUser::AnswerNextBox()
{
    static constexpr VEKDlgNotify::Answer answers[] = {VEKDlgNotify::AnswerOK, VEKDlgNotify::AnswerCancel,
                                                       VEKDlgNotify::AnswerYes, VEKDlgNotify::AnswerNo};
    // The bound must follow the length of the table above.
    const VEKDlgNotify::Answer answer = answers[Below(4)];
    user.Answer(answer);
    return "decide to answer " + std::to_string(static_cast<int>(answer)) + " to the next box";
}

std::string RandomUser::Wait()
{
    // From 0 to 999, as the bound itself is not drawn.
    const int milliseconds = Below(longestWait);
    user.Wait(milliseconds);
    return "wait " + std::to_string(milliseconds) + " ms";
}

std::string RandomUser::OpenWindow()
{
    VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout();
    // The limit keeps the random user from piling up windows. EnsureWindow does not need it, as it
    // opens one only where there is none.
    if (!layout || static_cast<int>(layout->GetWindows().size()) >= mostWindows)
        return "open a window: there are enough";
    const VEKTransaction transaction;
    VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    // In half of the cases the new window shares its part with the current one, so that two
    // windows show the same features. Without an editor there is no part to share, and a new one
    // is made.
    if (editor && Chance(0.5)) {
        OpenWindowOn(*editor);
        return "open another window on the same part";
    }
    OpenPartWindow(VEKUnicodeString("Part") + VEKUnicodeString::FromNumber(++_partsMade));
    return "open a window on a new part";
}

// Shared by SwitchWindow and CloseWindow, which differ only in the SimulatedUser method they pass.
std::string RandomUser::OnAnyWindow(const char* done, void (SimulatedUser::*action)(VEKFrmWindow*))
{
    const VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout();
    const std::vector<VEKFrmWindow*> windows = layout ? layout->GetWindows() : std::vector<VEKFrmWindow*>();
    if (windows.empty())
        return std::string(done) + ": there is no window";
    // The number is a position from 0 in the list as it stands before the action. After a window
    // closes, the same number may mean another window.
    const int number = Below(static_cast<int>(windows.size()));
    (user.*action)(windows[number]);
    return std::string(done) + " window " + std::to_string(number);
}

std::string RandomUser::SwitchWindow()
{
    return OnAnyWindow("switch to", &SimulatedUser::SwitchTo);
}

std::string RandomUser::CloseWindow()
{
    return OnAnyWindow("close", &SimulatedUser::CloseWindow);
}

// Removes a feature while a command is running, which tests how that command copes when an input
// vanishes under it. It goes around the user interface, as no click is involved.
std::string RandomUser::DeleteInput()
{
    if (!VEKCommandSelector::GetCurrent().GetActiveCommand())
        return "delete an input: no command runs";
    // Mostly what the command's panel shows it uses; now and then anything else of the part.
    const std::vector<VEKISpecObject_var> inputs = ShownFeatures(user, PartPicture::FeaturesOf(CurrentPart()));
    // True also for a panel that names no feature, so the empty list is never indexed. AnyFeature
    // may then still find nothing, hence the test below.
    const bool anyOther = inputs.empty() || Chance(0.2);
    const VEKISpecObject_var feature = anyOther ? AnyFeature() : inputs[Below(static_cast<int>(inputs.size()))];
    if (!feature)
        return "delete an input: the part is empty";
    // Must be read before the removal, after which the feature can no longer be relied on for its
    // name.
    const std::string name = feature->GetName().Str();
    const VEKTransaction transaction;
    VEKPyvUtilitiesServices::Remove(feature);
    return "delete " + name + (anyOther ? "" : ", which the panel shows,") + " under the running command";
}

// Only sets the failure up; it strikes in a later modeler call, which may belong to another
// action. Soak::Act notices this when a pending fault is no longer pending after an action, and
// Soak::CloseEverything clears one that has not struck.
std::string RandomUser::ModelerFault()
{
    static constexpr VEKModelerCall calls[] = {VEKModelerCall::Any, VEKModelerCall::CellListing,
                                               VEKModelerCall::CenterOfGravity, VEKModelerCall::BodyOfFeature,
                                               VEKModelerCall::CloudOfFeature};
    const int call = Below(static_cast<int>(std::size(calls)));
    const int skipped = Below(4);
    VEKModelerFaults::RaiseWhereCaught(calls[call], skipped);
    // The log gives the position in the table above, so "call 3 fail after 2" means BodyOfFeature
    // with 2 calls skipped. Reordering the table changes what old log lines mean.
    return "make modeler call " + std::to_string(call) + " fail after " + std::to_string(skipped);
}
