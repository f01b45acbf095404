#include <model/VEKTvrParameter.h>

#include <foundation/Numbers.h>
#include <foundation/VEKDictionary.h>
#include <model/LifeCycleObject.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmEvents.h>
#include <model/VEKIParmTolerance.h>
#include <model/VEKITvrParamFrame.h>
#include <model/VEKITvrRelation.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKParmNotification.h>

VEKTvrParameter::VEKTvrParameter(VEKUnicodeString name, VEKITvrType_var type, double value)
    : _name(std::move(name)), _type(std::move(type)), _value(value),
      _manipulator(_type ? VEKMake<VEKTvrManipulator>() : nullptr)
{}

HRESULT VEKTvrParameter::ValuateFromText(const VEKUnicodeString& text)
{
    if (_removed)
        return E_FAIL;
    if (!_type) {
        if (std::exchange(_text, text) != text)
            TellChange();
        return S_OK;
    }
    const std::optional<double> value = _type->Parse(text);
    if (!value)
        return E_FAIL;
    SetStoredValue(*value);
    return S_OK;
}

int VEKTvrParameter::GetIntegerValue() const
{
    return VEKNearestInteger(_value);
}

VEKITvrRelation_var VEKTvrParameter::GetRelation() const
{
    return _valuator;
}

void VEKTvrParameter::SetValuator(const VEKIParmValuator_var& valuator, bool active)
{
    _valuator = active ? valuator : nullptr;
}

void VEKTvrParameter::SetStoredValue(double value)
{
    if (_type == VEKParmDictionary::IntegerType())
        value = VEKNearestInteger(value);
    if (!_removed && std::exchange(_value, value) != value)
        TellChange();
}

void VEKTvrParameter::Remove()
{
    _removed = true;
    _valuator = nullptr;
}

void VEKTvrParameter::TellChange()
{
    const VEKRef<VEKTvrParameter> alive = VEKShare(this); // A listener may let go of the parameter.
    const VEKRef<VEKParmNotification> notification = VEKMake<VEKParmNotification>(*this);
    GetCallbackManager().DispatchCallbacks(ChangeEvent, notification.Get());
}

namespace {

template <class Interface>
struct NumberExtension : VEKExtension<Interface, VEKTvrParameter>
{
    static bool Offers(VEKTvrParameter& parameter) { return static_cast<bool>(parameter.GetType()); }
};

class AsStored final : public NumberExtension<VEKIParmAsStored>
{
    double GetValue() const override { return Impl().GetStoredValue(); }
    void SetValue(double value) override { Impl().SetStoredValue(value); }
};

class Tolerance final : public NumberExtension<VEKIParmTolerance>
{
    bool HasTolerance() const override { return _bounds.has_value(); }
    void RemoveTolerance() override { _bounds.reset(); }
    void SetTolerance(double lower, double upper) override { _bounds.emplace(lower, upper); }
    void GetTolerance(double& oLower, double& oUpper) const override
    {
        oLower = _bounds ? _bounds->first : 0;
        oUpper = _bounds ? _bounds->second : 0;
    }

    std::optional<std::pair<double, double>> _bounds;
};

class Events final : public VEKExtension<VEKIParmEvents, VEKTvrParameter>
{
    VEKBaseUnknown* GetPublisher() const override { return &Impl(); }
    VEKCallbackEvent GetChangeEvent() const override { return VEKTvrParameter::ChangeEvent; }
};

class Editors final : public VEKExtension<VEKITvrParamFrame, VEKTvrParameter>
{
    VEKTvrParamFrame* CreateEditor(const VEKIParmPublisher_var& publisher, VEKDialog* parent, VEKTvrOptions options,
                                   const VEKString& name) override
    {
        return new VEKTvrParamFrame(Impl(), publisher.Get(), parent, options, name);
    }
};

class LifeCycle final : public VEKExtension<LifeCycleObject, VEKTvrParameter>
{
    void Remove() override { Impl().Remove(); }
};

} // namespace

VEK_EXTEND(AsStored, VEKTvrParameter::ClassName());
VEK_EXTEND(Tolerance, VEKTvrParameter::ClassName());
VEK_EXTEND(Events, VEKTvrParameter::ClassName());
VEK_EXTEND(Editors, VEKTvrParameter::ClassName());
VEK_EXTEND(LifeCycle, VEKTvrParameter::ClassName());
