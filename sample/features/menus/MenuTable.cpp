// The items and categories of the workbench's contextual menus. The library gives them their order.

#include "MenuItem.h"

#include <quorlith/menus/VEKGuiCommandStackDefaultVisuNotification.h>
#include <quorlith/menus/VEKGuiCommandStackFlagsExpansionNotification.h>
#include <quorlith/menus/VEKGuiCommandStackNotification.h>
#include <quorlith/menus/VEKGuiMenuNotifications.h>
#include <quorlith/widgets/VEKKFLUIFraDirNotifications.h>
#include <quorlith/widgets/VEKKFLUISelectorNotifications.h>
#include <quorlith/widgets/VEKKFLUIWidgetNotifications.h>
#include <shape/VEKKFLSettings.h>

#include <algorithm>
#include <string_view>

namespace sample {
namespace {

using enum Offered;
using Flags = VEKGuiCommandStackFlagsExpansionNotification;

// The enumeration is unscoped, so that a value converts by itself when Chain assigns it to the
// notification's chainType. The numbers 0, 1 and 2 follow from the order here, so a value inserted
// before the last would change what the existing rows send.
enum ChainType
{
    PointContinuous,
    TangentContinuous,
    ComplementOfTangent,
};

// Turns a notification class and its constructor arguments into a plain function of the type
// MenuRow::MakeNotification, which a constant table can hold. Send<Flags, Flags::ExpandAll> makes
// a Flags notification from ExpandAll, and with no arguments the class is made by its default
// constructor. The row goes unnamed because the template arguments alone settle the result.
template <class Notification, auto... arguments>
VEKRef<VEKNotification> Send(const MenuRow&)
{
    return VEKMake<Notification>(arguments...);
}

// Stands apart from Send because the kind of chain is a member to set after construction, not a
// constructor argument. Each kind gives a function of its own, so the three propagation rows
// differ only in the template argument.
template <ChainType type>
VEKRef<VEKNotification> Chain(const MenuRow&)
{
    auto notification = VEKMake<VEKKFLUISelectionChainNotification>();
    notification->chainType = type;
    return notification;
}

// Here the row's target is the name of the header to start, "CenterGraph" for instance, so a row
// that uses this function has to fill in its target.
VEKRef<VEKNotification> StartHeader(const MenuRow& row)
{
    return VEKMake<VEKGuiCommandStackDefaultVisuNotification>(row.target);
}

// The mode is a template argument because a row's function pointer can carry no data of its own.
// What else differs is read from the row at the call: the target, which is a start-up name for
// creation and null for edition, and the late type, which tells the receiver which menu entry the
// request came from.
template <int creationMode>
VEKRef<VEKNotification> Stack(const MenuRow& row)
{
    return VEKMake<VEKGuiCommandStackNotification>(
        new VEKGuiCommandStackInfo(creationMode, nullptr, row.target, row.lateType), VEKNotificationDeleteOff);
}

// The rows that edit use this instance. They leave their target null, since they act on a feature
// that exists and need no start-up.
constexpr auto StackEdition = &Stack<VEKGuiCommandStackInfo::Edit>;

// Fills a row for an entry that creates a feature. Creation("VEKKFLPointMenu", "Create Point",
// "KFLPoint") gives a row that launches Stack in Create mode, is offered WhenCreatable and has
// "KFLPoint" as its target. It has to stay constexpr, because the table that calls it is.
constexpr MenuRow Creation(const char* lateType, const char* title, const char* startUp)
{
    // The values go by position, in the order of MenuRow's fields. The check function, the icon
    // and the separator keep their defaults, so an entry that needs one of them is written out as
    // a full row.
    return {lateType, title, &Stack<VEKGuiCommandStackInfo::Create>, WhenCreatable, startUp};
}

// Serves as the isChecked function of the "Remove Unused Features" row, and so takes no arguments.
// The setting is read again at each call, so the answer follows a change of the option.
bool AreUnusedFeaturesRemoved()
{
    // Without settings the entry counts as unchecked. With them, mode 1 alone checks it, and any
    // other value leaves it unchecked.
    const VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings();
    return settings && settings->GetRemoveUnusedCtxFeatsMode() == 1;
}

// A row that launches nothing is a category, as the first seven are, and the others are items.
// Most rows go by position, so a nullptr may only hold a place: in "Hide/Show" it skips isChecked
// to reach the icon, and in "Remove Unused Features" it skips the target to reach isChecked. Late
// types must be unique, because the lookup in MakeComponent stops at the first match. Components
// keep a reference to their row, so the table has to live as long as they do, which its place at
// namespace scope ensures.
constexpr MenuRow rows[] = {
    {"VEKKFLFlagsExpansionCategory", "Flags"},
    {"VEKKFLWireframeCategory", "Wireframe"},
    {"VEKKFLLawCategory", "Laws"},
    {"VEKKFLSurfacesCategory", "Surfaces"},
    {"VEKKFLVolumesCategory", "Volumes"},
    {"VEKKFLOperationsCategory", "Operations"},
    {"VEKKFLAdvancedReplicationToolsCategory", "Replication"},

    // Display.
    {"VEKKFLCenterGraphMenu", "Center Graph", StartHeader, ForOneFeature, "CenterGraph"},
    {"VEKKFLReframeOnHSOMenu", "Reframe On", StartHeader, ForOneFeature, "ReframeOn"},
    {"VEKKFLSwapHideShowMenu", "Hide/Show", StartHeader, ForFeatures, "ImmediatSwapHideShow", nullptr,
     "I_SwapHideShow"},
    {"VEKKFLOpenPropertyMenu", "Properties", StartHeader, ForOneFeature, "OpenProperty", nullptr, "I_Properties"},
    {"VEKKFLOtherSelectionsMenu", "Other Selection", StartHeader, ForOneFeature, "OtherSelections"},
    {"VEKKFLFlagsExpandAllMenu", "Expand All", Send<Flags, Flags::ExpandAll>},
    {"VEKKFLFlagsCollapseAllMenu", "Collapse All", Send<Flags, Flags::CollapseAll>},

    // The content of a field.
    {.lateType = "VEKKFLEditMenu",
     .title = "Edit",
     .launches = StackEdition,
     .offered = ForOneFeature,
     .separatorBefore = true},
    {"VEKKFLUninverseLocalInverseMenu", "Undo Inversion", StackEdition, ForAnInverse},
    {"VEKKFLGoToProfileDefMenu", "Go to Profile Definition", Send<VEKGuiCommandStackGoToProfileNotification>,
     ForFeatures},
    {"VEKKFLRemoveMenu", "Remove", Send<VEKKFLUISelectorRemoveNotification>, ForFeatures},
    {"VEKKFLForceRemoveMenu", "Clear Selection", Send<VEKKFLUISelectorRemoveNotification>, WithoutFeature},
    {"VEKKFLReplaceMenu", "Replace", Send<VEKKFLUIReplaceNotification>, ForFeatures},
    {"VEKKFLDefaultSelMenu", "Default Selection", Send<VEKKFLUIDefaultSelNotification>, ForFeatures},
    {"VEKKFLForceDefaultSelMenu", "Use Default", Send<VEKKFLUIDefaultSelNotification>, WithoutFeature},
    {"VEKKFLNoSelectionMenu", "No Selection", Send<VEKKFLUINoSelectionNotification>},
    {"VEKKFLDefaultOriginMenu", "Default Origin", Send<VEKKFLUIDefaultOriginNotification>},
    {"VEKKFLDefaultExtremityMenu", "Default Extremity", Send<VEKKFLUIDefaultExtremityNotification>},
    {"VEKKFLSwapExtremitiesMenu", "Swap Extremities", Send<VEKKFLUISwapExtremitiesNotification>},
    {"VEKKFLCheckMenu", "Check", Send<VEKGuiCommandStackCheckerNotification>},
    {"VEKKFLCoordinatesMenu", "Coordinates", Send<VEKKFLUICoordinatesNotification>},
    {"VEKKFLRotationMenu", "Rotation", Send<VEKKFLUIRotationNotification>},
    {"VEKKFLG0SelectionChainMenu", "Point Propagation", Chain<PointContinuous>, ForFeatures},
    {"VEKKFLG1SelectionChainMenu", "Tangent Propagation", Chain<TangentContinuous>, ForFeatures},
    {"VEKKFLComplG1SelectionChainMenu", "Complementary Tangent Propagation", Chain<ComplementOfTangent>, ForFeatures},
    {"VEKKFLRemoveUnusedCtxFeatsMenu", "Remove Unused Features",
     Send<VEKGuiCommandStackRemoveUnusedCtxFeatsNotification>, Always, nullptr, AreUnusedFeaturesRemoved},
    // The multi selector makes the entry that opens its list by itself, and only when there is a list to open.
    {"VEKKFLListMenu", "List", Send<VEKKFLUIPushBagButtonNotification>, Never},

    // Directions.
    {"VEKKFLFraDirEditComponentsMenu", "Edit Components", Send<VEKKFLUIFraDirEditComponentsNotification>},
    {"VEKKFLFraDirXAxisMenu", "X Component", Send<VEKKFLUIFraDirXAxisNotification>},
    {"VEKKFLFraDirYAxisMenu", "Y Component", Send<VEKKFLUIFraDirYAxisNotification>},
    {"VEKKFLFraDirZAxisMenu", "Z Component", Send<VEKKFLUIFraDirZAxisNotification>},
    {"VEKKFLFraDirLocalXAxisMenu", "Local X Component", Send<VEKKFLUIFraDirLocalXAxisNotification>},
    {"VEKKFLFraDirLocalYAxisMenu", "Local Y Component", Send<VEKKFLUIFraDirLocalYAxisNotification>},
    {"VEKKFLFraDirLocalZAxisMenu", "Local Z Component", Send<VEKKFLUIFraDirLocalZAxisNotification>},
    {"VEKKFLFraDirCompassDirMenu", "Compass Direction", Send<VEKKFLUIFraDirCompassDirNotification>},

    // What a selector's push button creates.
    Creation("VEKKFLSketchBased", "Create Profile", "KFLSketchStacked"),
    Creation("VEKKFLPlyformBased", "Create Shape", "VEKPlyformFeature"),

    // Wireframe.
    Creation("VEKKFLSketchMenu", "Create Sketch", "KFLSketchStacked"),
    Creation("VEKKFLSketchPosMenu", "Create Positioned Sketch", "KFLSketchPos"),
    Creation("VEKKFLPointMenu", "Create Point", "KFLPoint"),
    Creation("VEKKFLMidpointMenu", "Create Midpoint", "KFLMidpoint"),
    Creation("VEKKFLEndpointMenu", "Create Endpoint", "KFLEndpoint"),
    Creation("VEKKFLCoGpointMenu", "Create Centre of Gravity", "KFLCoGpoint"),
    Creation("VEKKFLSRSPointMenu", "Create Reference Point", "KFLSRSPoint"),
    Creation("VEKKFLLineMenu", "Create Line", "KFLLine"),
    Creation("VEKKFLCurveMenu", "Create Curve", "KFLCurve"),
    Creation("VEKKFLRefXAxisMenu", "Create X Axis", "KFLRefXAxis"),
    Creation("VEKKFLRefYAxisMenu", "Create Y Axis", "KFLRefYAxis"),
    Creation("VEKKFLRefZAxisMenu", "Create Z Axis", "KFLRefZAxis"),
    Creation("VEKKFLRefLocalXAxisMenu", "Create Local X Axis", "KFLRefLocalXAxis"),
    Creation("VEKKFLRefLocalYAxisMenu", "Create Local Y Axis", "KFLRefLocalYAxis"),
    Creation("VEKKFLRefLocalZAxisMenu", "Create Local Z Axis", "KFLRefLocalZAxis"),
    Creation("VEKKFLRefCompassDirMenu", "Create Line along Compass", "KFLRefCompassDir"),
    Creation("VEKKFLPlaneMenu", "Create Plane", "KFLPlane"),
    Creation("VEKKFLRefXYPlaneMenu", "Create XY Plane", "KFLRefXYPlane"),
    Creation("VEKKFLRefYZPlaneMenu", "Create YZ Plane", "KFLRefYZPlane"),
    Creation("VEKKFLRefZXPlaneMenu", "Create ZX Plane", "KFLRefZXPlane"),
    Creation("VEKKFLRefLocalXYPlaneMenu", "Create Local XY Plane", "KFLRefLocalXYPlane"),
    Creation("VEKKFLRefLocalYZPlaneMenu", "Create Local YZ Plane", "KFLRefLocalYZPlane"),
    Creation("VEKKFLRefLocalZXPlaneMenu", "Create Local ZX Plane", "KFLRefLocalZXPlane"),
    Creation("VEKKFLRefPlaneBrowserMenu", "Create Reference Plane", "KFLRefPlaneBrowser"),
    Creation("VEKKFLIntersectMenu", "Create Intersection", "KFLIntersect"),
    Creation("VEKKFLProjectMenu", "Create Projection", "KFLProject"),
    Creation("VEKKFLExtremumMenu", "Create Extremum", "KFLExtremum"),
    Creation("VEKKFLSpineMenu", "Create Spine", "KFLSpine"),
    Creation("VEKKFLCurveParMenu", "Create Parallel Curve", "KFLCurvePar"),
    Creation("VEKKFLIsoparMenu", "Create Isoparametric Curve", "KFLIsopar"),
    Creation("VEKKFLAxisSystemMenu", "Create Axis System", "AxisSystem"),
    Creation("VEKKFLAxisSystemFromRobotMenu", "Create Axis System at Compass", "KFLAxisSystemFromRobot"),

    // Laws, surfaces and volumes.
    Creation("VEKKFLLawMenu", "Create Law", "KFLLaw"),
    Creation("VEKKFLExtrudeMenu", "Create Extrude", "KFLExtrude"),
    Creation("VEKKFLRevolMenu", "Create Revolve", "KFLRevol"),
    Creation("VEKKFLOffsetMenu", "Create Offset", "KFLOffset"),
    Creation("VEKKFLSweepMenu", "Create Sweep", "KFLSweep"),
    Creation("VEKKFLFillMenu", "Create Fill", "KFLFill"),
    Creation("VEKKFLLoftMenu", "Create Loft", "KFLLoft"),
    Creation("VEKKFLVolumeExtrudeMenu", "Create Volume Extrude", "KFLVolumeExtrude"),
    Creation("VEKKFLVolumeRevolveMenu", "Create Volume Revolve", "KFLVolumeRevolve"),
    Creation("VEKKFLVolumeLoftMenu", "Create Volume Loft", "KFLVolumeLoft"),
    Creation("VEKKFLVolumeSweepMenu", "Create Volume Sweep", "KFLVolumeSweep"),

    // Operations and replication.
    Creation("VEKKFLAssembleMenu", "Create Join", "KFLAssemble"),
    Creation("VEKKFLBoundaryMenu", "Create Boundary", "KFLBoundary"),
    Creation("VEKKFLExtractMenu", "Create Extract", "KFLExtract"),
    Creation("VEKKFLExtractC0Menu", "Create Extract in Point Continuity", "KFLExtractC0"),
    Creation("VEKKFLExtractC1Menu", "Create Extract in Tangency", "KFLExtractC1"),
    Creation("VEKKFLExtractMultiMenu", "Create Multiple Extract", "KFLExtractMulti"),
    Creation("VEKKFLExtrapolMenu", "Create Extrapolation", "KFLExtrapol"),
    Creation("VEKKFLCurveSmoothMenu", "Create Smoothed Curve", "KFLCurveSmooth"),
    Creation("VEKKFLTrimMenu", "Create Trim", "KFLTrim"),
    Creation("VEKKFLAffinityMenu", "Create Affinity", "KFLAffinity"),
    Creation("VEKKFLSplitMenu", "Create Split", "KFLSplit"),
    Creation("VEKKFLInverseMenu", "Create Inverse", "KFLInverse"),
    Creation("VEKKFLTesselateMenu", "Create Tessellation", "KFLTesselate"),
    Creation("VEKKFLDisconnectMenu", "Create Disconnection", "KFLDisconnect"),
    Creation("VEKKFLMultiplePointMenu", "Create Points", "KFLMultiplePoint"),
    Creation("VEKKFLGridSetMenu", "Create Grid", "KFLGridSet"),
};

// One creation function serves the whole table, and the late type it is called with selects the
// row. "VEKKFLPointMenu" gives a MenuItem and "VEKKFLLawCategory" a MenuCategory. It counts on a
// type that is in the table, and RegisterComponents registers it for those types only.
VEKBaseUnknown* MakeComponent(const char* lateType)
{
    // The string_view makes the search compare characters. Two const char* would be compared by
    // address, and an equal name held elsewhere in memory would not be found. The row is bound by
    // reference, since the component refers to it for its whole life and a local copy would be
    // gone on return.
    const MenuRow& row = *std::ranges::find(rows, std::string_view(lateType), &MenuRow::lateType);
    // The launching function alone decides the kind of component, so a new item row that lacks one
    // would come out as a category.
    if (row.launches)
        return new MenuItem(row);
    return new MenuCategory(row);
}

// Enters every row under its late type, so a new entry needs a row in the table and no further
// registration. The result is a constant true, which exists only to give the variable below an
// initialiser.
bool RegisterComponents()
{
    for (const MenuRow& row : rows)
        VEKFillDictionary::RegisterFunctionCreation(row.lateType, &MakeComponent);
    return true;
}

// Its initialisation is what runs the registration, together with the library's other static
// objects, and nothing reads the value afterwards. The table is constexpr and therefore complete
// before any such initialisation starts.
[[maybe_unused]] const bool registered = RegisterComponents();

} // namespace
} // namespace sample
