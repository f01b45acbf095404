// quorlith-soak: lets a random user loose on the library and the sample, and checks after every chain of commands
// that nothing was left behind.

#include "RandomUser.h"
#include "RestChecks.h"

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
#include <foundation/Files.h>
#include <foundation/VEKBaseUnknown.h>
#include <host/Libraries.h>
#include <host/PrivateSettings.h>
#include <host/Workbench.h>
#include <scene/VEKPixelImage.h>
#include <shell/VEKApplicationFrame.h>
#include <shell/VEKCheckHeader.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmWindow.h>
#include <topology/VEKModelerFaults.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

// Called by the sanitizers before they end the process; absent from a build without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {
namespace fs = std::filesystem;

constexpr int brokenRule = 1;
constexpr int badInput = 2;
constexpr int cannotRun = 3;
constexpr int actionsKept = 25;    // The last actions printed with a broken rule.
constexpr int actionsAPart = 1000; // Then every window closes, so that the parts stay small and leaks show.

constexpr const char* usage = R"(usage: quorlith-soak [--seed S] [--actions N] [--no-resources]

  --seed S         the seed from which the random user draws everything (default 1)
  --actions N      how many actions the user performs (default 1000)
  --no-resources   runs from a copy of the program and its libraries in a temporary folder, where no catalog, icon
                   or standard is found, and without VEKResourcePath: texts are those written in the code, and
                   labels have no icons
  -h, --help       prints this and exits

Lets a random user, drawn from the seed, perform N actions on the sample's workbench. Whenever every command has
ended it checks that no stack, label, time-out, panel or highlight of a command is left and that no feature points to
a removed one, or to a sub-element of one. When a stacked command ends and the one under it resumes, nothing removed
may be highlighted, nor anything that the ended command added but for what the resumed one took or selects in a list
of its panel. A cancelled command, alone or on top of others, must leave its part as it found it, values and shapes
included; a window closed under a chain of commands must take their panels, stack lines and labels with it, and the
commands themselves. Whenever the last window closes, no object may be left alive. Now and then the user makes a call
of the modeler fail where the library is meant to survive that.
On a broken rule it prints the seed and the last actions, and exits with status 1; on a crash or a sanitizer's
error it prints them before the process ends. It always prints how many actions of each kind it performed. A wrong
argument gives status 2, and a copy that cannot be made status 3.
)";

struct Request
{
    std::uint64_t seed = 1;
    long actions = 1000;
    bool noResources = false;
};

template <class Number>
Number ReadNumber(std::string_view option, std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        throw std::invalid_argument(std::string(option) + " takes a whole number, not \"" + std::string(text) + "\"");
    return number;
}

Request ReadRequest(const std::vector<std::string_view>& arguments)
{
    Request request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view option = *argument;
        if (option == "--no-resources") {
            request.noResources = true;
            continue;
        }
        if (option != "--seed" && option != "--actions")
            throw std::invalid_argument((option.starts_with('-') ? "there is no option \"" : "unexpected argument \"") +
                                        std::string(option) + "\" (try --help)");
        if (++argument == arguments.end())
            throw std::invalid_argument(std::string(option) + " needs a number");
        if (option == "--seed")
            request.seed = ReadNumber<std::uint64_t>(option, *argument);
        else
            request.actions = ReadNumber<long>(option, *argument);
    }
    return request;
}

/// "1 action", "2 actions".
std::string Count(long count, const std::string& noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Running without resources. The platform finds them in `share` beside the library that it runs from, and in the
// folders of VEKResourcePath; a copy of the program and its libraries has nothing beside it.

/// The folder that holds `bin` and `lib`, for the program and for the platform that it runs on.
fs::path ProgramPrefix()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

fs::path PlatformPrefix()
{
    Dl_info platform{};
    if (dladdr(reinterpret_cast<const void*>(&VEKFindResource), &platform) == 0)
        return ProgramPrefix();
    std::error_code ignored;
    return fs::weakly_canonical(platform.dli_fname, ignored).parent_path().parent_path();
}

bool HasResources(const fs::path& prefix)
{
    std::error_code ignored;
    return fs::exists(prefix / "share", ignored);
}

/// A temporary folder with `bin` and `lib` as the program has them, but the static libraries.
fs::path CopyProgram()
{
    std::string folder = fs::temp_directory_path() / "quorlith-soak-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw fs::filesystem_error("cannot make a temporary folder", folder,
                                   std::error_code(errno, std::generic_category()));
    const fs::path prefix = ProgramPrefix();
    const fs::path program = fs::read_symlink("/proc/self/exe");
    fs::create_directories(fs::path(folder) / "bin");
    fs::create_directories(fs::path(folder) / "lib");
    fs::copy_file(program, fs::path(folder) / "bin" / program.filename());
    for (const fs::directory_entry& library : fs::directory_iterator(prefix / "lib"))
        if (library.path().extension() == ".so")
            fs::copy_file(library.path(), fs::path(folder) / "lib" / library.path().filename());
    return folder;
}

/// Plays the same request from a copy, and ends as the copy ended: with its status, or with its signal.
int RunFromCopy(char** argv)
{
    fs::path copy;
    try {
        copy = CopyProgram();
    } catch (const fs::filesystem_error& failure) {
        std::cerr << "quorlith-soak: no copy without resources: " << failure.what() << '\n';
        return cannotRun;
    }
    // The copy must find the libraries beside it, not those that a variable names.
    unsetenv("LD_LIBRARY_PATH");
    std::string program = copy / "bin" / fs::read_symlink("/proc/self/exe").filename();
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        argv[0] = program.data();
        execv(program.c_str(), argv);
        std::cerr << "quorlith-soak: cannot run " << program << ": " << std::strerror(errno) << '\n';
        _exit(cannotRun);
    }
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    if (!waited) {
        std::cerr << "quorlith-soak: cannot run " << program << '\n';
        return cannotRun;
    }
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        std::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : cannotRun;
}

class Soak
{
public:
    explicit Soak(const Request& request) : _request(request), _user(request.seed) {}

    int Run()
    {
        const CrashReport crashReport(*this);
        const long liveAtStart = CountLiveObjects();
        for (long done = 0; done < _request.actions; ++done) {
            if (auto broken = Act())
                return Report(*broken);
            if (done % actionsAPart == actionsAPart - 1)
                if (auto broken = CloseEverything(liveAtStart))
                    return Report(*broken);
        }
        if (auto broken = CloseEverything(liveAtStart))
            return Report(*broken);
        PrintCounts();
        return 0;
    }

private:
    std::optional<std::string> Act()
    {
        const RandomUser::Kind kind = _user.Choose();
        // Named before it is done, so that a crash in it shows what it was.
        Remember(std::string(RandomUser::NameOf(kind)) + " ...");
        try {
            _user.EnsureWindow();
            _rests.Before(ActionOf(kind));
            const std::string active = DescribeActiveCommand();
            const bool faultWaits = VEKModelerFaults::IsPending();
            _lastActions.back() = active + _user.Do(kind);
            if (faultWaits && !VEKModelerFaults::IsPending())
                ++_modelerFaults;
        } catch (const std::exception& error) {
            return "an error escaped: " + std::string(error.what());
        }
        return _rests.After(_user.user);
    }

    static RestChecks::Action ActionOf(RandomUser::Kind kind)
    {
        using Kind = RandomUser::Kind;
        switch (kind) {
        case Kind::Start:
        case Kind::DoublePick:
        case Kind::ViewerMenu:
        case Kind::WidgetMenu:
        case Kind::Click: return RestChecks::Action::MayStart;
        // Closing a command's panel cancels it as its Cancel button does.
        case Kind::Cancel:
        case Kind::Close: return RestChecks::Action::Cancel;
        case Kind::CloseWindow: return RestChecks::Action::CloseWindow;
        default: return RestChecks::Action::Other;
        }
    }

    /// "Line: " while the command of that name is the active one, for the log.
    static std::string DescribeActiveCommand()
    {
        const VEKCommand* active = VEKCommandSelector::GetCurrent().GetActiveCommand();
        return active ? active->GetName().Str() + ": " : std::string();
    }

    /// The objects that must not outlive the windows: icons are kept for the life of the process.
    static long CountLiveObjects() { return VEKBaseUnknown::CountLiveObjects() - VEKPixelImage::CountLiveImages(); }

    /// Unchecks the toggles that run a command of their own beside the editors', as the flat display modes do.
    /// A flat mode is kept by each part and comes back when a window on it is active again, so the user goes
    /// through every window and switches off what its part shows.
    void TurnModesOff()
    {
        const VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout();
        const std::vector<VEKFrmWindow*> windows = layout ? layout->GetWindows() : std::vector<VEKFrmWindow*>();
        for (VEKFrmWindow* window : windows) {
            _user.user.SwitchTo(window);
            TurnCheckedHeadersOff();
        }
        if (windows.empty())
            TurnCheckedHeadersOff();
    }

    void TurnCheckedHeadersOff()
    {
        const VEKListPtrVEKCommandHeader& headers = VEKCommandHeader::GetHeaderList();
        std::vector<VEKString> checked;
        for (int position = 1; position <= headers.Size(); ++position)
            if (const auto* toggle = dynamic_cast<const VEKCheckHeader*>(headers[position]);
                toggle && toggle->IsChecked())
                checked.push_back(toggle->GetHeaderID());
        for (const VEKString& id : checked)
            if (_user.user.Start(id))
                Remember("uncheck " + id.Str());
    }

    /// Ends every command by closing every window, and checks that nothing outlives them.
    std::optional<std::string> CloseEverything(long liveAtStart)
    {
        VEKModelerFaults::Clear();
        TurnModesOff();
        while (VEKFrmLayout* layout = VEKFrmLayout::GetCurrentLayout()) {
            const std::vector<VEKFrmWindow*> windows = layout->GetWindows();
            if (windows.empty())
                break;
            _user.user.CloseWindow(windows.front());
        }
        Remember("close every window");
        if (const long live = CountLiveObjects(); live != liveAtStart)
            return std::to_string(live - liveAtStart) + " more objects are alive than before the first window";
        return std::nullopt;
    }

    void Remember(std::string line)
    {
        _lastActions.push_back(std::move(line));
        if (_lastActions.size() > actionsKept)
            _lastActions.pop_front();
    }

    int Report(const std::string& broken)
    {
        std::cerr << "quorlith-soak: with --seed " << _request.seed << ": " << broken << "\nThe last actions:\n";
        for (const std::string& line : _lastActions)
            std::cerr << "  " << line << '\n';
        PrintCounts();
        return brokenRule;
    }

    void PrintCounts() const
    {
        long total = 0;
        for (int kind = 0; kind < RandomUser::KindCount; ++kind)
            total += _user.Count(static_cast<RandomUser::Kind>(kind));
        const int deepest = _rests.DeepestChain();
        std::cout << "seed " << _request.seed << (_request.noResources ? ", without resources" : "") << ": "
                  << Count(total, "action") << ", " << Count(_rests.RestsChecked(), "rest") << " checked, "
                  << Count(_rests.CancelsChecked(), "cancelled command") << " checked, "
                  << Count(_rests.ResumesChecked(), "resumption") << " checked, "
                  << Count(_rests.ClosedChainsChecked(), "window") << " closed under a chain checked, "
                  << (deepest == 0 ? std::string("no command ran")
                                   : "the longest chain held " + Count(deepest, "command"))
                  << ", " << Count(_modelerFaults, "modeler fault") << " injected\n";
        for (int kind = 0; kind < RandomUser::KindCount; ++kind) {
            const auto each = static_cast<RandomUser::Kind>(kind);
            std::cout << "  " << RandomUser::NameOf(each) << ": " << _user.Count(each) << '\n';
        }
    }

    /// While it lives, a crash or a sanitizer's error prints the seed and the last actions before the process ends.
    class CrashReport
    {
    public:
        explicit CrashReport(Soak& soak)
        {
            dying = &soak;
            for (const int signal : crashSignals)
                std::signal(signal, OnSignal);
            if (__sanitizer_set_death_callback)
                __sanitizer_set_death_callback(OnDeath);
        }
        ~CrashReport()
        {
            for (const int signal : crashSignals)
                std::signal(signal, SIG_DFL);
            if (__sanitizer_set_death_callback)
                __sanitizer_set_death_callback(nullptr);
            dying = nullptr;
        }
        CrashReport(const CrashReport&) = delete;
        CrashReport& operator=(const CrashReport&) = delete;

    private:
        static constexpr int crashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

        static void OnDeath()
        {
            // The process ends whatever happens, so the report need not be safe for a signal.
            if (Soak* soak = std::exchange(dying, nullptr))
                soak->Report("the process is ending on an error");
        }
        static void OnSignal(int signal)
        {
            OnDeath();
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }

        static inline Soak* dying = nullptr;
    };

    Request _request;
    RandomUser _user;
    RestChecks _rests;
    std::deque<std::string> _lastActions;
    long _modelerFaults = 0; // Made to fail on purpose, where the library is meant to survive it.
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0 || std::ranges::count(arguments, "-h") > 0) {
        std::cout << usage;
        return 0;
    }
    Request request;
    try {
        request = ReadRequest(arguments);
    } catch (const std::exception& refusal) {
        std::cerr << "quorlith-soak: " << refusal.what() << '\n';
        return badInput;
    }
    if (request.noResources) {
        unsetenv("VEKResourcePath");
        if (HasResources(PlatformPrefix())) {
            // A copy whose platform still finds resources runs from somewhere else, and would copy itself again.
            if (!HasResources(ProgramPrefix())) {
                std::cerr << "quorlith-soak: the platform runs from " << PlatformPrefix().string()
                          << ", which has resources beside it\n";
                return cannotRun;
            }
            return RunFromCopy(argv);
        }
    }
    const PrivateSettings settings;
    LoadLibrary("Quorlith");
    LoadLibrary("QuorlithSample");
    const VEKRef frame = VEKMake<VEKApplicationFrame>();
    ShowWorkbench("SampleShapeWorkbench");
    return Soak(request).Run();
}
