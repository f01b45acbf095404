#pragma once

#include <foundation/VEKList.h>

VEK_DECLARE_HANDLE(VEKIWydDynAnalysis);
VEK_DECLARE_HANDLE(VEKIWydDynAnalysisRootNode);

/// Marks an analysis that follows the part as it changes: a feature of the type `StartUp`.
class VEK_API VEKIWydDynAnalysis : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIWydDynAnalysis, VEKBaseUnknown);

    static constexpr const char* StartUp = "WydDynAnalysis";
};

/// The node of a part under which its dynamic analyses stand: a feature of the type `StartUp`.
class VEK_API VEKIWydDynAnalysisRootNode : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIWydDynAnalysisRootNode, VEKBaseUnknown);

    static constexpr const char* StartUp = "WydDynAnalysisRoot";

    virtual VEKList<VEKIWydDynAnalysis_var> GetAnalyses() const = 0;

    /// An analysis that cannot be computed stays out of date, and raises nothing.
    virtual void UpdateAnalysis(const VEKIWydDynAnalysis_var& analysis) = 0;
};
