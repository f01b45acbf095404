// The three workbenches in which the library's commands are offered.

#include "Workbench.h"

#include <foundation/VEKMsgCatalog.h>
#include <quorlith/workbench/VEKGuiCheckHeader.h>
#include <quorlith/workbench/VEKISurfacicWBTransformationServices.h>
#include <shape/VEKIKFLSolidWorkbenchServices.h>
#include <shape/VEKISurfacic2DModeServices.h>
#include <shell/VEKCmdContainer.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKIWorkbench.h>

#include <span>

namespace {

using Transformations = VEKISurfacicWBTransformationServices;
using HeaderIds = std::span<const char* const>;

// HeaderIds is a span and copies nothing, so these lists stand at namespace scope, where they
// outlive every workbench that refers to them. Their order is the order of the starters in the
// toolbar.
constexpr const char* ShapeCommands[] = {"VEKTorvanePoint",   "VEKTorvaneLine", "VEKTorvaneIntersect",
                                         "VEKTorvaneExtrude", "VEKTorvaneNear", "VEKTorvaneDatumMode"};
// An option list is used twice: CreateCommands makes a header for each identifier that has none,
// and CreateToolbars adds a starter for each. The command lists above and below serve only for
// starters.
constexpr const char* ShapeOptions[] = {"VEKTorvaneKeepMode",
                                        "VEKTorvaneNoKeepMode",
                                        "VEKTorvaneSnapGrid",
                                        "VEKTorvaneGridFeaturizationMode",
                                        "VEKTorvaneResizeInfiniteElements",
                                        "VEKTorvaneZoomAllInfiniteElements",
                                        "VEKSurfacicUISaveAsDefaultHdr"};
constexpr const char* HybridCommands[] = {"VEKHybridPartPoint", "VEKHybridPartLine", "VEKHybridPartIntersect",
                                          "VEKHybridPartExtrude", "VEKHybridPartNear"};
constexpr const char* HybridOptions[] = {"VEKHybridPartKeepMode", "VEKHybridPartNoKeepMode", "VEKHybridPartSnapGrid"};

/// Adds a toolbar with a starter for each header, and answers its place among the toolbars.
VEKCmdAccess* AddToolbar(VEKCmdContainer& toolbars, const char* name, HeaderIds headers = {})
{
    const VEKRef toolbar = VEKMake<VEKCmdContainer>(name, VEKCmdAccess::Persistent);
    for (const char* header : headers)
        toolbar->AddChild(VEKMake<VEKCmdStarter>(header, VEKCmdAccess::Persistent).Get());
    // The local reference ends on return, so the answered pointer relies on the container keeping
    // its new child.
    toolbars.AddChild(toolbar.Get());
    return toolbar.Get();
}

/// The library's services add toolbars that have a name and no title, such as "Transfor": every toolbar that has none
/// takes its title from the workbench's catalog, and keeps none when the catalog lacks it.
void TitleToolbars(VEKCmdContainer& toolbars)
{
    // Walks the toolbars as a chain of siblings. One named "Features" without a title looks up
    // "Features.Title" in the catalog "SampleToolbars"; a toolbar that already has a title is left
    // as it is.
    for (VEKCmdAccess* toolbar = toolbars.GetChild(); toolbar; toolbar = toolbar->GetNext())
        if (toolbar->GetTitle().IsEmpty())
            toolbar->SetTitle(VEKMsgCatalog::BuildMessage("SampleToolbars", toolbar->GetName() + ".Title"));
}

/// What the shape-design and hybrid-part workbenches have in common: all but their identifiers.
class SurfaceWorkbench : public VEKIWorkbench
{
public:
    SurfaceWorkbench(Transformations::Workbench code, HeaderIds commands, HeaderIds options)
        : _code(code), _commands(commands), _options(options)
    {}

    void CreateCommands() override
    {
        // Both surface workbenches come through here. The call checks for existing headers itself,
        // so it needs no guard.
        QuorlithSampleOpenWorkbench();
        for (const char* option : _options)
            if (!VEKCommandHeader::GetHeaderFromList(option))
                new VEKGuiCheckHeader(option, VEKAvailableEverywhere);
    }

    void CreateToolbars(VEKCmdContainer& toolbars) override
    {
        AddToolbar(toolbars, "Features", _commands);
        // The services get the address of this position and can move it on, so the 2D mode
        // starters go in after whatever the transformation starters left there. Swapping the two
        // calls would change the order the user sees.
        VEKCmdAccess* last = AddToolbar(toolbars, "Options", _options);
        // Each service is optional: when it cannot be created, its starters are left out and the
        // rest of the toolbars are still built.
        if (Transformations* services = nullptr; SUCCEEDED(VEKCreateVEKISurfacicWBTransformationServices(&services)))
            VEKAdopt(services)->AddTransformationStarters(&last, 0, _code);
        if (VEKISurfacic2DModeServices* services = nullptr; SUCCEEDED(VEKCreateVEKISurfacic2DModeServices(&services)))
            VEKAdopt(services)->Add2DModeStarters(&last);
        // Titles come last, because a toolbar added after this call would be passed over.
        TitleToolbars(toolbars);
    }

private:
    // Tells the transformation service which workbench it is filling; nothing else here depends on
    // it.
    Transformations::Workbench _code;
    HeaderIds _commands;
    HeaderIds _options;
};

struct SampleShapeWorkbench final : SurfaceWorkbench
{
    SampleShapeWorkbench() : SurfaceWorkbench(Transformations::ShapeDesignWorkbench, ShapeCommands, ShapeOptions) {}
};

struct SampleHybridWorkbench final : SurfaceWorkbench
{
    SampleHybridWorkbench() : SurfaceWorkbench(Transformations::HybridPartWorkbench, HybridCommands, HybridOptions) {}
};

// Unlike the surface workbenches, this one takes its headers and starters from a single service
// object, and only the toolbars themselves are made here.
class SampleSolidWorkbench final : public VEKIWorkbench
{
public:
    void CreateCommands() override
    {
        // This one identifier stands for the whole set: when it is found, none of the six creation
        // calls below runs. A header added to the set later belongs below this test too.
        if (VEKCommandHeader::GetHeaderFromList("PrtPointHeader"))
            return;
        _offer->CreateDatumHeaders(nullptr);
        _offer->CreateLoftHeaders();
        _offer->CreateBlendCornerHeader();
        _offer->CreateWorkOnSupportHeaders();
        _offer->CreateToolPathHeader();
        _offer->CreateTransformationHeaders();
    }

    void CreateToolbars(VEKCmdContainer& toolbars) override
    {
        VEKCmdAccess* position = AddToolbar(toolbars, "Datums");
        _offer->AddDatumStarters(&position);

        // The position is set to a new toolbar before each group. Within a group the calls share
        // it by address, so their order matters.
        position = AddToolbar(toolbars, "Features");
        _offer->AddLoftStarters(&position, true);
        _offer->AppendBlendCornerStarter(&position);
        _offer->AppendToolPathStarter(&position);
        _offer->AddWorkOnSupportStarter(&position);

        position = AddToolbar(toolbars, "Transformations");
        // Both groups go into the same toolbar, moving before resizing, because the position is
        // not set anew between them.
        _offer->AppendTransformationStarters(&position, Transformations::MovingGroup);
        _offer->AppendTransformationStarters(&position, Transformations::ResizingGroup);
        TitleToolbars(toolbars);
    }

private:
    VEKIKFLSolidWorkbenchServices_var _offer =
        VEKInstantiateComponent<VEKIKFLSolidWorkbenchServices>("VEKEKFLSolidWorkbenchServices");
};

VEK_REGISTER_COMPONENT(SampleShapeWorkbench);
VEK_REGISTER_COMPONENT(SampleHybridWorkbench);
VEK_REGISTER_COMPONENT(SampleSolidWorkbench);

} // namespace
