#pragma once

// For the platform's own source files.

#include <model/VEKITvrParm.h>
#include <model/VEKITvrType.h>
#include <model/VEKTvrManipulator.h>

/// The one kind of knowledge parameter: a number that its type shows and parses or, without a type, a text.
class VEK_API VEKTvrParameter : public VEKITvrParm
{
    VEK_CLASS(VEKTvrParameter, VEKITvrParm);

    static constexpr const char* ChangeEvent = "ParameterChanged";

    VEKTvrParameter(VEKUnicodeString name, VEKITvrType_var type, double value);

    VEKUnicodeString GetTitle() const override { return _name; }
    VEKITvrType_var GetType() const override { return _type; }
    VEKUnicodeString Show() const override { return _type ? _type->Show(_value) : _text; }
    HRESULT ValuateFromText(const VEKUnicodeString& text) override;
    int GetIntegerValue() const override;
    VEKTvrManipulator* GetManipulator() const override { return _manipulator.Get(); }
    void SetManipulator(VEKRef<VEKTvrManipulator> manipulator) override { _manipulator = std::move(manipulator); }
    void SetUserAccess(bool access) override { _userAccess = access; }
    VEKTvr::Boolean IsReadOnly() const override { return _userAccess ? VEKTvr::False : VEKTvr::True; }
    VEKITvrRelation_var GetRelation() const override;
    void SetValuator(const VEKIParmValuator_var& valuator, bool active) override;

    double GetStoredValue() const { return _value; }
    void SetStoredValue(double value);

    /// A removed parameter keeps its value for those who still hold it, but no longer changes.
    void Remove();

private:
    void TellChange();

    VEKUnicodeString _name;
    VEKITvrType_var _type;
    double _value;
    VEKUnicodeString _text;
    VEKRef<VEKTvrManipulator> _manipulator;
    VEKIParmValuator_var _valuator;
    bool _userAccess = true;
    bool _removed = false;
};
