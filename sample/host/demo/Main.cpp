// quorlith-demo: loads the library and the sample as a host would, and lets a simulated user play scenes on them.

#include "Stage.h"

#include <host/Libraries.h>
#include <host/PrivateSettings.h>
#include <host/Workbench.h>
#include <shell/VEKApplicationFrame.h>

#include <iomanip>
#include <iostream>

#include <unistd.h>

namespace {

constexpr int sceneFailed = 1;
constexpr int badInput = 2;

constexpr const char* usage = R"(usage: quorlith-demo [--out DIR] [SCENE...]

Plays the scenes, all of them by default. Each step is printed with the panels that are open after it, and the
viewer is written as PNG files into DIR (default build/demo).

  --list   name the scenes
  --help   show this text
)";

struct Request
{
    std::filesystem::path pictureFolder = "build/demo";
    std::vector<Scene> scenes;
};

const Scene& FindScene(std::string_view name)
{
    for (const Scene& scene : AllScenes())
        if (scene.name == name)
            return scene;
    const char* kind = name.starts_with('-') ? "option" : "scene";
    throw std::invalid_argument("there is no " + (kind + (" \"" + std::string(name))) + "\" (try --help or --list)");
}

Request ReadRequest(const std::vector<std::string_view>& arguments)
{
    Request request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument != "--out")
            request.scenes.push_back(FindScene(*argument));
        else if (++argument != arguments.end())
            request.pictureFolder = *argument;
        else
            throw std::invalid_argument("--out needs a folder");
    }
    if (request.scenes.empty())
        request.scenes.assign(AllScenes().begin(), AllScenes().end());
    return request;
}

void PrepareFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A trial, since rights alone do not tell: the system's own folders refuse even its administrator.
    std::string trial = folder / "trial-XXXXXX";
    const int file = error ? -1 : mkstemp(trial.data());
    if (file < 0)
        throw std::invalid_argument("cannot write into the folder \"" + folder.string() + "\"");
    close(file);
    std::filesystem::remove(trial, error);
}

bool Play(const Scene& scene, const std::filesystem::path& pictureFolder)
{
    std::cout << "=== " << scene.name << ": " << scene.summary << '\n';
    try {
        Stage stage(scene.name, pictureFolder);
        scene.play(stage);
    } catch (const std::exception& failure) {
        std::cerr << "quorlith-demo: the scene " << scene.name << " failed: " << failure.what() << '\n';
        return false;
    }
    std::cout << '\n';
    return true;
}

int Run(const Request& request)
{
    PrepareFolder(request.pictureFolder);
    const PrivateSettings settings;
    LoadLibrary("Quorlith");
    LoadLibrary("QuorlithSample");
    const VEKRef frame = VEKMake<VEKApplicationFrame>();
    ShowWorkbench("SampleShapeWorkbench");

    int status = 0;
    for (const Scene& scene : request.scenes)
        if (!Play(scene, request.pictureFolder))
            status = sceneFailed;
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << usage;
        return 0;
    }
    if (std::ranges::count(arguments, "--list") > 0) {
        for (const Scene& scene : AllScenes())
            std::cout << std::left << std::setw(12) << scene.name << scene.summary << '\n';
        return 0;
    }
    try {
        return Run(ReadRequest(arguments));
    } catch (const std::exception& refusal) {
        std::cerr << "quorlith-demo: " << refusal.what() << '\n';
        return badInput;
    }
}
