/*
 * Checks the numbered access to the selection filter states and the options of the surfacic
 * palette. Both depend on the list of command headers: the filter states are read from headers
 * found there, and the palette adds its own header to it once.
 */
#include <quorlith/workbench/VEKSurfacicUIPaletteOptionsAdapter.h>
#include <shape/VEKIJovSelectionFilterAccessServices.h>
#include <shell/VEKCommandHeaderWithSDOForAgent.h>
#include <shell/VEKIOznDialogForAgent.h>
#include <support/Session.h>
#include <workbench/HeaderHelpers.h>

using namespace testing;

namespace {

using SelectionFilters = Session;

TEST_F(SelectionFilters, AreReadByNumberAndAMissingOneWritesNothing)
{
    const auto services =
        VEKInstantiateComponent<VEKIJovSelectionFilterAccessServices>("VEKJovSelectionFilterAccessServicesImpl");
    const auto states = [&] {
        std::string text;
        for (int filter = -1; filter <= 7; ++filter) {
            // 9 is neither true nor false, so a 9 that survives the call proves that nothing was
            // written.
            VEKBoolean checked = 9;
            const HRESULT result = services->GetSelectionFilterState(filter, checked);
            EXPECT_EQ(result, checked == 9 ? E_FAIL : S_OK);
            text += std::to_string(checked);
        }
        return text;
    };
    user.Start("USMHGeometry");
    user.Start("USMHCloud");
    // The digits stand for filters -1 to 7. Numbers 0 to 6 exist, 1 and 6 are on after the two
    // starts, and both ends keep their 9.
    EXPECT_EQ(states(), "901000019");
    VEKBoolean checked = 9;
    for (const int far : {-1000000, 1000000})
        EXPECT_EQ(services->GetSelectionFilterState(far, checked), E_FAIL) << far;
    EXPECT_EQ(checked, 9);

    Quit();
    // A plain header under a known identifier has no check state to read, so it counts as missing.
    new VEKCommandHeader("USMHGeometry", "NoFilter", VEKFrmAvailable);
    EXPECT_EQ(states(), "999999999");
}

TEST(PaletteOptions, OfferOneHiddenHeaderMadeOnce)
{
    VEKSurfacicUIPaletteOptionsAdapter adapter;
    EXPECT_THAT(HeadersMadeBy([&] { adapter.GetPaletteOptions(); }), ElementsAre("HOVDlgZoneHeader"));
    // The second call makes no header and returns the one already in the list.
    EXPECT_THAT(
        HeadersMadeBy([&] { EXPECT_THAT(adapter.GetPaletteOptions(), ElementsAre(&Header("HOVDlgZoneHeader"))); }),
        IsEmpty());
    EXPECT_FALSE(Header("HOVDlgZoneHeader").GetVisibility());
    EXPECT_EQ(dynamic_cast<VEKCommandHeaderWithSDOForAgent&>(Header("HOVDlgZoneHeader")).GetAgentInterface(),
              VEKIOznDialogForAgent::ClassId());
}

} // namespace
