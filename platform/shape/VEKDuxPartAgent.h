#pragma once

#include <shape/VEKFeatureAgent.h>

/// A feature agent that can tell what its last pick added to the part.
class VEK_API VEKDuxPartAgent : public VEKFeatureAgent
{
    VEK_CLASS(VEKDuxPartAgent, VEKFeatureAgent);

    using VEKFeatureAgent::VEKFeatureAgent;

    /// How many features were made for the path that is being processed.
    int HowManyElementsCreated(const VEKPathElement* path) const { return path && path->FindElement(_created) ? 1 : 0; }

protected:
    VEKBaseUnknown_var Featurize(VEKPathElement& path, int valuating) override
    {
        const VEKBaseUnknown_var picked = path.GetLeaf();
        VEKBaseUnknown_var value = VEKFeatureAgent::Featurize(path, valuating);
        _created = value != picked ? value.GetImpl() : nullptr;
        return value;
    }

private:
    VEKWeak<VEKBaseUnknown> _created;
};

/// The base of the workbenches' agents, which filter picks in their PrecheckPath.
class VEK_API VEKDuxFilteringPartAgent : public VEKDuxPartAgent
{
    VEK_CLASS(VEKDuxFilteringPartAgent, VEKDuxPartAgent);

    using VEKDuxPartAgent::VEKDuxPartAgent;
};
