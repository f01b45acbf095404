#pragma once

#include <model/VEKISpecObject.h>

/// How a cell is featurized. The modes combine. Polyhedral cells come out the same in all of them.
inline constexpr unsigned long KvoPermanentBody = 0x1;
inline constexpr unsigned long KvoRelimitedFeaturization = 0x2;
inline constexpr unsigned long KvoSelectingFeatureSupport = 0x4;
inline constexpr unsigned long KvoInitialFeatureSupport = 0x8;
inline constexpr unsigned long KvoMonoFond = 0x10;
inline constexpr unsigned long KvoFunctionalFeaturization = 0x20;
inline constexpr unsigned long KvoFeaturizeIntersection = 0x40;
inline constexpr unsigned long KvoFeaturizeC1Intersection = 0x80;

/// Turns a picked cell into a feature that others can point to.
class VEK_API VEKIFeaturize : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIFeaturize, VEKBaseUnknown);

    /// A new B-rep feature at each call, kept out of sight in its support's part until somebody removes it. Empty
    /// when the support has been removed or no longer has the cell.
    virtual VEKISpecObject_var Featurize(unsigned long modes) = 0;
};

using VEKIFeaturize_var = VEKVar<VEKIFeaturize>;
