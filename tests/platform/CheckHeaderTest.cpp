/*
 * Checks that clicking a toolbar button starts the check header of the same name before anything
 * is toggled, and that the button then shows the state the header was left in. A derived header
 * records its state at the start of a click and can refuse to move, which makes both the order and
 * a refusal visible.
 */
#include <shell/VEKCheckHeader.h>
#include <shell/VEKCmdContainer.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKFrmToolbar.h>
#include <support/Session.h>

using testing::ElementsAre;

namespace {

/// Notes the state in which each click finds it, and moves only while it is allowed to.
class Watched final : public VEKCheckHeader
{
public:
    using VEKCheckHeader::VEKCheckHeader;

    VEKCommand* StartCommand() override
    {
        seen.push_back(IsChecked());
        return moves ? VEKCheckHeader::StartCommand() : nullptr;
    }

    std::vector<bool> seen;
    bool moves = true;
};

using CheckHeaders = Session;

TEST_F(CheckHeaders, AClickStartsTheHeaderBeforeAnyToggleAndTheButtonShowsWhatThatLeaves)
{
    auto* header = new Watched("Watched");
    VEKCmdContainer tools("Tools", VEKCmdAccess::Persistent);
    // The starter knows the header only by this name, so the two strings must stay equal.
    tools.AddChild(VEKMake<VEKCmdStarter>("Watched", VEKCmdAccess::Persistent).Get());
    new VEKFrmToolbar(MainWindow(), tools);

    user.Click("Watched");
    EXPECT_TRUE(user.IsChecked("Watched"));
    user.Click("Watched");
    EXPECT_THAT(header->seen, ElementsAre(false, true)) << "a toggle before the start would act twice";
    EXPECT_FALSE(user.IsChecked("Watched"));

    header->moves = false;
    user.Click("Watched");
    EXPECT_FALSE(header->IsChecked());
    EXPECT_FALSE(user.IsChecked("Watched")) << "the button's own toggle is taken back";
}

} // namespace
