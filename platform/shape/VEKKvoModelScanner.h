#pragma once

#include <model/VEKISpecObject.h>

/// Walks the history that a feature is a step of.
class VEK_API VEKKvoModelScanner
{
public:
    explicit VEKKvoModelScanner(VEKISpecObject_var feature) : _feature(std::move(feature)) {}

    /// The members of the feature's tool, in order. Fails for a feature that is in no tool.
    HRESULT GetList(VEKListValVEKISpecObject_var& oFeatures) const;

private:
    VEKISpecObject_var _feature;
};
