/*
 * Spreads labels that share a point over eight formats: Add puts the label last in the list, where
 * PlaceAmongNeighbours expects it, and the format least used at that point is chosen.
 */
#include "VEKGuiTextSymbolManager.h"

#include <array>

namespace {

constexpr int FormatCount = 8;
// The square of 0.001 in model units.
constexpr double SamePointSquareDistance = 1e-6;

VEKMathPoint LocationOf(const VEKGuiTextSymbol& label)
{
    VEKMathPoint point;
    label.GetLocationPoint(point);
    return point;
}

VEKMathDirection DirectionOf(const VEKGuiTextSymbol& label)
{
    VEKMathDirection direction;
    label.GetDirection(direction);
    return direction;
}

bool PointsBackwards(int format)
{
    return format % 2 == 0;
}

} // namespace

void VEKGuiTextSymbolManager::Add(VEKGuiTextSymbol& label)
{
    Remove(label);
    _labels.Append(&label);
    PlaceAmongNeighbours();
}

void VEKGuiTextSymbolManager::PlaceAmongNeighbours()
{
    VEKGuiTextSymbol& label = *_labels.Last();
    const VEKMathPoint point = LocationOf(label);
    VEKMathVector forwards = DirectionOf(label);
    std::array<int, FormatCount> uses{};
    for (const VEKGuiTextSymbol* other : _labels) {
        if (other == &label || !(point.SquareDistanceTo(LocationOf(*other)) < SamePointSquareDistance))
            continue;
        const int format = other->GetFormatOfText();
        if (format >= 1 && format <= FormatCount)
            ++uses[format - 1];
        // A neighbour that points backwards is turned round, so this is a forward direction
        // whatever its format. The last neighbour in the list decides.
        forwards = PointsBackwards(format) ? -DirectionOf(*other) : DirectionOf(*other);
    }

    // The first minimum wins: with formats 1 and 2 used once each the label gets 3, and when all
    // eight are used equally it gets 1.
    const int leastUsed = static_cast<int>(std::ranges::min_element(uses) - uses.begin()) + 1;
    label.SetFormatOfText(leastUsed);
    if (PointsBackwards(leastUsed))
        label.SetDirection(-forwards);
}
