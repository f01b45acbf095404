#pragma once

#include <span>
#include <string_view>
#include <variant>

/// The tables of the commands that can be stacked.
namespace StackableCommands {

/// The kinds of workbench that get a command in the products packaging. The options packaging has every command.
enum Kinds
{
    EveryKind,
    FullKind,
    NoKind
};

enum PlainArgument
{
    Info, ///< The information object that the tables are given.
    None
};

/// An information object of the header's own, which names a variant of the command's feature.
enum FeatureId
{
    SecondVariant = 2, ///< The cylinder of an extrusion, the rough offset, the unfolding in UV.
    VolumeExtrude = 3,
    VolumeRevolve = 4,
    VolumeLoft = 5,
    VolumeSweep = 6
};

struct Command
{
    std::string_view id;
    const char* loadName;
    const char* className;
    std::variant<PlainArgument, FeatureId, const char*> argument;
    Kinds kinds;
    bool (*isSwitchedOn)() = nullptr; ///< Null when no switch decides.
};

/// A second header, for the hybrid-part workbench, on one of the commands.
struct HybridPartCommand
{
    std::string_view id;
    std::string_view command;
    Kinds kinds;
};

/// In the order of the options packaging.
std::span<const Command> Commands();
std::span<const HybridPartCommand> HybridPartCommands();

} // namespace StackableCommands
