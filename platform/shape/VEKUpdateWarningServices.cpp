#include <shape/VEKUpdateWarningServices.h>

#include <shape/VEKIKFLWarningDiagnosisMng.h>
#include <shape/VEKIPrtContainer.h>
#include <topology/VEKYRTDiagnosis.h>

void VEKUpdateWarningServices::AddWarning(const VEKISpecObject_var& feature, VEKRef<VEKYRTDiagnosis> diagnosis)
{
    const VEKIPrtContainer_var container = feature ? feature->GetFeatContainer() : nullptr;
    if (const VEKIKFLWarningDiagnosisMng_var manager = container ? container->GetPart() : nullptr)
        manager->AddDiagnosis(feature, std::move(diagnosis));
}

VEKUnicodeString VEKUpdateWarningServices::GetDiagnosisText(const VEKYRTDiagnosis& diagnosis, TextForm form)
{
    if (form == DiagnosticOnly || diagnosis.GetNLSRequest().IsEmpty())
        return diagnosis.GetNLSDiagnostic();
    return diagnosis.GetNLSRequest() + "\n" + diagnosis.GetNLSDiagnostic();
}
