#pragma once

#include <foundation/Handles.h>

/// Stands for the versions of the modeler's algorithms that an operation is to use. This modeler has one of each.
class VEK_API VEKSoftwareConfiguration final : public VEKBaseUnknown
{
    VEK_CLASS(VEKSoftwareConfiguration, VEKBaseUnknown);
};

/// What every topological operation is given. It holds its configuration.
class VEKTopData
{
public:
    explicit VEKTopData(VEKRef<VEKSoftwareConfiguration> configuration = VEKMake<VEKSoftwareConfiguration>())
        : _configuration(std::move(configuration))
    {}

    VEKSoftwareConfiguration* GetSoftwareConfiguration() const { return _configuration.Get(); }

private:
    VEKRef<VEKSoftwareConfiguration> _configuration;
};
