/*
 * Describes the buttons of the flat display in a table indexed by mode number, so that a button's
 * strings are found without a search.
 */
#pragma once

#include <shape/VEKSurfacicCheckHeaderData.h>

/// One of the buttons of the flat display.
struct FlatModeButton
{
    const char* header;
    const char* starter;
    const char* className;
};

inline constexpr int FirstFlatMode = VEKSurfacicCheckHeaderData::NoBackground;
inline constexpr int LastFlatMode = VEKSurfacicCheckHeaderData::PickableVisibleBackground;
/// The lock is numbered after the modes.
inline constexpr int LockButton = LastFlatMode + 1;

// The rows must follow the numeric order of the modes, lock last, because ButtonOf finds a row by
// subtraction.
inline constexpr FlatModeButton FlatModeButtons[] = {
    {"No3dbackgroundHeader", "No3dbackground", "VEKSurfacic2DModeNV"},
    {"UnpickablelowlightbackgroundHeader", "Unpickablelowlightbackground", "VEKSurfacic2DModeLLNP"},
    {"UnpickablebackgroundHeader", "Unpickablebackground", "VEKSurfacic2DModeNP"},
    {"LowlightbackgroundHeader", "Lowlightbackground", "VEKSurfacic2DModeLL"},
    {"PickablevisiblebackgroundHeader", "Pickablevisiblebackground", "VEKSurfacic2DModeSV"},
    {"LockcurrentviewpointHeader", "Lockcurrentviewpoint", ""},
};

// The number must lie between FirstFlatMode, which gives row 0, and LockButton; no check is made.
constexpr const FlatModeButton& ButtonOf(int number)
{
    return FlatModeButtons[number - FirstFlatMode];
}
