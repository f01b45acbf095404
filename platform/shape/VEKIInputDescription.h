#pragma once

#include <foundation/VEKList.h>

/// What a feature does to its inputs. A wireframe or surface feature only creates, unless its type says otherwise.
class VEK_API VEKIInputDescription : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIInputDescription, VEKBaseUnknown);

    /// The kinds of feature.
    static constexpr int Creation = 0;
    static constexpr int Modification = 1;
    static constexpr int ModificationInPlace = 2;

    virtual HRESULT GetFeatureType(int& oKind) = 0;
    virtual HRESULT GetListOfModifiedFeatures(VEKListValVEKBaseUnknown_var& oInputs) = 0;
    /// Fails when there is none.
    virtual HRESULT GetMainInput(VEKBaseUnknown_var& oInput) = 0;
};

using VEKIInputDescription_var = VEKVar<VEKIInputDescription>;
