#pragma once

#include <host/PartBuilder.h>
#include <host/SimulatedUser.h>
#include <scene/VEKRecordingRender.h>

#include <filesystem>
#include <span>

class VEKFrmWindow;

/// A new part in a window of its own, and a user who tells what is done and seen there.
///
/// A step that cannot be done, or an outcome other than the expected one, throws std::runtime_error.
class Stage
{
public:
    Stage(std::string sceneName, std::filesystem::path pictureFolder);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// Prints an action that the user has just tried, then the open panels and the stack of commands.
    void Step(const std::string& action, bool wasDone);

    /// Prints lines under the last step.
    static void Show(const std::string& text);

    /// Writes the viewer into the scene's next picture.
    void Photograph(const std::string& subject);

    static void Expect(bool outcome, const std::string& what);
    /// No command runs any more, and the part holds these features, in the order of its tree.
    void ExpectPart(const std::vector<std::string>& names) const;

    /// The names of the features that one is built on.
    static std::vector<std::string> InputsOf(const VEKISpecObject_var& feature);

    VEKViewer& Viewer() const;
    /// The middle of a text in the viewer.
    VEKPixel PixelOf(const VEKUnicodeString& text) const;
    /// The middle of the first image to the right of a pixel: after a label's text, that is its little arrow.
    VEKPixel LittleArrowAfter(const VEKPixel& pixel) const;

private:
    std::vector<VEKDrawnShape> Drawn(VEKDrawnShape::Kind kind) const;

    std::string _sceneName;
    std::filesystem::path _pictureFolder;
    int _pictureCount = 0;
    VEKWeak<VEKFrmWindow> _window;

public:
    SimulatedUser user;
    PartBuilder build;
};

struct Scene
{
    const char* name;
    const char* summary;
    void (*play)(Stage& stage);
};

std::span<const Scene> AllScenes();
