#pragma once

#include <topology/VEKDomain.h>

#include <unordered_map>

class VEKGeoFactory;

enum VEKBodyType : int
{
    VEKExactBody = 1,
    VEKPolyhedralBody = 2, ///< A mesh: its facets are the design itself, not an image of it.
};

/// The geometry of a feature: a list of domains, which it may share with other bodies.
class VEK_API VEKBody final : public VEKGeometry
{
    VEK_CLASS(VEKBody, VEKGeometry);

    /// An empty body that belongs to its maker. VEKBodyBuilder makes filled ones, VEKGeoFactory ones that it keeps.
    explicit VEKBody(VEKBodyType type = VEKExactBody, VEKGeoFactory* factory = nullptr);
    ~VEKBody() override;

    VEKBodyType GetType() const { return _type; }

    /// The factory in which the body lives, if any.
    VEKGeoFactory* GetFactory() const { return _factory; }
    void SetFactory(VEKGeoFactory* factory);

    /// An infinite body is a finite sample of a line or a plane that has no end.
    bool IsInfinite() const { return _isInfinite; }
    void SetInfinite(bool isInfinite) { _isInfinite = isInfinite; }

    /// Raises the platform's error once the body is completed.
    void AddDomain(VEKDomain* domain);
    void Completed() { _isCompleted = true; }

    int GetNbDomains() const { return static_cast<int>(_domains.size()); }
    /// Counts from 1; null out of range.
    VEKDomain* GetDomain(int position) const;
    const std::vector<VEKRef<VEKDomain>>& GetDomains() const { return _domains; }

    /// The highest dimension of a domain; -1 for an empty body.
    int GetHighestDimension() const { return _highestDimension; }
    /// One domain of one cell, as the body of a point, a line or a plane.
    bool IsOneCell() const { return _isOneCell; }

    /// The cells of a dimension, each once, in the order of the domains.
    VEKListPtrVEKCell GetAllCells(int dimension) const;

    /// The same geometry on cells of its own.
    VEKRef<VEKBody> Duplicate(VEKGeoFactory* factory) const;

    /// For VEKCell::GetNeighbours.
    const std::vector<VEKOrientedCell>* FindNeighbours(const VEKCell& cell) const;

private:
    void RecordNeighbours(const VEKRef<VEKCell>& cell) const;

    // What a test of the body's shape reads stands first, beside the object's header.
    int _highestDimension = -1; // Kept as domains come, so that asking for it does not visit them.
    bool _isInfinite = false;
    bool _isCompleted = false;
    bool _isOneCell = false;     // Likewise; a domain's cells never change.
    VEKDomain* _first = nullptr; // Held by _domains. Most bodies have one domain, read without visiting the list.
    std::vector<VEKRef<VEKDomain>> _domains;
    VEKBodyType _type;
    VEKWeak<VEKGeoFactory> _factory;
    mutable std::unordered_map<const VEKCell*, std::vector<VEKOrientedCell>> _neighbours; // Made on first use.
};

using VEKListPtrVEKBody = VEKList<VEKBody*>;
