#pragma once

#include <cstdint>

// Visibility, sensitivity and check state.
inline constexpr unsigned long VEKDlgShow = 2;
inline constexpr unsigned long VEKDlgHide = 4;
inline constexpr unsigned long VEKDlgEnable = 8;
inline constexpr unsigned long VEKDlgDisable = 16;
inline constexpr unsigned long VEKDlgChecked = 0x40000;
inline constexpr unsigned long VEKDlgUnchecked = 0x80000;

constexpr unsigned long VEKDlgEnableIf(bool condition)
{
    return condition ? VEKDlgEnable : VEKDlgDisable;
}

constexpr unsigned long VEKDlgCheckedIf(bool condition)
{
    return condition ? VEKDlgChecked : VEKDlgUnchecked;
}

// The last argument of a setter: whether the widget reports the change as it would the user's.
inline constexpr int VEKDlgSilently = 0;
inline constexpr int VEKDlgNotifying = 1;

// How a line of a list is written. Lines count from 0.
inline constexpr unsigned long VEKDlgInsertLine = 0x40;
inline constexpr unsigned long VEKDlgOverwriteLine = 0x80;
inline constexpr int VEKDlgAtEnd = -1;
inline constexpr int VEKDlgNoLine = -1;

/// A style word. Its bits mean different things to different kinds of widget.
using VEKDlgStyle = std::uint64_t;

inline constexpr VEKDlgStyle VEKDlgPlain = 0;
inline constexpr VEKDlgStyle VEKDlgGridded = 0x1;
inline constexpr VEKDlgStyle VEKDlgFrameUntitled = 0x40000;
inline constexpr VEKDlgStyle VEKDlgFrameBorderless = 0x80000;
inline constexpr VEKDlgStyle VEKDlgFrameTight = 0x400000;
inline constexpr VEKDlgStyle VEKDlgLeftAligned = 0x100000;
inline constexpr VEKDlgStyle VEKDlgListManyLines = 0x40000;
inline constexpr VEKDlgStyle VEKDlgNumeric = 0x20000;
inline constexpr VEKDlgStyle VEKDlgEditorManyLines = 0x80000;
inline constexpr VEKDlgStyle VEKDlgEditorReadOnly = 0x4000000;
inline constexpr VEKDlgStyle VEKDlgMenuOnDemand = 0x20000;

/// Which edge of a widget follows a tabulation line of its container.
enum VEKDlgAttachment
{
    VEKDlgAttachStart = 1,
    VEKDlgAttachEnd = 3,
    VEKDlgAttachStretch = 4,
    VEKDlgAttachCentre = 5
};

// Justification flags of a grid cell.
inline constexpr unsigned VEKDlgCellLeft = 0x2;
inline constexpr unsigned VEKDlgCellRight = 0x4;
inline constexpr unsigned VEKDlgCellFill = 0x1E;
inline constexpr unsigned VEKDlgCellFillFixedHeight = 0x5E;
inline constexpr unsigned VEKDlgCellFillFixedSize = 0x7E;

/// The cell of a widget in the grid of its container.
struct VEKDlgGridConstraints
{
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    int rowSpan = 1;
    unsigned justification = 0;

    bool operator==(const VEKDlgGridConstraints&) const = default;
};
