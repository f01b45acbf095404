#pragma once

#include <math/VEKMathPoint.h>
#include <topology/VEKGeometry.h>

inline constexpr int VEKCldScanType = 0xD200003;

/// A run of measured points.
struct VEKCldCell
{
    VEKList<VEKMathPoint> points;
    int typeCode = VEKCldScanType;
};

/// A cloud of points. It has no topology, and is no VEKBody.
class VEK_API VEKCldBody final : public VEKGeometry
{
    VEK_CLASS(VEKCldBody, VEKGeometry);

    explicit VEKCldBody(std::vector<VEKCldCell> cells) : _cells(std::move(cells)) {}

    VEKList<const VEKCldCell*> GetCells(int typeCode) const
    {
        VEKList<const VEKCldCell*> found;
        for (const VEKCldCell& cell : _cells)
            if (cell.typeCode == typeCode)
                found.Append(&cell);
        return found;
    }

private:
    std::vector<VEKCldCell> _cells;
};

VEK_DECLARE_HANDLE(VEKCldBody);
