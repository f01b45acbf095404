// quorlith-demo: loads the library and the sample as a host would, and lets a simulated user play scenes on them.

#include "Stage.h"

#include <host/Libraries.h>
#include <host/PrivateSettings.h>
#include <host/Workbench.h>
#include <shell/VEKApplicationFrame.h>

#include <iomanip>
#include <iostream>
#include <map>

#include <unistd.h>

namespace {

// The exit status is 0 when all went well, 1 when at least one scene failed, and 2 for refused
// arguments or any other exception that leaves Run, such as that for a folder that cannot be
// written.
constexpr int sceneFailed = 1;
constexpr int badInput = 2;

constexpr const char* usage = R"(usage: quorlith-demo [--out DIR] [SCENE...]
       quorlith-demo --list

Plays the scenes, all of them by default. Each step is printed with the panels that are open after it, and the
viewer is written as PNG files into DIR, by default the folder quorlith-demo in the current folder.

  --out DIR   write the pictures into DIR
  --list      name the scenes
  -h, --help  show this text
)";

/// Where the pictures go unless the user names a folder. The program may be started anywhere, so this is in the
/// current folder, under the program's name.
constexpr const char* defaultPictureFolder = "quorlith-demo";

struct Request
{
    bool listScenes = false;
    std::filesystem::path pictureFolder = defaultPictureFolder;
    std::vector<Scene> scenes;
};

// The reference points into the table behind AllScenes, so it stays valid after the call. Names
// are compared exactly, case included.
const Scene& FindScene(std::string_view name)
{
    for (const Scene& scene : AllScenes())
        if (scene.name == name)
            return scene;
    throw std::invalid_argument("there is no scene \"" + std::string(name) + "\" (try --list)");
}

// Scenes are kept in the order given, and one that is named twice is played twice. When "--out" is
// repeated, the last folder counts.
Request ReadRequest(const std::vector<std::string_view>& arguments)
{
    Request request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--list") {
            request.listScenes = true;
        } else if (*argument == "--out") {
            // The step to the next argument is tested against the end before it is read. A word
            // that starts with a dash is taken for a forgotten folder, so a folder "-x" has to be
            // given as "./-x".
            if (++argument == arguments.end() || argument->starts_with('-'))
                throw std::invalid_argument("--out needs a folder (try --help)");
            request.pictureFolder = *argument;
        } else if (argument->starts_with('-')) {
            throw std::invalid_argument("there is no option \"" + std::string(*argument) + "\" (try --help)");
        } else {
            request.scenes.push_back(FindScene(*argument));
        }
    }
    // Checked after the loop, so that "--list line" and "line --list" are refused alike.
    if (request.listScenes && !request.scenes.empty())
        throw std::invalid_argument("--list takes no scene (try --help)");
    if (request.scenes.empty())
        request.scenes.assign(AllScenes().begin(), AllScenes().end());
    return request;
}

void PrepareFolder(const std::filesystem::path& folder)
{
    // A folder that exists already is no error here, and missing parents are made too.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A trial, since rights alone do not tell: the system's own folders refuse even its administrator.
    std::string trial = folder / "trial-XXXXXX";
    // mkstemp writes the name it chose over the six X in place, so that afterwards the string
    // names the file to remove. The -1 lets a folder that could not be made share the refusal
    // below.
    const int file = error ? -1 : mkstemp(trial.data());
    if (file < 0)
        throw std::invalid_argument("cannot write into the folder \"" + folder.string() + "\"");
    close(file);
    std::filesystem::remove(trial, error);
}

/// The pictures in a folder, each with the time it was last written.
std::map<std::filesystem::path, std::filesystem::file_time_type> PicturesIn(const std::filesystem::path& folder)
{
    // A folder that cannot be read gives an empty map, since the iterator then starts at its end
    // instead of throwing.
    std::map<std::filesystem::path, std::filesystem::file_time_type> pictures;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".png")
            pictures.emplace(entry.path(), entry.last_write_time(error));
    return pictures;
}

/// Names the folder, with the number of pictures that are new in it or written again.
void TellWhereThePicturesAre(const std::filesystem::path& folder,
                             const std::map<std::filesystem::path, std::filesystem::file_time_type>& before)
{
    // With three old pictures, one of them written again, and two new ones, this counts 3.
    const auto written = std::ranges::count_if(PicturesIn(folder), [&before](const auto& picture) {
        const auto old = before.find(picture.first);
        return old == before.end() || old->second != picture.second;
    });
    if (written > 0)
        std::cout << "Wrote " << written << (written == 1 ? " picture" : " pictures") << " into " << folder.string()
                  << '\n';
}

// A failure ends this scene alone, and the caller goes on with the next. The stage is inside the
// try block, so its destructor has run by the time the failure is printed.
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
    const auto picturesBefore = PicturesIn(request.pictureFolder);
    // Locals are destroyed in reverse order, so these settings outlive the frame declared below,
    // and cover the loading of the libraries and all the scenes.
    const PrivateSettings settings;
    LoadLibrary("Quorlith");
    LoadLibrary("QuorlithSample");
    const VEKRef frame = VEKMake<VEKApplicationFrame>();
    ShowWorkbench("SampleShapeWorkbench");

    // Later successes do not reset it: one failed scene decides the exit status.
    int status = 0;
    for (const Scene& scene : request.scenes)
        if (!Play(scene, request.pictureFolder))
            status = sceneFailed;
    TellWhereThePicturesAre(request.pictureFolder, picturesBefore);
    return status;
}

void ListScenes()
{
    for (const Scene& scene : AllScenes())
        std::cout << std::left << std::setw(12) << scene.name << scene.summary << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    // Help is looked for among all the arguments before they are read, so it is shown even beside
    // an option that would be refused.
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") + std::ranges::count(arguments, "-h") > 0) {
        std::cout << usage;
        return 0;
    }
    try {
        const Request request = ReadRequest(arguments);
        if (!request.listScenes)
            return Run(request);
        ListScenes();
        return 0;
    } catch (const std::exception& refusal) {
        std::cerr << "quorlith-demo: " << refusal.what() << '\n';
        return badInput;
    }
}
