#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIVopPartInfrastructurePreferencesAtt);

/// The user's ways of working on parts, answered by the component `Controller`. All are 0 by default, and live in the
/// repository "Part".
class VEK_API VEKIVopPartInfrastructurePreferencesAtt : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIVopPartInfrastructurePreferencesAtt, VEKBaseUnknown);

    static constexpr const char* Controller = "VEKDuxPartInfrastructurePreferencesCtrl";

    /// Whether new features become datums.
    virtual HRESULT GetDatumMode(int& oMode) const = 0;
    virtual HRESULT SetDatumMode(int mode) = 0;

    /// Whether a result takes the place of its main input.
    virtual HRESULT GetReplaceMode(int& oMode) const = 0;
    virtual HRESULT SetReplaceMode(int mode) = 0;

    /// A command sets these to 1 once it has acted on the mode; choosing the mode again clears them. A toolbar reads
    /// them from the repository to release a button that was pressed for one feature only.
    virtual HRESULT SetDatumModeUsed(int used) = 0;
    virtual HRESULT SetReplaceModeUsed(int used) = 0;
};
