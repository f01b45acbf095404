// What the feature agent accepts for each kind of input, and what it offers to create for it.
// docs/writing-a-command.md lists these rows for sibling libraries: a change here changes it too.

#include <quorlith/agents/VEKKFLUIFeatureAgent.h>

#include <span>

// One row of the acquisition tables. The spans own nothing: they view constant arrays that live as
// long as the program, so a row is cheap to copy and to cut down.
struct VEKKFLUIAcquisition
{
    struct MenuItem
    {
        // Category and type are used as a pair; the same type name may serve several rows, as the
        // intersection entry does for points, lines and curves.
        const char* category;
        const char* type;
    };

    // Must hold at least one name for AcquireOnly, which takes the first without checking. The
    // order is the order in which the names are handed to the agent.
    std::span<const char* const> types;

    /// In the order in which they are united, which decides between items of equal priority.
    std::span<const MenuItem> items = {};
    // United after the row's own items, which lets rows share a block of entries. They count only
    // if items is not empty, since AcquireAlso tests that span alone.
    std::span<const MenuItem> furtherItems = {};
};

namespace {

using MenuItem = VEKKFLUIAcquisition::MenuItem;

constexpr const char* Wireframe = "VEKKFLWireframeCategory";
constexpr const char* Operations = "VEKKFLOperationsCategory";
constexpr const char* Surfacing = "VEKKFLSurfacesCategory";

// Shared by the line and curve rows; a change here shows in both menus.
constexpr MenuItem AxisItems[] = {{Wireframe, "VEKKFLRefXAxisMenu"},      {Wireframe, "VEKKFLRefYAxisMenu"},
                                  {Wireframe, "VEKKFLRefZAxisMenu"},      {Wireframe, "VEKKFLRefLocalXAxisMenu"},
                                  {Wireframe, "VEKKFLRefLocalYAxisMenu"}, {Wireframe, "VEKKFLRefLocalZAxisMenu"},
                                  {Wireframe, "VEKKFLRefCompassDirMenu"}};

constexpr const char* PointTypes[] = {"VEKIKvoPoint",      "VEKPoint",        "VEKIFVertex",
                                      "VEKIBorderFVertex", "VEKIWireFVertex", "VEKIKvoZeroDimResult"};
constexpr MenuItem PointItems[] = {{Wireframe, "VEKKFLEndpointMenu"}, {Wireframe, "VEKKFLCoGpointMenu"},
                                   {Operations, "VEKKFLExtractMenu"}, {Operations, "VEKKFLTesselateMenu"},
                                   {Wireframe, "VEKKFLExtremumMenu"}, {Wireframe, "VEKKFLIntersectMenu"},
                                   {Wireframe, "VEKKFLMidpointMenu"}, {Wireframe, "VEKKFLPointMenu"},
                                   {Wireframe, "VEKKFLProjectMenu"},  {Wireframe, "VEKKFLSRSPointMenu"}};
constexpr VEKKFLUIAcquisition Points{PointTypes, PointItems};

constexpr const char* LineTypes[] = {"VEKIKvoLine",      "VEKCurve",     "VEKIREdge",    "VEKIBorderREdge",
                                     "VEKIWireREdge",    "VEKIKvoRedge", "VEKIKvoFedge", "VEKIKvoBorderRedge",
                                     "VEKIKvoWireRedge", "VEKEdge",      "VEKWire"};
constexpr MenuItem LineItems[] = {{Wireframe, "VEKKFLLineMenu"}, {Wireframe, "VEKKFLIntersectMenu"}};
// The menu unites 2 entries of its own with the 7 axis entries, 9 in all.
constexpr VEKKFLUIAcquisition Lines{LineTypes, LineItems, AxisItems};

constexpr const char* CurveTypes[] = {"VEKIKvoMonoDimResult", "VEKIKvoLine",   "VEKCurve", "VEKLine", "VEKIREdge",
                                      "VEKIBorderREdge",      "VEKIWireREdge", "VEKEdge",  "VEKWire"};
constexpr MenuItem CurveItems[] = {
    {Wireframe, "VEKKFLLineMenu"},       {Wireframe, "VEKKFLIntersectMenu"},     {Operations, "VEKKFLAssembleMenu"},
    {Operations, "VEKKFLBoundaryMenu"},  {Wireframe, "VEKKFLCurveMenu"},         {Wireframe, "VEKKFLCurveParMenu"},
    {Operations, "VEKKFLExtractMenu"},   {Operations, "VEKKFLTesselateMenu"},    {Operations, "VEKKFLExtractC0Menu"},
    {Operations, "VEKKFLExtractC1Menu"}, {Operations, "VEKKFLExtractMultiMenu"}, {Wireframe, "VEKKFLProjectMenu"},
    {Wireframe, "VEKKFLIsoparMenu"},     {Wireframe, "VEKKFLSketchMenu"},        {Wireframe, "VEKKFLSketchPosMenu"}};
// Here 15 entries of its own come before the same 7 axis entries, so the axes rank last among
// equal priorities.
constexpr VEKKFLUIAcquisition Curves{CurveTypes, CurveItems, AxisItems};

// Only two types, yet the item list below serves the surface row too.
constexpr const char* PlaneTypes[] = {"VEKIKvoPlane", "VEKPlane"};
constexpr MenuItem PlaneItems[] = {{Wireframe, "VEKKFLPlaneMenu"},           {Wireframe, "VEKKFLRefXYPlaneMenu"},
                                   {Wireframe, "VEKKFLRefYZPlaneMenu"},      {Wireframe, "VEKKFLRefZXPlaneMenu"},
                                   {Wireframe, "VEKKFLRefLocalXYPlaneMenu"}, {Wireframe, "VEKKFLRefLocalYZPlaneMenu"},
                                   {Wireframe, "VEKKFLRefLocalZXPlaneMenu"}, {Wireframe, "VEKKFLRefPlaneBrowserMenu"}};
constexpr VEKKFLUIAcquisition Planes{PlaneTypes, PlaneItems};

constexpr const char* SurfaceTypes[] = {"VEKIKvoBiDimResult", "VEKSurface", "VEKIRSur", "VEKFace", "VEKShell"};
constexpr MenuItem SurfaceItems[] = {
    {Operations, "VEKKFLExtractMenu"},   {Operations, "VEKKFLTesselateMenu"},    {Operations, "VEKKFLExtractC0Menu"},
    {Operations, "VEKKFLExtractC1Menu"}, {Operations, "VEKKFLExtractMultiMenu"}, {Operations, "VEKKFLAssembleMenu"},
    {Operations, "VEKKFLExtrapolMenu"},  {Surfacing, "VEKKFLExtrudeMenu"},       {Surfacing, "VEKKFLFillMenu"},
    {Surfacing, "VEKKFLLoftMenu"},       {Surfacing, "VEKKFLOffsetMenu"},        {Surfacing, "VEKKFLRevolMenu"},
    {Surfacing, "VEKKFLSweepMenu"}};
// Offers the 8 plane entries after its own 13, although neither plane type is listed among the
// types it accepts.
constexpr VEKKFLUIAcquisition Surfaces{SurfaceTypes, SurfaceItems, PlaneItems};

constexpr const char* VolumeTypes[] = {"VEKIKvoTriDimResult", "VEKVolume", "VEKLump"};
// No entries: acquiring volumes leaves the menu data as it was. The cloud, mechanical tool and
// group rows behave likewise.
constexpr VEKKFLUIAcquisition Volumes{VolumeTypes};

constexpr const char* AxisSystemTypes[] = {"VEKIKvo3DAxisSystem"};
constexpr MenuItem AxisSystemItems[] = {{Wireframe, "VEKKFLAxisSystemMenu"},
                                        {Wireframe, "VEKKFLAxisSystemFromRobotMenu"}};
constexpr VEKKFLUIAcquisition AxisSystems{AxisSystemTypes, AxisSystemItems};

constexpr const char* CloudTypes[] = {"VEKCldBody", "VEKICLDGeom", "VEKIKFLCloudResult"};
constexpr VEKKFLUIAcquisition Clouds{CloudTypes};

constexpr const char* MechanicalToolTypes[] = {"VEKIMechanicalTool"};
constexpr VEKKFLUIAcquisition MechanicalTools{MechanicalToolTypes};

// Both are features that stand for their members. Accepting them makes sense only along with
// multi-selection mode, which has the agent replace a picked group by its members.
constexpr const char* GroupTypes[] = {"VEKIKFLMultiSel", "VEKIVopNonOrderedGeometricalSet"};
constexpr VEKKFLUIAcquisition Groups{GroupTypes};

// Unites the entries one by one, own items first, so that the order of the tables carries over to
// the menu data. An empty span adds nothing, and a row without entries gives empty data.
VEKGuiContextualMenuData MenuDataOf(const VEKKFLUIAcquisition& acquisition)
{
    VEKGuiContextualMenuData data;
    for (const std::span<const MenuItem> items : {acquisition.items, acquisition.furtherItems})
        for (const MenuItem& item : items)
            data = data | VEKGuiContextualMenuData(item.category, item.type);
    return data;
}

} // namespace

// Extends what is accepted without touching the behaviors, so several of these calls can follow
// one another, or follow an AcquireOnly, to build an agent that takes mixed input.
void VEKKFLUIFeatureAgent::AcquireAlso(const VEKKFLUIAcquisition& acquisition)
{
    for (const char* type : acquisition.types)
        AddOrderedElementType(type);
    // The union keeps entries gathered by earlier calls: points and then planes offer both sets.
    if (!acquisition.items.empty())
        SetContextualMenu(MenuDataOf(acquisition));
}

// The first type goes through SetOrderedElementType and the others are added behind it. For
// planes, VEKIKvoPlane is set and VEKPlane added. The menu entries are united with those already
// there, not replaced; SetNewContextualMenu is the way to start the menu afresh.
void VEKKFLUIFeatureAgent::AcquireOnly(const VEKKFLUIAcquisition& acquisition, VEKBehavior behavior)
{
    SetOrderedElementType(acquisition.types.front());
    // Also puts the workbench featurization, support and mode in place of those given to the
    // constructor.
    PutBehaviors(behavior);
    // The first type is already set, so it is left out here. A row with one type, such as the axis
    // systems, leaves an empty span and adds no type, but its menu entries still go in.
    AcquireAlso({acquisition.types.subspan(1), acquisition.items, acquisition.furtherItems});
}

void VEKKFLUIFeatureAgent::AddOrderedPointAcq()
{
    AcquireAlso(Points);
}

void VEKKFLUIFeatureAgent::AddOrderedLineAcq()
{
    AcquireAlso(Lines);
}

void VEKKFLUIFeatureAgent::AddOrderedCurveAcq()
{
    AcquireAlso(Curves);
}

void VEKKFLUIFeatureAgent::AddOrderedPlaneAcq()
{
    AcquireAlso(Planes);
}

void VEKKFLUIFeatureAgent::AddOrderedSurfAcq()
{
    AcquireAlso(Surfaces);
}

void VEKKFLUIFeatureAgent::AddOrderedVolumeAcq()
{
    AcquireAlso(Volumes);
}

void VEKKFLUIFeatureAgent::AddOrderedAxisSystemAcq()
{
    AcquireAlso(AxisSystems);
}

void VEKKFLUIFeatureAgent::AddOrderedMechanicalToolAcq()
{
    AcquireAlso(MechanicalTools);
}

void VEKKFLUIFeatureAgent::AddOrderedChildrenBodyAcq()
{
    // An agent that takes a single value has no room for the members of a group, so the request is
    // ignored: neither the group types nor the mode are set.
    if (!TakesMany())
        return;
    AcquireAlso(Groups);
    // Switches on the expansion of groups in GetListOfValues, the refusal of clicks that would
    // select the enclosing set, and the unhighlighting of members when a notification decodes to
    // nothing.
    _multiSelectionMode = true;
}

void VEKKFLUIFeatureAgent::SetOrderedPointAcq(VEKBehavior behavior)
{
    AcquireOnly(Points, behavior);
}

void VEKKFLUIFeatureAgent::SetOrderedLineAcq(VEKBehavior behavior)
{
    AcquireOnly(Lines, behavior);
}

void VEKKFLUIFeatureAgent::SetOrderedCurveAcq(VEKBehavior behavior)
{
    AcquireOnly(Curves, behavior);
}

void VEKKFLUIFeatureAgent::SetOrderedPlaneAcq(VEKBehavior behavior)
{
    AcquireOnly(Planes, behavior);
}

void VEKKFLUIFeatureAgent::SetOrderedSurfAcq(VEKBehavior behavior)
{
    AcquireOnly(Surfaces, behavior);
}

void VEKKFLUIFeatureAgent::SetOrderedVolumeAcq(VEKBehavior behavior)
{
    AcquireOnly(Volumes, behavior);
}

void VEKKFLUIFeatureAgent::SetOrderedAxisSystemAcq(VEKBehavior behavior)
{
    AcquireOnly(AxisSystems, behavior);
}

// Clouds have no adding counterpart here, so they start a list to which other kinds may be added.
void VEKKFLUIFeatureAgent::SetOrderedCloudAcq(VEKBehavior behavior)
{
    AcquireOnly(Clouds, behavior);
}
