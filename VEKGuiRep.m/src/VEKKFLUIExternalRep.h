#pragma once

#include "ShownRep.h"

/// The entry that shows a representation which the caller has built.
class VEKKFLUIExternalRep final : public ShownRep
{
    VEK_DECLARE_CLASS(VEKKFLUIExternalRep);

    using ShownRep::ShownRep;

    /// Shares the representation.
    HRESULT Build(VEK3DRep& rep);
};
