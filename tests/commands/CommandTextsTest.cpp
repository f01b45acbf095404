/*
 * Checks where feedback messages find their texts when a command of a sibling library is running.
 * The fixture writes a catalog for that command, and building a message then looks through the
 * command's resource files by index, its own before those of the base class.
 */
#include "FeatureSession.h"

#include <foundation/Files.h>
#include <quorlith/feedback/VEKSurfacicUINLSMessage.h>

#include <cstdlib>

namespace {

/// A sibling library's feature command: its own catalog first, then those of the feature command.
class SiblingCommand : public BareCommand
{
public:
    SiblingCommand() : BareCommand(nullptr, nullptr) {}

    const char* GetResourceFilename(int index) const override
    {
        // Index 0 is the sibling's own file and the rest shift by one, so index 1 asks the base
        // class for its 0.
        return index <= 0 ? "SiblingCommand" : BareCommand::GetResourceFilename(index - 1);
    }
};

class CommandTexts : public FeatureSession
{
protected:
    CommandTexts()
    {
        // Has to happen before a command is launched, and needs VEKUserSettingPath to be set.
        setenv("VEKResourcePath", std::getenv("VEKUserSettingPath"), 1);
        EXPECT_TRUE(VEKReplaceFile(std::getenv("VEKResourcePath") + std::string("/catalogs/SiblingCommand.catalog"),
                                   R"(
            Bare.Title = "Sibling"
            Bare.Gap.Request = "Close the gap")"));
    }
};

} // namespace

TEST_F(CommandTexts, FeedbackUnderAFeatureCommandTakesItsTextsAndStopsWhereItsCatalogsEnd)
{
    const VEKWeak command = Launch<SiblingCommand>();
    VEKSurfacicUINLSMessage message;
    EXPECT_EQ(message.Build(command.Get(), "Gap", nullptr), S_OK);
    EXPECT_EQ(message.GetRequest(), "Close the gap");
    EXPECT_EQ(message.GetTitle(), "Internal error in Sibling");

    // An unknown key is no failure: the request stays empty and a general diagnostic is given.
    EXPECT_EQ(message.Build(command.Get(), "Unknown", nullptr), S_OK);
    EXPECT_EQ(message.GetRequest(), "");
    EXPECT_EQ(message.GetDiagnostic(), "No further details are available.");

    // The resource class and the flag of other files are the host's to read.
    EXPECT_STREQ(command->GetResourceClass(0), "VEKSurfacicUIStateCommand");
    for (const auto& [index, other] : {std::pair{1, 0}, {2, 0}, {3, 1}})
        EXPECT_EQ(command->IsOtherResourceFile(index), other) << index;
}
