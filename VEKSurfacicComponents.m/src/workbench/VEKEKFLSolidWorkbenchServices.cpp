/*
 * Makes the solid workbench's command headers for datums, transformations, lofts, blend corners,
 * work on support and tool paths, and places the starters that call them. A header method creates
 * headers under fixed ids, and the matching starter method chains rows whose second field is such
 * an id, so the two must be kept in step. Transformations are handed on to a shared service. Most
 * starters go through PlaceStarters, which moves the caller's position forward so that calls can
 * follow one another.
 */
#include <foundation/VEKDictionary.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/workbench/VEKISurfacicWBTransformationServices.h>
#include <shape/VEKIKFLSolidWorkbenchServices.h>
#include <workbench/Packaging.h>
#include <workbench/StarterChain.h>
#include <workbench/VEKSurfacicPrtCommandHeader.h>

namespace {

using Info = VEKKFLUIStateCmdInfo;
using Header = VEKSurfacicPrtCommandHeader;

constexpr int Solid = VEKISurfacicWBTransformationServices::SolidWorkbench;

// Users' own toolbar arrangements know the datum starters by these names, odd as they are.
constexpr StarterRow DatumStarters[] = {
    {"PrtRectangles", "PrtPointHeader", "PrtPoint"},
    {"Line", "PrtLineHeader", "PrtLine"},
    {"Point", "PrtPlaneHeader", "PrtPlane"},
};
constexpr StarterRow LoftStarters[] = {
    {"PositiveLoft", "PositiveLoftHeader", "PrtPositiveLoft"},
    {"NegativeLoft", "NegativeLoftHeader", "PrtNegativeLoft"},
};
constexpr StarterRow BlendCornerStarter[] = {
    {"SolidBlendCorner", "VEKSurfacicPrtBlendCornerSolid", "VEKSurfacicPrtBlendCornerSolid"},
};
constexpr StarterRow WorkOnSupportStarter[] = {
    {"WorkOnSupport3D", "VEKWBQShow3DGrid", "PrtWorkOnSupport3D"},
};
constexpr StarterRow ToolPathStarter[] = {
    {"SolidToolPath", "VEKSurfacicPrtToolPathSolid", "VEKSurfacicPrtToolPathSolid"},
};

// Returned by value, so each caller keeps a static object of its own and can change it alone, as
// the two lofts do.
Info ShapeFeatureInfo()
{
    return Info(Info::DatumOff, Info::ShapeFeature);
}

bool HasToolPath()
{
    // Read on the first call only, so a later change to the variable has no effect. Header and
    // starter both ask here and are therefore offered or withheld together.
    static const bool on = VEKYekEnvValueManager::IsSurfacicVariableSet("VEK_KFL_TOOLPATH");
    return on;
}

// Hangs the rows below or after the starter at position, then moves position to the last new one.
// With the loft rows and asChildren false, a position at X gives X, PositiveLoft, NegativeLoft and
// ends at NegativeLoft. After a call with asChildren true the position is among the children, so a
// further call with false continues them.
HRESULT PlaceStarters(std::span<const StarterRow> rows, VEKCmdAccess** position, bool asChildren)
{
    VEKCmdContainer* container = ContainerAt(position);
    // Appending needs a starter to follow; adding children also needs that starter to be a
    // container. On failure nothing is linked and the position is unchanged.
    if (!position || !*position || (asChildren && !container))
        return E_FAIL;
    const StarterChain starters(rows);
    if (asChildren)
        container->SetChild(starters.First());
    else
        (*position)->SetNext(starters.First());
    *position = starters.Last();
    return S_OK;
}

template <class Use>
HRESULT WithTransformations(Use use)
{
    return WithServices(&VEKCreateVEKISurfacicWBTransformationServices, use);
}

} // namespace

/// The offer to the solid workbench, made by name.
class VEKEKFLSolidWorkbenchServices final : public VEKIKFLSolidWorkbenchServices
{
    VEK_DECLARE_CLASS(VEKEKFLSolidWorkbenchServices);

    HRESULT CreateDatumHeaders(Info* iInfo) override
    {
        // Used when the caller gives no information object. It is static because the headers
        // receive its address and remain after this call returns.
        static Info ownInfo(Info::DatumFromPreference, Info::OrdinaryCreation);
        ownInfo.SetCreationOutsideWBQMode(Info::OutsideWorkbench);
        Info* info = iInfo ? iInfo : &ownInfo;
        new Header("PrtPointHeader", "LibPointCommands", "VEKKFLUIPoint", info, Header::AnyState);
        new Header("PrtLineHeader", "LibLineCommands", "VEKKFLUILine", info, Header::AnyState);
        new Header("PrtPlaneHeader", "LibPlaneCommands", "VEKKFLUIPlane", info, Header::AnyState);
        return S_OK;
    }

    HRESULT AddDatumStarters(VEKCmdAccess** ioAccess) override
    {
        // Without a container nothing is added and the call still succeeds. Unlike PlaceStarters,
        // this leaves the caller's position where it was.
        if (VEKCmdContainer* container = ContainerAt(ioAccess))
            container->SetChild(StarterChain(DatumStarters).First());
        return S_OK;
    }

    HRESULT AppendDatumStarters(VEKCmdAccess** ioAccess) override { return AddDatumStarters(ioAccess); }

    HRESULT CreateTransformationHeaders() override
    {
        // Being static, it can be used in the lambda without a capture.
        static Info info = ShapeFeatureInfo();
        return WithTransformations([](auto& services) { return services.CreateTransformationHeaders(&info, Solid); });
    }

    HRESULT AddTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup) override
    {
        // The lambda copies the pointer, not what it points at, so the service works on the
        // caller's own position.
        return WithTransformations(
            [=](auto& services) { return services.AddTransformationStarters(ioAccess, iGroup, Solid); });
    }

    HRESULT AppendTransformationStarters(VEKCmdAccess** ioAccess, std::int64_t iGroup) override
    {
        return WithTransformations(
            [=](auto& services) { return services.AppendTransformationStarters(ioAccess, iGroup, Solid); });
    }

    HRESULT CreateLoftHeaders() override
    {
        // Both headers load the same command class, so each needs its own object: a shared one
        // would end up as RemoveMaterial for both.
        static Info positive = ShapeFeatureInfo();
        static Info negative = ShapeFeatureInfo();
        positive.SetBooleanOperation(Info::AddMaterial);
        negative.SetBooleanOperation(Info::RemoveMaterial);
        new Header("PositiveLoftHeader", "LibLoftCommands", "VEKKFLUILoft", &positive, Header::AddsToBody);
        new Header("NegativeLoftHeader", "LibLoftCommands", "VEKKFLUILoft", &negative, Header::CutsIntoBody);
        return S_OK;
    }

    HRESULT AddLoftStarters(VEKCmdAccess** ioAccess, bool iAsChild) override
    {
        return PlaceStarters(LoftStarters, ioAccess, iAsChild);
    }

    HRESULT AppendLoftStarters(VEKCmdAccess** ioAccess) override { return AddLoftStarters(ioAccess, false); }

    HRESULT CreateBlendCornerHeader() override
    {
        static Info info = ShapeFeatureInfo();
        new Header("VEKSurfacicPrtBlendCornerSolid", "LibBlendCornerCommands", "VEKKFLUIBlendCorner", &info,
                   Header::ReshapesBody);
        return S_OK;
    }

    HRESULT AddBlendCornerStarter(VEKCmdAccess** ioAccess, bool iAsChild) override
    {
        return PlaceStarters(BlendCornerStarter, ioAccess, iAsChild);
    }

    HRESULT AppendBlendCornerStarter(VEKCmdAccess** ioAccess) override
    {
        return AddBlendCornerStarter(ioAccess, false);
    }

    HRESULT CreateWorkOnSupportHeaders() override
    {
        static Info info(Info::Aggregated);
        // The second header takes a text where the first takes an information object; both are
        // static because only their addresses are handed over.
        static VEKString gridActivity = "GridActivity";
        new Header("VEKWBQShow3DGrid", "LibOnSupportCommands", "VEKKFLUI3DOnSupport", &info, Header::AddsToBody);
        new Header("VEKTorvaneChangeActivityWS", "LibOnSupportCommands", "VEKGuiWorkingSupportSetCurrent",
                   &gridActivity, Header::AddsToBody);
        return S_OK;
    }

    HRESULT AddWorkOnSupportStarter(VEKCmdAccess** ioAccess) override
    {
        PlaceStarters(WorkOnSupportStarter, ioAccess, false);
        return S_OK;
    }

    HRESULT AppendWorkOnSupportStarter(VEKCmdAccess** ioAccess) override
    {
        // PlaceStarters has moved ioAccess on, so the anchor name goes to the new starter and not
        // to the one passed in. After a failure *ioAccess may be null, hence the test.
        if (SUCCEEDED(PlaceStarters(WorkOnSupportStarter, ioAccess, false)))
            (*ioAccess)->SetAnchorName("CUSTOMIZE");
        return S_OK;
    }

    HRESULT CreateToolPathHeader() override
    {
        if (!HasToolPath())
            return E_FAIL;
        static Info info = ShapeFeatureInfo();
        new Header("VEKSurfacicPrtToolPathSolid", "LibToolPathCommands", "VEKKFLUIToolPathCmd", &info,
                   Header::AddsToBody);
        return S_OK;
    }

    HRESULT AddToolPathStarter(VEKCmdAccess** ioAccess, bool iAsChild) override
    {
        return HasToolPath() ? PlaceStarters(ToolPathStarter, ioAccess, iAsChild) : E_FAIL;
    }

    HRESULT AppendToolPathStarter(VEKCmdAccess** ioAccess) override { return AddToolPathStarter(ioAccess, false); }
};

VEK_IMPLEMENT_COMPONENT(VEKEKFLSolidWorkbenchServices, VEKIKFLSolidWorkbenchServices);
VEK_REGISTER_BOA(VEKIKFLSolidWorkbenchServices, VEKEKFLSolidWorkbenchServices);
VEK_REGISTER_COMPONENT(VEKEKFLSolidWorkbenchServices);
