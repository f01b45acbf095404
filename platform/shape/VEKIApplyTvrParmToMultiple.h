/*
 * Sets out how a caller drives a command that copies a parameter to several features, and supplies
 * the tie that connects the interface to a class implementing it. The setters gather the data for
 * a run, and the execution works on what they gathered. The remaining methods deal with one
 * feature at a time.
 */
#pragma once

#include <foundation/VEKDictionary.h>
#include <foundation/VEKList.h>

VEK_DECLARE_HANDLE(VEKIApplyTvrParmToMultiple);

/// Offered by a command that can copy one knowledge parameter, its value or its formula, to several features.
/// The caller sets the source, the targets and the container, executes, and resets.
class VEK_API VEKIApplyTvrParmToMultiple : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKIApplyTvrParmToMultiple, VEKBaseUnknown);

    using Object = const VEKBaseUnknown_var&;

    // `Object` is a reference to the caller's handle, so an implementation that needs the feature
    // or the parameter after the call must keep a handle of its own.
    virtual HRESULT SetSourceFeature(Object feature, Object parameter) = 0;
    virtual HRESULT SetTargetFeatureList(const VEKListValVEKBaseUnknown_var& targets) = 0;
    virtual HRESULT SetTargetFeatureIndexList(const VEKRawCollint& indexes) = 0;
    virtual HRESULT SetFeatureContainer(Object container) = 0;
    virtual HRESULT GetParmOfTargetFeature(Object target, int index, VEKBaseUnknown_var& oParameter) = 0;
    virtual HRESULT GetDisplayNameOfFeature(Object feature, VEKUnicodeString& oName) = 0;
    // The new value comes as a plain number here, while ModifyRelationOfTargetFeature gets a
    // source object in its place.
    virtual HRESULT ModifyParmOfTargetFeature(Object target, int index, Object parameter, double value) = 0;
    virtual HRESULT ModifyRelationOfTargetFeature(Object target, int index, Object parameter, Object source) = 0;
    virtual HRESULT UpdatePanelForTargetFeature(Object target, int index) = 0;
    // Takes no arguments, so the source, the targets and the container must have been set before.
    virtual HRESULT ExecuteApplyToMultipleAlgorithm() = 0;
    virtual HRESULT ResetApplyToMultipleData() = 0;
};

// Passes each call unchanged to the method of the same name in `Class` and returns its HRESULT. A
// method added to the interface needs a forwarder here too, or the tie stays abstract. `Object` is
// declared again because a plain name is not looked up in a base that depends on a template
// parameter.
template <class Class>
class TIE_VEKIApplyTvrParmToMultiple final : public VEKTie<VEKIApplyTvrParmToMultiple, Class>
{
    using Object = VEKIApplyTvrParmToMultiple::Object;

    HRESULT SetSourceFeature(Object feature, Object parameter) override
    {
        // `this->` is needed for the same reason: Target comes from the dependent base, and
        // without it the name would not be found.
        return this->Target().SetSourceFeature(feature, parameter);
    }
    HRESULT SetTargetFeatureList(const VEKListValVEKBaseUnknown_var& targets) override
    {
        return this->Target().SetTargetFeatureList(targets);
    }
    HRESULT SetTargetFeatureIndexList(const VEKRawCollint& indexes) override
    {
        return this->Target().SetTargetFeatureIndexList(indexes);
    }
    HRESULT SetFeatureContainer(Object container) override { return this->Target().SetFeatureContainer(container); }
    HRESULT GetParmOfTargetFeature(Object target, int index, VEKBaseUnknown_var& oParameter) override
    {
        return this->Target().GetParmOfTargetFeature(target, index, oParameter);
    }
    HRESULT GetDisplayNameOfFeature(Object feature, VEKUnicodeString& oName) override
    {
        return this->Target().GetDisplayNameOfFeature(feature, oName);
    }
    HRESULT ModifyParmOfTargetFeature(Object target, int index, Object parameter, double value) override
    {
        return this->Target().ModifyParmOfTargetFeature(target, index, parameter, value);
    }
    HRESULT ModifyRelationOfTargetFeature(Object target, int index, Object parameter, Object source) override
    {
        return this->Target().ModifyRelationOfTargetFeature(target, index, parameter, source);
    }
    HRESULT UpdatePanelForTargetFeature(Object target, int index) override
    {
        return this->Target().UpdatePanelForTargetFeature(target, index);
    }
    HRESULT ExecuteApplyToMultipleAlgorithm() override { return this->Target().ExecuteApplyToMultipleAlgorithm(); }
    HRESULT ResetApplyToMultipleData() override { return this->Target().ResetApplyToMultipleData(); }
};
