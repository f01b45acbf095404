#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIDimProvider);
VEK_DECLARE_HANDLE(VEKIDimVisualization);

/// Marks a container that draws the dimensions of its features, as a part's does.
class VEK_API VEKIDimProvider : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIDimProvider, VEKBaseUnknown);
};

/// The dimension display of a geometric feature. It shows nothing until it has a provider, which it does not keep
/// alive.
class VEK_API VEKIDimVisualization : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIDimVisualization, VEKBaseUnknown);

    virtual void SetProvider(const VEKIDimProvider_var& provider) = 0;
    virtual VEKIDimProvider_var GetProvider() const = 0;
};
