// quorlith-soak: lets a random user loose on the library and the sample, and checks after every chain of commands
// that nothing was left behind.

#include "RandomUser.h"
#include "RestChecks.h"

#include <commands/VEKCommandSelector.h>
#include <commands/VEKTransaction.h>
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

#include <charconv>
#include <csignal>
#include <deque>
#include <iostream>

// Called by the sanitizers before they end the process; absent from a build without them.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {
constexpr int brokenRule = 1;
constexpr int badInput = 2;
constexpr int actionsKept = 25;    // The last actions printed with a broken rule.
constexpr int actionsAPart = 1000; // Then every window closes, so that the parts stay small and leaks show.

constexpr const char* usage = R"(usage: quorlith-soak --seed S --actions N

Lets a random user, drawn from the seed, perform N actions on the sample's workbench. Whenever every command has
ended it checks that no stack, label, time-out, panel or highlight of a command is left and that no feature points to
a removed one, or to a sub-element of one. When a stacked command ends and the one under it resumes, nothing removed
may be highlighted, nor anything that the ended command added but for what the resumed one took. A cancelled
command, alone or on top of others, must leave its part as it found it, values and shapes included; a window closed
under a chain of commands must take their panels, stack lines and labels with it, and the commands themselves.
Whenever the last window closes, no object may be left alive.
On a broken rule it prints the seed and the last actions, and exits with status 1; on a crash or a sanitizer's
error it prints them before the process ends. It always prints how many actions of each kind it performed.
)";

struct Request
{
    std::uint64_t seed = 1;
    long actions = 1000;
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
        if (option != "--seed" && option != "--actions")
            throw std::invalid_argument("there is no option \"" + std::string(option) + "\" (try --help)");
        if (++argument == arguments.end())
            throw std::invalid_argument(std::string(option) + " needs a number");
        if (option == "--seed")
            request.seed = ReadNumber<std::uint64_t>(option, *argument);
        else
            request.actions = ReadNumber<long>(option, *argument);
    }
    return request;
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
                ++_modelerErrors;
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
        std::cout << "seed " << _request.seed << ": " << total << " actions, " << _rests.RestsChecked()
                  << " rests checked, " << _rests.CancelsChecked() << " cancelled commands checked, "
                  << _rests.ResumesChecked() << " resumptions checked, " << _rests.ClosedChainsChecked()
                  << " windows closed under a chain checked, chains of up to " << _rests.DeepestChain() << " commands, "
                  << _modelerErrors << " modeler errors raised\n";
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
    long _modelerErrors = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) {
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
    const PrivateSettings settings;
    LoadLibrary("Quorlith");
    LoadLibrary("QuorlithSample");
    const VEKRef frame = VEKMake<VEKApplicationFrame>();
    ShowWorkbench("SampleShapeWorkbench");
    return Soak(request).Run();
}
