#pragma once

#include <foundation/Handles.h>

/// How a part keeps the colours of its features.
class VEK_API VEKIVop3DShapeGPAndVisuBehaviors : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVop3DShapeGPAndVisuBehaviors, VEKBaseUnknown);

    /// The modes.
    static constexpr int ColorOnFeature = 0;
    static constexpr int ColorOnNode = 2; ///< A feature takes the colour of the input that it modifies.

    virtual HRESULT GetColorMode(int& oMode) const = 0;
    virtual HRESULT SetColorMode(int mode) = 0;
};

VEK_DECLARE_HANDLE(VEKIVop3DShapeGPAndVisuBehaviors);
