/*
 * Holds two constant tables that describe the stackable commands: what to load, which class to
 * use, with which argument, for which kinds of workbench and, for some rows, under which switch.
 * The second table adds headers for the hybrid-part workbench and refers to the first by id, so
 * the loading details are written once. Switches are stored as function pointers, so building the
 * tables reads no environment variable; that happens when a user of the tables calls the pointer.
 * Some switches are evaluated at each call, while others keep their first answer until the process
 * ends.
 */
#include <workbench/StackableCommands.h>

#include <foundation/Environment.h>
#include <shape/VEKYekEnvValueManager.h>

namespace StackableCommands {
namespace {

// Common test for the switches that go through VEKYekEnvValueManager. It stores nothing itself, so
// the calling function decides whether an answer can change during a session: HasTagToFillet
// passes it straight on, while WasSet keeps it.
bool IsSet(const char* name)
{
    return VEKYekEnvValueManager::IsSurfacicVariableSet(name);
}

// Serves two rows, VEKTorvaneFilletVar and VEKTorvaneFilletChordal, which name the same class and
// differ in their argument, SHAPE or SHAPECHORDAL. A change here therefore touches both. A lookup
// result other than zero switches them on, and the lookup is repeated at each call.
bool HasVariableFillets()
{
    return VEKGetEnvValue("TEST_HEADER_FILLET_VARIABLE") != 0;
}

// The row that uses this switch also has NoKind. The two are separate conditions, and a set
// variable does not alter the kinds of the row.
bool HasTagToFillet()
{
    return IsSet("QON_Tag2Fillet");
}

// Evaluated at each call, like HasTagToFillet; turning it into a WasSet switch would freeze the
// first answer.
bool HasAdvancedStamp()
{
    return IsSet("WBQ_AdvancedStamp_N8");
}

// The other switches are read once.

bool HasTweakFace()
{
    // The test is the reverse of the one in HasVariableFillets: the command is on when the lookup
    // gives zero and off when it gives anything else. The static is initialised during the first
    // call, so a later change to the variable has no effect in the running process.
    static const bool on = VEKGetEnvValue("WBQ_MODIFY_FACE_N8") == 0;
    return on;
}

// Makes a separate function without parameters for each variable name. Command::isSwitchedOn is a
// plain function pointer and cannot carry a name along, so the name has to be part of the
// function's type-level identity: WasSet<Bead> and WasSet<ToolPath> are two functions that both
// fit the field.
template <const char* Switch>
bool WasSet()
{
    // Each instantiation has its own static, so the answers do not mix. The first call of
    // WasSet<Bead> asks for VEK_KFL_BEAD and stores the result; later calls return that result
    // even if the variable has changed since. The language runs this initialisation once, even
    // when several threads make the first call together.
    static const bool on = IsSet(Switch);
    return on;
}

// These names are arrays at namespace scope because a string literal cannot be a template
// argument, whereas an object with static storage can. A further switch of this sort needs its own
// array here and a WasSet of that array in the last column of its row.
constexpr char Positioning[] = "VEK_QON_MODULE_POSITIONING";
constexpr char Tessellation[] = "VEK_QON_TESSELLATE";
constexpr char ToolPath[] = "VEK_KFL_TOOLPATH";
constexpr char Bead[] = "VEK_KFL_BEAD";
// Two rows use this name, VEKTorvaneInheritGPFromInputHdr and VEKTorvaneResetGPFromInputHdr. They
// share one instantiation of WasSet and so one stored answer, which keeps them on or off together
// for the life of the process.
constexpr char InheritedProperties[] = "VEK_WBQ_INHERIT_GP_UI";

// Sibling libraries implement these commands: docs/writing-a-command.md lists both tables for them, row for row, so a
// change here changes it too.
constexpr Command CommandTable[] = {
    {"VEKQelJunctionHdr", "LibJunctionCommands", "VEKKFLUIJunction", Info, FullKind},
    {"VEKQelSeatDiaboloHdr", "LibSeatDiaboloCommands", "VEKKFLUISeatDiabolo", Info, FullKind},
    {"VEKQelBumpHdr", "LibBumpCommands", "VEKKFLUIBump", Info, FullKind},
    {"VEKQelWrapCurveHdr", "LibWrapCurveCommands", "VEKGuiWrapCurveCommand", Info, FullKind},
    {"VEKQelWrapSurfaceHdr", "LibWrapSurfaceCommands", "VEKGuiWrapSurface", Info, FullKind},
    {"VEKQelShapeMorphingHdr", "LibShapeMorphingCommands", "VEKGuiShapeMorphing", Info, FullKind},
    {"VEKQelVariableOffsetHdr", "LibVariableOffsetCommands", "VEKKFLUIVariableOffset", Info, FullKind},
    {"VEKQelBlendCornerHdr", "LibBlendCornerCommands", "VEKKFLUIBlendCorner", Info, FullKind},
    {"VEKQelTag2filletHdr", "LibTagToFilletCommands", "VEKYRTTag2FilletCmd", Info, NoKind, HasTagToFillet},
    {"VEKQelKFLAdvancedStampHdr", "LibAdvancedStampUI", "VEKUIAdvancedStamp", Info, NoKind, HasAdvancedStamp},
    {"VEKQelRoughOffsetHdr", "LibOffsetCommands", "VEKKFLUIOffset", SecondVariant, FullKind},
    {"VEKQelDevelopHdr", "LibDevelopCommands", "VEKKFLUIDevelop", Info, FullKind},
    {"VEKQelUnfoldHdr", "LibUnfoldCommands", "VEKKFLUIUnfold", Info, FullKind},
    {"VEKQelUnfoldUVHdr", "LibUnfoldCommands", "VEKKFLUIUnfold", SecondVariant, NoKind},
    {"VEKQelTransferHdr", "LibUnfoldCommands", "VEKKFLUITransfer", Info, FullKind},
    {"SetCurrent3DAxisSystem", "LibAxisSystemCommands", "VEKCom3DAxisSystemSetCurrent", "Current", FullKind},
    {"SetNotCurrent3DAxisSystem", "LibAxisSystemCommands", "VEKCom3DAxisSystemSetCurrent", "NotCurrent", FullKind},
    {"VEKTorvaneSetUnderAxisSysNode", "LibAxisSystemCommands", "VEKCom3DAxisSystemSetUnderAxisSystemsNode",
     "UnderAxisSysNode", FullKind},
    {"VEKTorvanePoint", "LibPointCommands", "VEKKFLUIPoint", Info, EveryKind},
    {"VEKQelAxisLineHdr", "LibAxisLineCommands", "VEKKFLUIAxisLine", Info, EveryKind},
    {"VEKTorvaneLine", "LibLineCommands", "VEKKFLUILine", Info, EveryKind},
    {"VEKTorvanePlane", "LibPlaneCommands", "VEKKFLUIPlane", Info, EveryKind},
    {"VEKTorvaneCurve", "LibCurveCommands", "VEKKFLUICurve", Info, EveryKind},
    {"VEKTorvaneHelix", "LibHelixCommands", "VEKKFLUIHelix", Info, EveryKind},
    {"VEKTorvaneCircle", "LibCircleCommands", "VEKKFLUICircle", Info, EveryKind},
    {"VEKTorvaneBoundary", "LibBoundaryCommands", "VEKGuiBoundary", Info, EveryKind},
    {"VEKTorvaneConnect", "LibConnectCommands", "VEKKFLUIConnect", Info, EveryKind},
    {"VEKTorvaneCorner", "LibCornerCommands", "VEKKFLUICorner", Info, EveryKind},
    {"VEKTorvaneIntersect", "LibIntersectCommands", "VEKKFLUIIntersect", Info, EveryKind},
    {"VEKTorvaneProject", "LibProjectCommands", "VEKKFLUIProject", Info, EveryKind},
    {"VEKQelSpiralHdr", "LibSpiralCommands", "VEKKFLUISpiral", Info, EveryKind},
    {"VEKTorvaneConic", "LibConicCommands", "VEKKFLUIConic", Info, EveryKind},
    {"VEKTorvaneParallel", "LibCurveParCommands", "VEKKFLUICurvePar", Info, EveryKind},
    {"VEKTorvaneCombine", "LibCombineCommands", "VEKKFLUICombine", Info, EveryKind},
    {"VEKTorvaneReflectLine", "LibReflectLineCommands", "VEKKFLUIReflectLine", Info, EveryKind},
    {"VEKQelIsoparamCrvHdr", "LibIsoparamCurveCommands", "VEKWydCmdIsoparamCurve", Info, EveryKind},
    {"VEKQelLineCornerHdr", "LibLineCornerCommands", "VEKKFLUILineCorner", Info, EveryKind},
    {"VEKTorvaneExtremumPolar", "LibExtremumPolarCommands", "VEKKFLUIExtremumPolar", Info, FullKind},
    {"VEKTorvaneRollingOffset", "LibRollingOffsetCommands", "VEKKFLUIRollingOffset", Info, FullKind},
    {"VEKTorvaneSilhouette", "LibSilhouetteCommands", "VEKKFLUISilhouette", Info, FullKind},
    {"VEKTorvaneSpine", "LibSpineCommands", "VEKKFLUISpine", Info, FullKind},
    {"VEKTorvaneContour", "LibContourCommands", "VEKKFLUIContour", Info, EveryKind},
    {"VEKTorvane3DCurveOffset", "Lib3DCurveOffsetCommands", "VEKGui3DCurveOffset", Info, FullKind},
    {"VEKTorvaneCurveEquations", "LibCurveEquationsCommands", "VEKKFLUICurveEquations", Info, NoKind},
    {"VEKTorvaneExtremum", "LibExtremumCommands", "VEKKFLUIExtremum", Info, FullKind},
    {"VEKTorvaneCurveSmooth", "LibCurveSmoothCommands", "VEKGuiCurveSmooth", Info, FullKind},
    {"VEK3DAppConceptUIPositioningHdr", "Lib3DConceptUI", "VEK3DACUIPositioningCmd", Info, NoKind, WasSet<Positioning>},
    {"VEKTorvaneExtrude", "LibExtrudeCommands", "VEKKFLUIExtrude", Info, EveryKind},
    {"VEKQelCylinderHdr", "LibExtrudeCommands", "VEKKFLUIExtrude", SecondVariant, EveryKind},
    {"VEKTorvaneRevol", "LibRevolCommands", "VEKKFLUIRevol", Info, EveryKind},
    {"VEKQelSphereHdr", "LibSphereCommands", "VEKKFLUISphere", Info, EveryKind},
    {"VEKTorvaneOffset", "LibOffsetCommands", "VEKKFLUIOffset", Info, EveryKind},
    {"VEKTorvaneFill", "LibFillCommands", "VEKKFLUIFill", Info, EveryKind},
    {"VEKTorvaneLoft", "LibLoftCommands", "VEKKFLUILoft", Info, EveryKind},
    {"VEKTorvaneBlend", "LibBlendCommands", "VEKKFLUIBlend", Info, EveryKind},
    {"VEKTorvaneSweep", "LibSweepCommands", "VEKKFLUISweep", Info, EveryKind},
    {"VEKQelVolumeExtrudeHdr", "LibExtrudeCommands", "VEKKFLUIExtrude", VolumeExtrude, FullKind},
    {"VEKQelVolumeRevolveHdr", "LibRevolCommands", "VEKKFLUIRevol", VolumeRevolve, FullKind},
    {"VEKQelVolumeLoftHdr", "LibLoftCommands", "VEKKFLUILoft", VolumeLoft, FullKind},
    {"VEKQelVolumeSweepHdr", "LibSweepCommands", "VEKKFLUISweep", VolumeSweep, FullKind},
    {"VEKTorvaneVarSweep", "LibVariationalSweepCommands", "VEKKFLUISweepVar", Info, FullKind},
    {"VEKTorvaneAssemble", "LibAssembleCommands", "VEKKFLUIAssemble", Info, EveryKind},
    {"VEKTorvaneExtrapol", "LibExtrapolCommands", "VEKKFLUIExtrapol", Info, EveryKind},
    {"VEKTorvaneInverse", "LibInverseCommands", "VEKGuiInverse", Info, EveryKind},
    {"VEKQelSurfaceSimplificationHdr", "LibSharedShapeUI", "VEKKFLUISurfaceSimplificationCmd", Info, EveryKind},
    {"VEKTorvaneHealing", "LibHealingCommands", "VEKKFLUIHealing", Info, EveryKind},
    {"VEKTorvaneSplit", "LibSplitCommands", "VEKKFLUISplit", Info, EveryKind},
    {"VEKTorvaneTrim", "LibTrimCommands", "VEKKFLUITrim", Info, EveryKind},
    {"VEKTorvaneDisconnect", "LibDisconnectCommands", "VEKGuiDisconnect", Info, EveryKind},
    {"VEKTorvaneExtractSolide", "LibExtractSolideCommands", "VEKGuiExtractSolide", Info, EveryKind},
    {"VEKTorvaneNear", "LibNearestCommands", "VEKKFLUINear", Info, EveryKind},
    {"VEKTorvaneLaw", "LibLawCommands", "VEKKFLUILaw", Info, FullKind},
    {"VEKTorvaneExtractSMultiC", "LibExtractMultiContourCommands", "VEKGuiExtractMulti", Info, FullKind},
    {"VEKQelMidSurfaceHdr", "LibMidSurfaceCommands", "VEKGuiMidSurfaceCmd", Info, FullKind},
    {"VEKQelTweakFaceHdr", "LibTweakFaceCommands", "VEKGuiTweakFaceCmd", Info, NoKind, HasTweakFace},
    {"VEKTesselateCmdHdr", "LibTesselateCommands", "VEKTesselateCmd", Info, NoKind, WasSet<Tessellation>},
    {"VEKTorvaneFillet", "LibFilletCommands", "VEKKFLUIFillet", Info, EveryKind},
    {"VEKTorvaneFilletEdge", "LibPartFeatureUI", "VEKPrtCreateFilletCommand", "SHAPE", EveryKind},
    {"VEKTorvaneFilletVar", "LibPartFeatureUI", "VEKPrtCreateVarFilletCommand", "SHAPE", EveryKind, HasVariableFillets},
    {"VEKTorvaneFilletFace", "LibPartFeatureUI", "VEKPrtCreateFaceFilletCommand", "SHAPE", EveryKind},
    {"VEKTorvaneFilletChordal", "LibPartFeatureUI", "VEKPrtCreateVarFilletCommand", "SHAPECHORDAL", FullKind,
     HasVariableFillets},
    {"VEKTorvaneTriFillet", "LibPartFeatureUI", "VEKPrtCreateTriFilletCommand", "SHAPE", FullKind},
    {"VEKTorvaneStylingFillet", "LibTopoFilletCommands", "VEKWydCmdTopoFillet", None, FullKind},
    {"VEKTorvaneMultiple", "LibUtilityCommands", "VEKKFLUIMultiple", None, EveryKind},
    {"VEKTorvaneMultiplePoint", "LibUtilityCommands", "VEKKFLUIMultiplePoint", None, EveryKind},
    {"VEKQelMultiplePlaneHdr", "LibUtilityCommands", "VEKKFLUIMultiplePlane", None, EveryKind},
    {"VEKTorvaneDuplicateBody", "LibUserFeatureCommands", "VEKUdfFeatureInstanciateSelect", None, NoKind},
    {"VEKQelThicknessHdr", "LibThicknessCommands", "VEKKFLUIThickness", None, FullKind},
    {"VEKTorvaneSetCurrentMask", "LibMaskCommands", "VEKGuiMaskSetCurrent", "Current", EveryKind},
    {"VEKTorvaneSetNotCurrentMask", "LibMaskCommands", "VEKGuiMaskSetCurrent", "NotCurrent", EveryKind},
    {"VEKTorvaneIsolateMask", "LibMaskCommands", "VEKGuiMaskSetCurrent", "Isolate", EveryKind},
    {"VEKTorvaneSetCurrentWS", "LibOnSupportCommands", "VEKGuiWorkingSupportSetCurrent", "Current", EveryKind},
    {"VEKTorvaneSetNotCurrentWS", "LibOnSupportCommands", "VEKGuiWorkingSupportSetCurrent", "NotCurrent", EveryKind},
    {"VEKTorvaneGetFeaturesOnWS", "LibOnSupportCommands", "VEKGuiWorkingSupportGetFeatures", None, EveryKind},
    {"VEKTorvaneToolPathHdr", "LibToolPathCommands", "VEKKFLUIToolPathCmd", Info, NoKind, WasSet<ToolPath>},
    {"VEKTorvaneBeadHdr", "LibBeadCommands", "VEKKFLUIBeadCmd", Info, NoKind, WasSet<Bead>},
    {"VEKTorvaneInheritGPFromInputHdr", "Quorlith", "VEKSurfacicUIGPFromInputCmd", Info, NoKind,
     WasSet<InheritedProperties>},
    {"VEKTorvaneResetGPFromInputHdr", "Quorlith", "VEKSurfacicUIGPFromInputCmd", Info, NoKind,
     WasSet<InheritedProperties>},
};

// The second column must match an id in CommandTable exactly; both are plain strings, so the
// compiler does not notice a misspelt or renamed one. For example, VEKHybridPartCircle points to
// VEKTorvaneCircle, whose row supplies LibCircleCommands, VEKKFLUICircle and Info. The kinds are
// not inherited: that command has EveryKind, but its hybrid-part header has FullKind. There is no
// column for a switch either, so the one for VEKZubFilletVarHdr is found only in the row of
// VEKTorvaneFilletVar.
constexpr HybridPartCommand HybridPartTable[] = {
    {"VEKHybridPartPoint", "VEKTorvanePoint", EveryKind},
    {"VEKHybridPartLine", "VEKTorvaneLine", EveryKind},
    {"VEKZubAxisLineHdr", "VEKQelAxisLineHdr", EveryKind},
    {"VEKHybridPartPlane", "VEKTorvanePlane", EveryKind},
    {"VEKHybridPartCurve", "VEKTorvaneCurve", EveryKind},
    {"VEKHybridPartCircle", "VEKTorvaneCircle", FullKind},
    {"VEKHybridPartHelix", "VEKTorvaneHelix", FullKind},
    {"VEKHybridPartBoundary", "VEKTorvaneBoundary", FullKind},
    {"VEKHybridPartCorner", "VEKTorvaneCorner", FullKind},
    {"VEKHybridPartConnect", "VEKTorvaneConnect", FullKind},
    {"VEKHybridPartIntersect", "VEKTorvaneIntersect", FullKind},
    {"VEKHybridPartProject", "VEKTorvaneProject", FullKind},
    {"VEKZubLineCornerHdr", "VEKQelLineCornerHdr", FullKind},
    {"VEKHybridPartExtrude", "VEKTorvaneExtrude", FullKind},
    {"VEKZubCylinderHdr", "VEKQelCylinderHdr", FullKind},
    {"VEKHybridPartRevol", "VEKTorvaneRevol", FullKind},
    {"VEKZubSphereHdr", "VEKQelSphereHdr", FullKind},
    {"VEKHybridPartSweep", "VEKTorvaneSweep", FullKind},
    {"VEKHybridPartLoft", "VEKTorvaneLoft", FullKind},
    {"VEKHybridPartBlend", "VEKTorvaneBlend", FullKind},
    {"VEKHybridPartOffset", "VEKTorvaneOffset", FullKind},
    {"VEKHybridPartExtractSolide", "VEKTorvaneExtractSolide", FullKind},
    {"VEKHybridPartFill", "VEKTorvaneFill", FullKind},
    {"VEKHybridPartAssemble", "VEKTorvaneAssemble", FullKind},
    {"VEKHybridPartHealing", "VEKTorvaneHealing", FullKind},
    {"VEKHybridPartSplit", "VEKTorvaneSplit", FullKind},
    {"VEKHybridPartTrim", "VEKTorvaneTrim", FullKind},
    {"VEKHybridPartExtrapol", "VEKTorvaneExtrapol", FullKind},
    {"VEKZubFilletHdr", "VEKTorvaneFillet", FullKind},
    {"VEKZubFilletEdgeHdr", "VEKTorvaneFilletEdge", FullKind},
    {"VEKZubFilletVarHdr", "VEKTorvaneFilletVar", FullKind},
    {"VEKZubFilletFaceHdr", "VEKTorvaneFilletFace", FullKind},
    {"VEKZubTriFilletHdr", "VEKTorvaneTriFillet", FullKind},
    {"VEKZubInverseHdr", "VEKTorvaneInverse", FullKind},
    {"VEKHybridPartNear", "VEKTorvaneNear", FullKind},
    {"VEKHybridPartMultiple", "VEKTorvaneMultiple", FullKind},
    {"VEKHybridPartMultiplePoint", "VEKTorvaneMultiplePoint", FullKind},
    {"VEKZubMultiplePlaneHdr", "VEKQelMultiplePlaneHdr", FullKind},
    {"VEKHybridPartDevelopHdr", "VEKQelDevelopHdr", FullKind},
    {"VEKHybridPartUnfoldHdr", "VEKQelUnfoldHdr", FullKind},
    {"VEKHybridPartTransferHdr", "VEKQelTransferHdr", FullKind},
};

} // namespace

// The span views a constant with static storage, so it stays valid for the whole run and its
// length follows the table when rows are added. Load name and class do not identify a row:
// VEKKFLUIExtrude occurs with Info, SecondVariant and VolumeExtrude, and the argument tells these
// apart. The type of that argument selects the variant's alternative, so a quoted text such as
// "Current" is held as a const char*, distinct from both enumerations.
std::span<const Command> Commands()
{
    return CommandTable;
}

// The rows give only ids, so a user of this span needs Commands as well to learn what to load.
// Like that span, it owns nothing and does not expire.
std::span<const HybridPartCommand> HybridPartCommands()
{
    return HybridPartTable;
}

} // namespace StackableCommands
