#pragma once

#include <foundation/VEKError.h>
#include <topology/VEKBody.h>

enum VEKDiagnosisSeverity : int
{
    VEKSeverityError = 1,
    VEKSeverityWarning = 2,
    VEKSeverityInformation = 4,
};

/// What the modeler has to say about a computation, and where. It is counted, and reads like any other error.
class VEK_API VEKYRTDiagnosis final : public VEKBaseUnknown, public VEKError
{
    VEK_CLASS(VEKYRTDiagnosis, VEKBaseUnknown);

    explicit VEKYRTDiagnosis(VEKUnicodeString diagnostic, VEKDiagnosisSeverity severity = VEKSeverityWarning,
                             VEKUnicodeString request = {})
        : VEKError(std::move(diagnostic), std::move(request)), // NOLINT(bugprone-throw-keyword-missing): a base
          _severity(severity)
    {}

    VEKDiagnosisSeverity GetSeverity() const { return _severity; }

    void AddFaultyBody(VEKRef<VEKBody> body) { _faulty.push_back(std::move(body)); }
    /// A body that is not at fault, but shows where the fault is.
    void AddContextBody(VEKRef<VEKBody> body) { _context.push_back(std::move(body)); }

    /// Appends the bodies, which stay the diagnosis's: the faulty ones, and on request those around them.
    void GetLocation(VEKListPtrVEKBody& oFaulty, VEKListPtrVEKBody& oContext, bool withContext = true) const
    {
        for (const VEKRef<VEKBody>& body : _faulty)
            oFaulty.Append(body.Get());
        if (withContext)
            for (const VEKRef<VEKBody>& body : _context)
                oContext.Append(body.Get());
    }

private:
    VEKDiagnosisSeverity _severity;
    std::vector<VEKRef<VEKBody>> _faulty;
    std::vector<VEKRef<VEKBody>> _context;
};

using VEKListPtrVEKYRTDiagnosis = VEKList<VEKYRTDiagnosis*>;
