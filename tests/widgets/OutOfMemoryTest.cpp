#include "InputWidgetFixture.h"

#include <foundation/VEKError.h>
#include <quorlith/widgets/VEKKFLUIModesSelectorList.h>
#include <widgets/VEKDlgCheckButton.h>

namespace {

/// Which of the objects the size of a check button cannot be made, counting from 1; 0 for none.
int failingButton = 0;
int buttonsMade = 0;

} // namespace

// Takes the place of the platform's, for this program.
void* VEKBaseUnknown::operator new(std::size_t size) noexcept
{
    if (size == sizeof(VEKDlgCheckButton) && ++buttonsMade == failingButton)
        return nullptr;
    return std::malloc(size);
}

using WidgetsOutOfMemory = InputWidgetFixture;

TEST_F(WidgetsOutOfMemory, AModesListMissingAButtonSaysWhichOnRefresh)
{
    for (const auto& [failing, line] : {std::pair{0, 440}, {1, -422}, {2, -423}}) {
        SCOPED_TRACE("without check button " + std::to_string(failing));
        buttonsMade = 0;
        failingButton = failing;
        auto* list = new VEKKFLUIModesSelectorList(panel, "List", VEKDlgFrameBorderless, {});
        failingButton = 0;
        EXPECT_EQ(!list->FindWidget("Append"), failing == 1);
        EXPECT_EQ(!list->FindWidget("Remove"), failing == 2);

        const HRESULT result = list->Refresh();
        const VEKError::Origin& error = VEKError::LastReturn();
        EXPECT_EQ(error.source, "VEKKFLUIModesSelectorList");
        EXPECT_EQ(SUCCEEDED(result) ? error.line : -error.line, line);
        list->RequestDelayedDestruction();
        VEKTransaction::Flush();
    }
}
