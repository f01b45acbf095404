#pragma once

#include <foundation/Export.h>

/// The calls of the modeler that can be made to fail.
enum class VEKModelerCall
{
    Any,
    CellListing,     ///< GetAllCells of a body, a domain or a cell.
    CenterOfGravity, ///< Of a domain.
    BodyOfFeature,   ///< Every VEKPyvUtilitiesBody operation that starts from a feature.
    CloudOfFeature,  ///< VEKPyvUtilitiesServices::GetFirstCldBody.
};

/// Polyhedra never make the modeler fail, as real geometry does. This makes it raise its error on demand.
class VEK_API VEKModelerFaults
{
public:
    /// The call raises once, after `skipped` such calls have gone through.
    static void Raise(VEKModelerCall call, int skipped = 0);

    /// The same, counting only calls made inside VEKFlushErrors: the error is always one that its caller expects.
    static void RaiseWhereCaught(VEKModelerCall call = VEKModelerCall::Any, int skipped = 0);

    /// Whether the error is still to come.
    static bool IsPending();
    static void Clear();

    /// For the modeler: called on entering one of the calls.
    static void Pass(VEKModelerCall call);
};
