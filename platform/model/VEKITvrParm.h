#pragma once

#include <foundation/Handles.h>
#include <foundation/VEKString.h>
#include <model/VEKTvr.h>

class VEKTvrManipulator;
VEK_DECLARE_HANDLE(VEKIParmValuator);
VEK_DECLARE_HANDLE(VEKITvrRelation);
VEK_DECLARE_HANDLE(VEKITvrType);

VEK_DECLARE_HANDLE(VEKITvrParm);

/// A knowledge parameter: a named, typed value that tells of its changes. VEKITvrParmFactory makes them; they also
/// answer VEKIParmAsStored, VEKIParmEvents, VEKIParmTolerance, VEKITvrParamFrame and LifeCycleObject.
class VEK_API VEKITvrParm : public VEKBaseUnknown
{
    VEK_INTERFACE(VEKITvrParm, VEKBaseUnknown);

    virtual VEKUnicodeString GetTitle() const = 0;
    /// Empty for a parameter that holds a text.
    virtual VEKITvrType_var GetType() const = 0;

    /// The value as a text, with its unit.
    virtual VEKUnicodeString Show() const = 0;
    /// Fails, and changes nothing, for a text that is no value of the type.
    virtual HRESULT ValuateFromText(const VEKUnicodeString& text) = 0;
    virtual int GetIntegerValue() const = 0;

    /// Borrowed. A number has one from the start. It binds the user's entries, not the program's.
    virtual VEKTvrManipulator* GetManipulator() const = 0;
    virtual void SetManipulator(VEKRef<VEKTvrManipulator> manipulator) = 0;

    /// A parameter without user access is read-only: its editors refuse every entry.
    virtual void SetUserAccess(bool access) = 0;
    virtual VEKTvr::Boolean IsReadOnly() const = 0;

    /// The relation that gives the parameter its value; empty when there is none or it is not active.
    virtual VEKITvrRelation_var GetRelation() const = 0;
    virtual void SetValuator(const VEKIParmValuator_var& valuator, bool active) = 0;
};
