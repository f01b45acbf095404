#pragma once

#include <topology/VEKCell.h>

/// One connected piece of a body: cells of one dimension, with all that bounds them. It never changes.
class VEK_API VEKDomain : public VEKGeometry
{
    VEK_CLASS(VEKDomain, VEKGeometry);

    /// A wire, a shell, a lump or a lone vertex, by the dimension of the cells. Raises the platform's error without
    /// any.
    static VEKRef<VEKDomain> Create(std::vector<VEKRef<VEKCell>> cells);

    short GetDimension() const { return _dimension; }

    /// The cells of the domain's own dimension; those of a wire follow one another.
    const std::vector<VEKRef<VEKCell>>& GetCells() const { return _cells; }

    /// The cells of any dimension, each once.
    VEKListPtrVEKCell GetAllCells(int dimension) const;

    VEKMathPoint GetCenterOfGravity() const;

protected:
    explicit VEKDomain(std::vector<VEKRef<VEKCell>> cells)
        : _dimension(cells.empty() ? short{-1} : cells.front()->GetDimension()), _cells(std::move(cells))
    {}

private:
    short _dimension; // Kept here, so that asking for it does not visit a cell.
    std::vector<VEKRef<VEKCell>> _cells;
};

class VEK_API VEKWire final : public VEKDomain
{
    VEK_CLASS(VEKWire, VEKDomain);

    explicit VEKWire(std::vector<VEKRef<VEKCell>> edges) : VEKDomain(std::move(edges)) {}
};

class VEK_API VEKShell final : public VEKDomain
{
    VEK_CLASS(VEKShell, VEKDomain);

    explicit VEKShell(std::vector<VEKRef<VEKCell>> faces) : VEKDomain(std::move(faces)) {}
};

class VEK_API VEKLump final : public VEKDomain
{
    VEK_CLASS(VEKLump, VEKDomain);

    explicit VEKLump(std::vector<VEKRef<VEKCell>> volumes) : VEKDomain(std::move(volumes)) {}
};
