#pragma once

#include <model/VEKISpecObject.h>

class VEKYRTDiagnosis;

VEK_DECLARE_HANDLE(VEKIKFLWarningDiagnosisMng);

/// Gathers what the updates of a part's features have to say short of failing. The part answers it.
class VEK_API VEKIKFLWarningDiagnosisMng : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLWarningDiagnosisMng, VEKBaseUnknown);

    /// Ignored unless the manager is collecting. It takes the place of what an earlier update said of that feature.
    virtual void AddDiagnosis(const VEKISpecObject_var& feature, VEKRef<VEKYRTDiagnosis> diagnosis) = 0;
    virtual std::vector<VEKRef<VEKYRTDiagnosis>> GetDiagnoses(const VEKISpecObject_var& feature) const = 0;

    /// For whoever has shown the diagnoses, or has no more use for them.
    virtual void ClearDiagnoses() = 0;

    /// Appends the features that have a diagnosis and are still in the part, and answers their number.
    virtual int GetFeaturesWithWarnings(VEKListValVEKISpecObject_var& oFeatures) const = 0;

    /// The manager collects only while a command is there to show the diagnoses.
    virtual void StartCollecting() = 0;
    virtual void StopCollecting() = 0;
};
