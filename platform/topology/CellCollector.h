#pragma once

#include <topology/VEKCell.h>

#include <unordered_set>

/// Gathers the cells of one dimension below other cells, each once, in the order they are met.
class CellCollector
{
public:
    explicit CellCollector(int dimension) : _dimension(dimension) {}

    void Visit(const VEKCell& cell)
    {
        if (cell.GetDimension() < _dimension || !_seen.insert(&cell).second)
            return;
        if (cell.GetDimension() == _dimension)
            _cells.Append(const_cast<VEKCell*>(&cell));
        else
            for (const VEKOrientedCell& below : cell.GetBoundary())
                Visit(*below.cell);
    }

    VEKListPtrVEKCell Take() { return std::move(_cells); }

private:
    int _dimension;
    std::unordered_set<const VEKCell*> _seen;
    VEKListPtrVEKCell _cells;
};
