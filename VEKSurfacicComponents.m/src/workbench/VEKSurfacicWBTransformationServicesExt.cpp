/*
 * Creates the headers of six transformation commands and places their starters in toolbars and
 * menus, for three workbenches. The workbench code picks a row in each command's starter table,
 * and the header id in that row ties a starter to its header. The solid workbench gets its
 * starters in two groups, put into a container found at the given position. The two surface
 * workbenches get a container of their own in toolbars and a separate chain in menus. The
 * packaging decides how solid containers are filled and whether the hybrid-part workbench gets
 * starters at all.
 */
#include <foundation/VEKDictionary.h>
#include <quorlith/workbench/VEKHybridPartCommandHeader.h>
#include <quorlith/workbench/VEKISurfacicWBTransformationServices.h>
#include <quorlith/workbench/VEKTorvaneCommandHeader.h>
#include <workbench/Packaging.h>
#include <workbench/StarterChain.h>
#include <workbench/VEKSurfacicPrtCommandHeader.h>

/// The transformation services, made by name.
class VEKSurfacicWBTransformationServicesExt final : public VEKISurfacicWBTransformationServices
{
    VEK_DECLARE_CLASS(VEKSurfacicWBTransformationServicesExt);

    HRESULT CreateTransformationHeaders(VEKKFLUIStateCmdInfo* iInfo, int iWorkbench) override;
    HRESULT AddTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup, int iWorkbench) override;
    HRESULT AppendTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup, int iWorkbench) override;
};

VEK_IMPLEMENT_COMPONENT(VEKSurfacicWBTransformationServicesExt, VEKISurfacicWBTransformationServices);
VEK_REGISTER_BOA(VEKISurfacicWBTransformationServices, VEKSurfacicWBTransformationServicesExt);
VEK_REGISTER_COMPONENT(VEKSurfacicWBTransformationServicesExt);

namespace {

using Services = VEKISurfacicWBTransformationServices;

// Describes one command: the library and class to load, and its starter and header in each
// workbench. The workbench code indexes `starters` directly, so the rows must keep the order of
// the codes.
struct Transformation
{
    const char* loadName;
    const char* className;
    StarterRow starters[3]; ///< By workbench code.
};

constexpr Transformation Translate = {"LibTranslateCommands",
                                      "VEKKFLUITranslate",
                                      {{"Translate", "VEKTorvaneTranslate"},
                                       {"Translate", "VEKHybridPartTranslate"},
                                       {"Translation", "TranslationHeader", "PrtTranslation"}}};
constexpr Transformation Rotate = {
    "LibRotateCommands",
    "VEKKFLUIRotate",
    {{"Rotate", "VEKTorvaneRotate"}, {"Rotate", "VEKHybridPartRotate"}, {"Rotation", "RotationHeader", "PrtRotation"}}};
constexpr Transformation Symmetry = {"LibSymmetryCommands",
                                     "VEKKFLUISymmetry",
                                     {{"Symmetry", "VEKTorvaneSymmetry"},
                                      {"Symmetry", "VEKHybridPartSymmetry"},
                                      {"Symmetry", "SymmetryHeader", "PrtSymmetry"}}};
constexpr Transformation Scaling = {"LibScalingCommands",
                                    "VEKKFLUIScaling",
                                    {{"Scaling", "VEKTorvaneScaling"},
                                     {"Scaling", "VEKHybridPartScaling"},
                                     {"Scaling", "ScalingHeader", "PrtScaling"}}};
constexpr Transformation Affinity = {"LibAffinityCommands",
                                     "VEKKFLUIAffinity",
                                     {{"Affinity", "VEKTorvaneAffinity"},
                                      {"Affinity", "VEKHybridPartAffinity"},
                                      {"Affinity", "AffinityHeader", "PrtAffinity"}}};
constexpr Transformation AxisToAxis = {"LibAxisToAxisCommands",
                                       "VEKKFLUIAxisToAxis",
                                       {{"VEKQelAxisToAxisStr", "VEKQelAxisToAxisHdr"},
                                        {"VEKZubAxisToAxisStr", "VEKZubAxisToAxisHdr"},
                                        {"AxisToAxis", "AxisToAxisHeader", "PrtAxisToAxis"}}};

// Creation and display have separate orders. A new transformation has to go into both surface
// arrays, and for the solid workbench into SolidHeaderOrder and one of the two starter groups; a
// starter without its header would name an id that nothing here creates.
constexpr Transformation SurfaceHeaderOrder[] = {Affinity, Rotate, Symmetry, Scaling, Translate, AxisToAxis};
constexpr Transformation SurfaceStarterOrder[] = {Translate, Rotate, Symmetry, Scaling, Affinity, AxisToAxis};
constexpr Transformation SolidHeaderOrder[] = {Translate, Rotate, Symmetry, AxisToAxis, Scaling, Affinity};

constexpr StarterRow SolidStarter(const Transformation& transformation)
{
    return transformation.starters[Services::SolidWorkbench];
}

// Together with the resizing group this covers the six commands of SolidHeaderOrder, four here and
// two there.
constexpr StarterRow MovingStarters[] = {SolidStarter(Translate), SolidStarter(Rotate), SolidStarter(Symmetry),
                                         SolidStarter(AxisToAxis)};
constexpr StarterRow ResizingStarters[] = {SolidStarter(Scaling), SolidStarter(Affinity)};

// The settings follow the three common arguments, which lets header classes with different
// constructors share the loop. The caller must have checked `workbench`, as it indexes the rows.
template <class Header, class... Settings>
void CreateHeaders(std::span<const Transformation> transformations, int workbench, Settings... settings)
{
    for (const Transformation& row : transformations)
        new Header(row.starters[workbench].header, row.loadName, row.className, settings...);
}

/// In the options packaging the hybrid-part workbench has the headers, but no place for them.
bool HasSurfaceStarters(int workbench, bool products)
{
    // True for shape design in both packagings, for hybrid part only with products, and false for
    // other codes.
    return workbench == Services::ShapeDesignWorkbench || (workbench == Services::HybridPartWorkbench && products);
}

// Hands over the first starter only; the others follow it through the chain.
void FillSolidContainer(VEKCmdContainer& container, const StarterChain& starters, bool products)
{
    if (products)
        container.SetChild(starters.First());
    else
        container.AddChild(starters.First());
}

void AddSolidGroup(VEKCmdAccess** position, std::int64_t group, bool products)
{
    VEKCmdContainer* container = ContainerAt(position);
    // Without a container, or with a group other than these two, nothing is added and the caller
    // still reports S_OK.
    if (container && group == Services::MovingGroup)
        FillSolidContainer(*container, StarterChain(MovingStarters), products);
    else if (container && group == Services::ResizingGroup)
        FillSolidContainer(*container, StarterChain(ResizingStarters), products);
}

// Works over two calls. The moving group fills the container and moves the position on to its last
// starter, AxisToAxis. If the resizing group is then called with that position and finds no
// container there, Scaling and Affinity are linked after AxisToAxis.
void AppendSolidGroup(VEKCmdAccess** position, std::int64_t group, bool products)
{
    VEKCmdContainer* container = ContainerAt(position);
    if (container && group == Services::MovingGroup) {
        const StarterChain starters(MovingStarters);
        FillSolidContainer(*container, starters, products);
        *position = starters.Last();
    } else if (position && *position && group == Services::ResizingGroup) {
        const StarterChain starters(ResizingStarters);
        // Only the options packaging adds to a container found here. With products the starters
        // are linked after the position, even if it is a container.
        if (container && !products)
            container->AddChild(starters.First());
        else
            (*position)->SetNext(starters.First());
    }
}

// Builds the row of starters first, then wraps it in a container whose id depends on the
// workbench, and hangs that on the position.
void AddSurfaceContainer(VEKCmdAccess*& position, int workbench)
{
    StarterChain starters;
    for (const Transformation& row : SurfaceStarterOrder)
        starters.AddStarter(row.starters[workbench]);
    StarterChain container;
    container.AddContainer(workbench == Services::HybridPartWorkbench ? "VEKZubTransfoIcb" : "Transfor", starters);
    container.HangAfter(position);
}

void AppendSurfaceStarters(VEKCmdAccess*& position, int workbench)
{
    StarterChain chain;
    chain.AddSeparator("VEKCmdSeparatorResTransfo");
    for (const Transformation& row : SurfaceStarterOrder) {
        const StarterRow& starter = row.starters[workbench];
        // The surface rows have two fields, so the header's id is repeated as the third for the
        // menu: {"Rotate", "VEKTorvaneRotate"} becomes {"Rotate", "VEKTorvaneRotate",
        // "VEKTorvaneRotate"}.
        chain.AddStarter({starter.name, starter.header, starter.header});
    }
    chain.HangAfter(position);
}

} // namespace

HRESULT VEKSurfacicWBTransformationServicesExt::CreateTransformationHeaders(VEKKFLUIStateCmdInfo* iInfo, int iWorkbench)
{
    // Each case passes on a code that is known to have a row; any other code is refused before it
    // can index the starter tables.
    switch (iWorkbench) {
    case ShapeDesignWorkbench:
        CreateHeaders<VEKTorvaneCommandHeader>(SurfaceHeaderOrder, iWorkbench, iInfo, VEKFrmAvailable,
                                               VEKAvailableEverywhere);
        return S_OK;
    case HybridPartWorkbench:
        CreateHeaders<VEKHybridPartCommandHeader>(SurfaceHeaderOrder, iWorkbench, iInfo, VEKFrmAvailable,
                                                  VEKAvailableEverywhere);
        return S_OK;
    case SolidWorkbench:
        // Solid headers take the state of a command that reshapes a body where the surface headers
        // take availability settings.
        CreateHeaders<VEKSurfacicPrtCommandHeader>(SolidHeaderOrder, iWorkbench, iInfo,
                                                   VEKSurfacicPrtCommandHeader::ReshapesBody);
        return S_OK;
    default: return E_INVALIDARG;
    }
}

HRESULT VEKSurfacicWBTransformationServicesExt::AddTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup,
                                                                          int iWorkbench)
{
    const bool products = IsProductsPackaging();
    // The group matters to the solid workbench alone. For the others a null position, or a
    // workbench without starters in this packaging, adds nothing and still gives S_OK.
    if (iWorkbench == SolidWorkbench)
        AddSolidGroup(ioAccess, iGroup, products);
    else if (ioAccess && HasSurfaceStarters(iWorkbench, products))
        AddSurfaceContainer(*ioAccess, iWorkbench);
    return S_OK;
}

HRESULT VEKSurfacicWBTransformationServicesExt::AppendTransformationStarters(VEKCmdAccess** ioAccess,
                                                                             std::int64_t iGroup, int iWorkbench)
{
    const bool products = IsProductsPackaging();
    // Same choice as for the toolbars, but here the solid branch may move the caller's position,
    // so the order of the group calls counts.
    if (iWorkbench == SolidWorkbench)
        AppendSolidGroup(ioAccess, iGroup, products);
    else if (ioAccess && HasSurfaceStarters(iWorkbench, products))
        AppendSurfaceStarters(*ioAccess, iWorkbench);
    return S_OK;
}
