/*
 * Gives a scene a part window of its own, with a user and a builder that work on it, and reports
 * and checks what happens there. Any unmet expectation is thrown as an exception, which ends the
 * scene, and the destructor then closes the window. Labels and arrows are found by drawing the
 * viewer into a recording and searching the shapes.
 */
#include "Stage.h"

#include <commands/VEKCommandSelector.h>
#include <host/PanelText.h>
#include <host/PartWindow.h>
#include <host/PictureRender.h>
#include <model/VEKSpecObject.h>
#include <scene/VEK3DViewpoint.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmWindow.h>
#include <widgets/VEKDlgDialog.h>

#include <iostream>
#include <sstream>

namespace {

std::string Join(const std::vector<std::string>& texts, const char* separator)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : separator) + text;
    return joined;
}

VEKPixel MiddleOf(const VEKDrawnShape& shape)
{
    return {shape.box.corner.x + shape.box.width / 2, shape.box.corner.y + shape.box.height / 2};
}

} // namespace

// The part is reached through the window, so the window has to be declared before it in the class:
// members are initialised in the order of their declaration, not of this list.
Stage::Stage(std::string sceneName, std::filesystem::path pictureFolder)
    : _sceneName(std::move(sceneName)), _pictureFolder(std::move(pictureFolder)), _window(OpenPartWindow()),
      build(_window->GetEditor()->GetUIActiveObject().GetLeaf())
{
    PictureRender::UseRealFont(Viewer());
    Viewer().GetMain3DViewpoint().SetDirections({-0.25F, -0.3F, -1}, {0, 1, 0});
}

Stage::~Stage()
{
    if (_window)
        user.CloseWindow(_window);
}

VEKViewer& Stage::Viewer() const
{
    return *_window->GetViewer();
}

void Stage::Step(const std::string& action, bool wasDone)
{
    // The action has already been tried when this is called. Checking before printing keeps a
    // failed one out of the list of steps done.
    Expect(wasDone, "the user can do this: " + action);
    std::cout << "* " << action << '\n';
    const std::vector<std::string> stack = user.StackLines();
    // The panel of the stacked commands is left out, as its lines are shown below in one line, and
    // only when more than one command is running.
    for (VEKDlgDialog* panel : user.Panels())
        if (panel->GetName() != "CommandStackPanel")
            Show(DescribePanel(*panel));
    if (stack.size() > 1)
        Show("Running commands: " + Join(stack, " > "));
}

void Stage::Show(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        std::cout << "    | " << line << '\n';
}

void Stage::Photograph(const std::string& subject)
{
    // The count goes up first, so the scene "edit" writes "edit-1-before.png" and then
    // "edit-2-after.png".
    const auto path = _pictureFolder / (_sceneName + "-" + std::to_string(++_pictureCount) + "-" + subject + ".png");
    Expect(PictureRender::WritePng(Viewer(), path), path.string() + " can be written");
    std::cout << "    picture: " << path.string() << '\n';
}

void Stage::Expect(bool outcome, const std::string& what)
{
    if (!outcome)
        throw std::runtime_error("expected that " + what);
}

void Stage::ExpectPart(const std::vector<std::string>& names) const
{
    // Printed before the check, so that on a mismatch the output holds the actual names and the
    // exception the expected ones.
    std::cout << "The part holds: " << Join(build.Names(), ", ") << '\n';
    Expect(build.Names() == names, "the part holds " + Join(names, ", "));
    Expect(VEKCommandSelector::GetCurrent().GetCommands().empty(), "every command has ended");
}

std::vector<std::string> Stage::InputsOf(const VEKISpecObject_var& feature)
{
    std::vector<std::string> names;
    if (feature)
        for (const VEKISpecObject_var& input : VEKSpecObject::Of(feature)->GetInputs())
            names.push_back(input->GetName().Str());
    return names;
}

std::vector<VEKDrawnShape> Stage::Drawn(VEKDrawnShape::Kind kind) const
{
    // Drawn afresh on each call, so the shapes match what the viewer shows now.
    VEKRecordingRender render(Viewer());
    Viewer().Draw(render);
    return render.GetShapes(kind);
}

VEKPixel Stage::PixelOf(const VEKUnicodeString& text) const
{
    for (const VEKDrawnShape& shape : Drawn(VEKDrawnShape::Text))
        if (shape.text == text)
            return MiddleOf(shape);
    throw std::runtime_error("expected that the viewer shows \"" + text.Str() + "\"");
}

// Takes the leftmost image whose middle is right of the pixel and less than the image's height
// above or below it. From (100, 40), with images 10 high centred at (120, 70), (130, 42) and (150,
// 40), the first is 30 off in height and drops out, and (130, 42) wins.
VEKPixel Stage::LittleArrowAfter(const VEKPixel& pixel) const
{
    std::optional<VEKPixel> nearest;
    for (const VEKDrawnShape& shape : Drawn(VEKDrawnShape::Image))
        if (const VEKPixel middle = MiddleOf(shape); middle.x > pixel.x &&
                                                     std::abs(middle.y - pixel.y) < shape.box.height &&
                                                     (!nearest || middle.x < nearest->x))
            nearest = middle;
    Expect(nearest.has_value(), "the label has a little arrow");
    return *nearest;
}
