/*
 * Creates the headers of the flat display buttons, places their starters in a toolbar container or
 * a menu chain, and switches the flat display off in the current viewer. Headers and starters meet
 * through the ids that ButtonOf gives for a button number, so both sides have to take them from
 * there. The mode buttons come from two order tables, while the lock button is added by hand after
 * them.
 */
#include <foundation/VEKMsgCatalog.h>
#include <quorlith/workbench/VEKSurfacicCheckHeader.h>
#include <scene/VEKViewer.h>
#include <shape/VEKISurfacic2DModeServices.h>
#include <shell/VEKFrmLayout.h>
#include <workbench/FlatModes.h>
#include <workbench/StarterChain.h>

/// The services of the flat display, made by name. Both packagings get the same headers and starters.
class VEKSurfacic2DModeServices final : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(VEKSurfacic2DModeServices);

    HRESULT Create2DModeHeaders(void* iArgument);
    HRESULT Add2DModeStarters(VEKCmdAccess** ioAccess);
    HRESULT Append2DModeStarters(VEKCmdAccess** ioAccess);
    HRESULT Apply2DModeToViewer();
};

VEK_IMPLEMENT_COMPONENT(VEKSurfacic2DModeServices, VEKBaseUnknown);
VEK_REGISTER_TIE(VEKISurfacic2DModeServices, VEKSurfacic2DModeServices);
VEK_REGISTER_COMPONENT(VEKSurfacic2DModeServices);

namespace {

using enum VEKSurfacicCheckHeaderData::Mode;

constexpr int HeaderOrder[] = {NoBackground, UnpickableBackground, UnpickableLowlightBackground, LowlightBackground,
                               PickableVisibleBackground};
constexpr int StarterOrder[] = {PickableVisibleBackground, NoBackground, UnpickableBackground, LowlightBackground,
                                UnpickableLowlightBackground};

StarterRow ToolbarStarter(int number)
{
    return {ButtonOf(number).starter, ButtonOf(number).header};
}

// A menu row repeats the header's id in its third field, which a toolbar row leaves out.
StarterRow MenuStarter(int number)
{
    return {ButtonOf(number).starter, ButtonOf(number).header, ButtonOf(number).header};
}

} // namespace

HRESULT VEKSurfacic2DModeServices::Create2DModeHeaders(void* iArgument)
{
    for (const int mode : HeaderOrder)
        new VEKSurfacicCheckHeader(ButtonOf(mode).header, "LibFlatMode", ButtonOf(mode).className, iArgument,
                                   VEKAvailableEverywhere);
    // The lock has no command to load: VEKSurfacicCheckHeader::StartCommand knows it by its id and
    // toggles the viewer's lock instead.
    new VEKSurfacicCheckHeader(ButtonOf(LockButton).header, {}, {}, nullptr, VEKAvailableEverywhere);
    return S_OK;
}

HRESULT VEKSurfacic2DModeServices::Add2DModeStarters(VEKCmdAccess** ioAccess)
{
    if (!ioAccess)
        return S_OK;
    StarterChain starters;
    for (const int mode : StarterOrder)
        starters.AddStarter(ToolbarStarter(mode));
    starters.AddSeparator("VEKCmdSeparatorSurfacic1Separator");
    starters.Last()->SetTitle(" ");
    // The lock has to stay last. Building its toolbar button syncs the five mode buttons, and a
    // mode button built after it would clear its own check again.
    starters.AddStarter(ToolbarStarter(LockButton));

    StarterChain container;
    container.AddContainer("2DMode", starters);
    container.Last()->SetTitle(VEKMsgCatalog::BuildMessage("VEKSurfacicCheckHeader", "VEKSurfacic2DMode.Title"));
    container.HangAfter(*ioAccess);
    return S_OK;
}

HRESULT VEKSurfacic2DModeServices::Append2DModeStarters(VEKCmdAccess** ioAccess)
{
    if (!ioAccess)
        return S_OK;
    StarterChain chain;
    chain.AddSeparator("VEKCmdSeparatorRes2DMode");
    for (const int mode : StarterOrder)
        chain.AddStarter(MenuStarter(mode));
    chain.AddSeparator("VEKCmdSeparatorSurfacicMenu1Separator");
    chain.AddStarter(MenuStarter(LockButton));
    chain.HangAfter(*ioAccess);
    return S_OK;
}

// Ends the flat display. InitializeHeader cancels the mode command and resets the part's record,
// then the support is set to NoMode and redrawn. Without a viewer or a support the result is
// E_FAIL, but the record has been reset by then.
HRESULT VEKSurfacic2DModeServices::Apply2DModeToViewer()
{
    VEKSurfacicCheckHeader::InitializeHeader();
    VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    VEKSupport* support = viewer ? viewer->GetSupport() : nullptr;
    if (!support)
        return E_FAIL;
    support->Set2DMode(NoMode);
    support->Update();
    return S_OK;
}
