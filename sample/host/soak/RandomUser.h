#pragma once

#include <host/SimulatedUser.h>
#include <model/VEKISpecObject.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

/// A user who does anything a person could, at random: starts commands and toggles, picks, opens menus and chooses
/// in them, types, drags, answers boxes, lets time pass, opens, switches and closes windows, deletes what a running
/// command uses, and makes the modeler fail where the library is meant to survive it.
///
/// The same seed gives the same actions, so that a run can be played again.
class RandomUser
{
public:
    enum class Kind
    {
        Start,
        Build,
        Pick,
        PickCell,
        PickPixel,
        DoublePick,
        Hover,
        Drag,
        ViewerMenu,
        WidgetMenu,
        Click,
        Type,
        OK,
        Cancel,
        Close,
        Answer,
        Wait,
        OpenWindow,
        SwitchWindow,
        CloseWindow,
        DeleteInput,
        ModelerFault,
    };
    static constexpr int KindCount = static_cast<int>(Kind::ModelerFault) + 1;

    static const char* NameOf(Kind kind);

    explicit RandomUser(std::uint64_t seed);

    /// The kind of the next action, drawn at random.
    Kind Choose();
    /// Does one action of that kind, and answers what it did, as a line for the log.
    std::string Do(Kind kind);

    /// How many actions of that kind were tried.
    long Count(Kind kind) const { return _counts[static_cast<int>(kind)]; }

    /// Opens a window on a new part when none is left; the simulated user needs one to work in.
    void EnsureWindow();

    SimulatedUser user;

private:
    /// A row drawn at random, each as often as its weight says.
    template <class Row, std::size_t count>
    const Row& DrawWeighted(const Row (&rows)[count])
    {
        int total = 0;
        for (const Row& row : rows)
            total += row.weight;
        int drawn = Below(total);
        for (const Row& row : rows)
            if ((drawn -= row.weight) < 0)
                return row;
        return rows[count - 1];
    }
    int Below(int bound);
    bool Chance(double probability);

    std::string StartAny();
    std::string Build();
    std::string PickFeature(bool twice);
    std::string PickCell();
    std::string AtPixel(const char* verb);
    std::string Drag();
    std::string ViewerMenu();
    std::string WidgetMenu();
    std::string ChooseInOpenMenu(std::string done);
    std::string ClickWidget();
    std::string TypeInto();
    std::string AnswerNextBox();
    std::string Wait();
    std::string OpenWindow();
    /// Does the action on a window drawn at random, and tells which it was.
    std::string OnAnyWindow(const char* done, void (SimulatedUser::*action)(VEKFrmWindow*));
    std::string SwitchWindow();
    std::string CloseWindow();
    std::string DeleteInput();
    std::string ModelerFault();

    VEKISpecObject_var AnyFeature(bool toolsToo = false);
    VEKPixel AnyPixel();

    std::mt19937_64 _random;
    std::array<long, KindCount> _counts{};
    int _partsMade = 0;
};
