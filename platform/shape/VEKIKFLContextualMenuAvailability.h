/*
 * Declares the questions that decide which entries a feature's contextual sub-menu offers, all of
 * one form: the status is returned and the answer goes into an output flag.
 */
#pragma once

#include <foundation/Handles.h>

VEK_DECLARE_HANDLE(VEKIKFLContextualMenuAvailability);

/// Lets a feature choose the entries of its contextual sub-menu. An entry needs a success and a true answer.
class VEK_API VEKIKFLContextualMenuAvailability : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIKFLContextualMenuAvailability, VEKBaseUnknown);

    // A failure rules the entry out whatever the flag holds, so returning E_FAIL is enough to
    // refuse; S_OK with a false flag refuses as well.
    virtual HRESULT IsEditFormulaAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsActivateAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsDefinitionAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsReorderAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsIsolateAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsChangeBodyAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsUpdateLinkAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsCheckerAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsAxisSystemCurrencyAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsInsertInNewBodyAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsEditParmAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsUpgradeAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsInsertBodyWithAddedVolumeAvailable(VEKBoolean& oAvailable) = 0;
    virtual HRESULT IsSectionAvailable(VEKBoolean& oAvailable) = 0;
    // As the questions are pure virtual, one added here must be answered by the implementing
    // classes before they can be instantiated.
    virtual HRESULT IsExternalLinkAvailable(VEKBoolean& oAvailable) = 0;
};
