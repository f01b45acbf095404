#pragma once

#include <model/VEKISpecObject.h>

class VEKYRTDiagnosis;

/// Both ends of an update's warnings: the feature that has one, and the panel that shows it.
class VEK_API VEKUpdateWarningServices
{
public:
    enum TextForm
    {
        DiagnosticOnly = 0,
        WithRequest = 1, ///< What was asked comes first, on a line of its own.
    };

    /// Hands the diagnosis to the warning manager of the feature's part, if it has one.
    static void AddWarning(const VEKISpecObject_var& feature, VEKRef<VEKYRTDiagnosis> diagnosis);

    static VEKUnicodeString GetDiagnosisText(const VEKYRTDiagnosis& diagnosis, TextForm form);
};
