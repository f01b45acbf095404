#include "InputWidgetFixture.h"

#include <foundation/VEKError.h>
#include <quorlith/widgets/VEKKFLUIModesSelectorList.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/widgets/VEKKFLUISelectorList.h>
#include <widgets/VEKDlgCheckButton.h>
#include <widgets/VEKDlgSelectorList.h>

#include <functional>

namespace {

/// The size of the objects of which one cannot be made, and which one, counting from 1; 0 for none.
std::size_t failingSize = 0;
int failing = 0;

} // namespace

// Takes the place of the platform's, for this program.
void* VEKBaseUnknown::operator new(std::size_t size) noexcept
{
    if (size == failingSize && --failing == 0)
        return nullptr;
    return std::malloc(size);
}

class WidgetsOutOfMemory : public InputWidgetFixture
{
protected:
    /// Made while the given one of the objects the size of a widget cannot be.
    template <class Widget, class Made>
    static Made* Without(int which, const std::function<Made*()>& make)
    {
        failingSize = sizeof(Widget);
        failing = which;
        Made* made = make();
        failingSize = 0;
        return made;
    }

    /// The field, made without its list, refuses to be selected and tells nobody.
    template <class Field, class... Arguments>
    void ExpectNoActivationWithout(const char* list, const Arguments&... arguments)
    {
        SCOPED_TRACE(list);
        auto* field = Without<VEKDlgSelectorList, Field>(1, [&] { return new Field(panel, "Field", arguments...); });
        ASSERT_EQ(field->FindWidget(list), nullptr);
        EXPECT_EQ(field->Select(), E_FAIL);
        EXPECT_THAT(Heard(), testing::IsEmpty());
        field->RequestDelayedDestruction();
        VEKTransaction::Flush();
    }
};

TEST_F(WidgetsOutOfMemory, AModesListMissingAButtonSaysWhichOnRefresh)
{
    for (const auto& [which, line] : {std::pair{0, 440}, {1, -422}, {2, -423}}) {
        SCOPED_TRACE("without check button " + std::to_string(which));
        auto* list = Without<VEKDlgCheckButton, VEKKFLUIModesSelectorList>(
            which, [this] { return new VEKKFLUIModesSelectorList(panel, "List", VEKDlgFrameBorderless, {}); });
        EXPECT_EQ(!list->FindWidget("Append"), which == 1);
        EXPECT_EQ(!list->FindWidget("Remove"), which == 2);

        const HRESULT result = list->Refresh();
        const VEKError::Origin& error = VEKError::LastReturn();
        EXPECT_EQ(error.source, "VEKKFLUIModesSelectorList");
        EXPECT_EQ(SUCCEEDED(result) ? error.line : -error.line, line);
        list->RequestDelayedDestruction();
        VEKTransaction::Flush();
    }
}

TEST_F(WidgetsOutOfMemory, AFieldWhoseListCouldNotBeMadeCannotBecomeTheActiveOne)
{
    ExpectNoActivationWithout<VEKKFLUISelector>("Edt");
    ExpectNoActivationWithout<VEKKFLUISelectorList>("FraList");
    ExpectNoActivationWithout<VEKKFLUIModesSelectorList>("SelectorList", VEKDlgFrameBorderless,
                                                         VEKGuiContextualMenuData());
}
