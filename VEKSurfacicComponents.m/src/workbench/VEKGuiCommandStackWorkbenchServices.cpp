/*
 * Creates the command headers of the hybrid part and shape design workbenches from shared command
 * tables. The packaging in force picks one of two routes; both make the hybrid part headers first
 * and then walk the workbench commands, in table order or in the products order. At marked
 * commands the walk stops to let other services create their headers. ArgumentOf supplies what a
 * header hands to its command and keeps those objects alive in static maps.
 */
#include <quorlith/workbench/VEKGuiCommandStackWorkbenchServices.h>

#include <foundation/Environment.h>
#include <quorlith/commands/VEKKFLUIStateCmdInfo.h>
#include <quorlith/services/VEKSurfacicUIRecordServices.h>
#include <quorlith/workbench/VEKHybridPartCommandHeader.h>
#include <quorlith/workbench/VEKISurfacicWBTransformationServices.h>
#include <quorlith/workbench/VEKTorvaneCommandHeader.h>
#include <shape/VEKISurfacic2DModeServices.h>
#include <workbench/Packaging.h>
#include <workbench/StackableCommands.h>

#include <algorithm>
#include <map>
#include <tuple>

using namespace StackableCommands;

namespace {

constexpr const char* RecordLevelName = "SurfacicRecordLevel";
constexpr int OptionsPackagingRecordLevel = 22;

// The headers of other services come in front of these.
constexpr std::string_view AfterHybridPartTransformations = "VEKZubInverseHdr";
// Matched by id during the walk: if no command carried this id, the transformation headers would
// not be made there.
constexpr std::string_view AfterTransformations = "VEKTorvaneFillet";
constexpr std::string_view AfterFlatModes = "VEKTorvaneSetCurrentMask";

/// Where the order of the products packaging differs from the table's.
constexpr struct
{
    std::string_view id;
    std::string_view before;
} MovedInProducts[] = {
    {"VEKQelLineCornerHdr", "VEKQelIsoparamCrvHdr"},
    {"VEKTorvaneContour", "VEKQelIsoparamCrvHdr"},
    {"VEKQelMidSurfaceHdr", "VEKTorvaneAssemble"},
};

// Works on a copy, so the shared table keeps its order. Each rotation lifts one command to just
// before its target: Isoparam, A, LineCorner becomes LineCorner, Isoparam, A. The next move puts
// Contour between LineCorner and Isoparam, so the order of the moves counts. Both ids must exist
// and the moved command must stand after its target, or the range given to rotate is invalid.
std::vector<Command> CommandsInProductsOrder()
{
    std::vector<Command> commands(Commands().begin(), Commands().end());
    for (const auto& move : MovedInProducts) {
        const auto moved = std::ranges::find(commands, move.id, &Command::id);
        std::rotate(std::ranges::find(commands, move.before, &Command::id), moved, moved + 1);
    }
    return commands;
}

// EveryKind passes for any workbench, FullKind for any but the reduced one, and other values for
// none.
bool Includes(Kinds kinds, VEKGuiCommandStackWks kind)
{
    return kinds == EveryKind || (kinds == FullKind && kind != VEKGuiCommandStackReducedWks);
}

/// Each table function keeps arguments of its own.
enum Table
{
    HybridPartTable,
    OptionsTable,
    ProductsTable
};

void* ArgumentOf(Table table, std::string_view headerId, const Command& command, VEKKFLUIStateCmdInfo& info)
{
    // A command writes into its information object, so no two headers share a preset one. A text is shared by the
    // headers of one family of commands, which come from one library.
    static std::map<std::pair<Table, std::string_view>, VEKKFLUIStateCmdInfo> presets;
    // Map entries stay in place when others are added, so addresses given to headers remain good.
    // The keys are views, so the characters behind them must live as long as the maps.
    static std::map<std::tuple<Table, std::string_view, std::string_view>, VEKString> texts;

    if (const auto* featureId = std::get_if<FeatureId>(&command.argument)) {
        VEKKFLUIStateCmdInfo& preset = presets[{table, headerId}];
        preset.SetFeatureId(*featureId);
        return &preset;
    }
    if (const auto* text = std::get_if<const char*>(&command.argument))
        return &texts.try_emplace({table, command.loadName, *text}, *text).first->second;
    // Here the caller's own object goes to the header, so it must outlive its use by the command.
    return std::get<PlainArgument>(command.argument) == Info ? &info : nullptr;
}

template <class Header>
void CreateHeader(Table table, std::string_view id, const Command& command, VEKKFLUIStateCmdInfo& info)
{
    // A command without a switch function is always offered.
    if (!command.isSwitchedOn || command.isSwitchedOn())
        new Header(VEKString(id), command.loadName, command.className, ArgumentOf(table, id, command, info),
                   VEKFrmAvailable, VEKAvailableEverywhere);
}

void CreateTransformationHeaders(VEKKFLUIStateCmdInfo& info, int workbench)
{
    WithServices(&VEKCreateVEKISurfacicWBTransformationServices,
                 [&](auto& services) { return services.CreateTransformationHeaders(&info, workbench); });
}

void CreateFlatModeHeaders(VEKKFLUIStateCmdInfo& info)
{
    WithServices(&VEKCreateVEKISurfacic2DModeServices,
                 [&](auto& services) { return services.Create2DModeHeaders(&info); });
}

template <class Predicate>
void CreateWorkbenchHeaders(Table table, std::span<const Command> commands, VEKKFLUIStateCmdInfo& info,
                            Predicate isWanted)
{
    for (const Command& command : commands) {
        // Tested before the filter, so the other service's headers are made even when the marker
        // command itself is not wanted.
        if (command.id == AfterTransformations)
            CreateTransformationHeaders(info, VEKISurfacicWBTransformationServices::ShapeDesignWorkbench);
        if (command.id == AfterFlatModes)
            CreateFlatModeHeaders(info);
        if (isWanted(command))
            CreateHeader<VEKTorvaneCommandHeader>(table, command.id, command, info);
    }
}

} // namespace

void VEKGuiCommandStackWorkbenchServices::CreateStackingCommands()
{
    CreateStackingCommands(VEKKFLUIStateCmdInfo::GetLibraryDefault(), VEKGuiCommandStackFullWks);
}

// The kind counts only in the products packaging; the options packaging makes the full set
// whatever is asked.
void VEKGuiCommandStackWorkbenchServices::CreateStackingCommands(VEKKFLUIStateCmdInfo& info, VEKGuiCommandStackWks kind)
{
    if (IsProductsPackaging())
        CreateStackingCommandsPackagingProducts(info, kind);
    else
        CreateStackingCommandsPackagingOptions(info);
}

// Sets the current level for capture, then reads the level back for replay. A replay at level 21
// gives a non-zero result at once, since 21 is below 22; at 22, or outside a replay, the result
// rests on whether the environment lookup returns 0.
int VEKGuiCommandStackWorkbenchServices::IsPackagingProductsModeToFORCE()
{
    VEKBoolean capturing = VEKFalse;
    VEKSurfacicUIRecordServices::SetRecordLevel(RecordLevelName, OptionsPackagingRecordLevel, capturing);
    VEKBoolean replaying = VEKFalse;
    const int level =
        VEKSurfacicUIRecordServices::GetRecordLevel(RecordLevelName, OptionsPackagingRecordLevel, replaying);
    return (replaying && level < OptionsPackagingRecordLevel) || VEKGetEnvValue("WBQ_NO_LINEAXISTOOLBAR") == 0;
}

void VEKGuiCommandStackWorkbenchServices::CreateStackingCommandsHybridPart(VEKKFLUIStateCmdInfo& info,
                                                                           VEKGuiCommandStackWks kind)
{
    for (const HybridPartCommand& row : HybridPartCommands()) {
        if (!Includes(row.kinds, kind))
            continue;
        // Tested after the kind filter, so a kind that leaves out this row gets no transformation
        // headers from this loop.
        if (row.id == AfterHybridPartTransformations)
            CreateTransformationHeaders(info, VEKISurfacicWBTransformationServices::HybridPartWorkbench);
        // The row gives the header id and the command gives the rest. The result of find is
        // dereferenced at once, so each row must name a command that is in the table.
        CreateHeader<VEKHybridPartCommandHeader>(HybridPartTable, row.id,
                                                 *std::ranges::find(Commands(), row.command, &Command::id), info);
    }
}

void VEKGuiCommandStackWorkbenchServices::CreateStackingCommandsPackagingOptions(VEKKFLUIStateCmdInfo& info)
{
    CreateStackingCommandsHybridPart(info, VEKGuiCommandStackFullWks);
    CreateWorkbenchHeaders(OptionsTable, Commands(), info, [](const Command&) { return true; });
}

void VEKGuiCommandStackWorkbenchServices::CreateStackingCommandsPackagingProducts(VEKKFLUIStateCmdInfo& info,
                                                                                  VEKGuiCommandStackWks kind)
{
    CreateStackingCommandsHybridPart(info, kind);
    // The reordered vector is a temporary that lives until this call ends, which is long enough
    // for the span made from it.
    CreateWorkbenchHeaders(ProductsTable, CommandsInProductsOrder(), info,
                           [kind](const Command& command) { return Includes(command.kinds, kind); });
}
