// What commands tell the tree about the features they have worked on, and the colours that go with it.

#include <foundation/VEKDictionary.h>
#include <foundation/VEKEventSubscriber.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKSpecObject.h>
#include <shape/VEKIHykColorOnNodeServices.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIInputDescriptionPro.h>
#include <shape/VEKIVop3DShapeGPAndVisuBehaviors.h>
#include <shape/VEKIZEBNotifier.h>
#include <shape/VEKShapeTypes.h>

namespace {

constexpr const char* ColorMode = "ColorMode";

void Publish(const VEKISpecObject_var& feature, VEKCallbackEvent event, int depth = 0)
{
    if (!feature)
        return;
    feature->GetCallbackManager().DispatchCallbacks(event);
    if (depth > 0)
        for (const VEKISpecObject_var& child : VEKSpecObject::Of(feature)->GetChildren())
            Publish(child, event, depth - 1);
}

class Notifier : public VEKExtension<VEKIZEBNotifier, VEKSpecObject>
{
public:
    void NotifyStatus(int depth) override { Publish(&Impl(), StatusEvent, depth); }
    void NotifyVisibility(int depth) override { Publish(&Impl(), VisibilityEvent, depth); }
    void NotifyChild(const VEKISpecObject_var& child) override { Publish(child, ChildEvent); }

    void NotifyMainInput(const VEKISpecObject_var& former, const VEKISpecObject_var& present) override
    {
        Publish(former, MainInputEvent);
        if (present != former)
            Publish(present, MainInputEvent);
    }
};

class EditedFlag : public VEKExtension<VEKIInputDescriptionPro>
{
public:
    void SetEditedFlag(int edited) override { _edited = edited; }
    int GetEditedFlag() const override { return _edited; }

private:
    int _edited = 0;
};

class ColorBehavior : public VEKExtension<VEKIVop3DShapeGPAndVisuBehaviors, VEKSpecObject>
{
public:
    HRESULT GetColorMode(int& oMode) const override
    {
        oMode = Impl().Attributes().GetInteger(ColorMode);
        return S_OK;
    }

    HRESULT SetColorMode(int mode) override
    {
        Impl().AddAttribute(ColorMode, VEKAttrInteger);
        return Impl().Attributes().SetInteger(ColorMode, mode);
    }
};

class HykColorOnNodeServices final : public VEKIHykColorOnNodeServices
{
    VEK_CLASS(HykColorOnNodeServices, VEKIHykColorOnNodeServices);

    HRESULT InheritColors(const VEKISpecObject_var& feature, const VEKBoolean& redraw) override
    {
        const VEKIInputDescription_var description = feature;
        VEKBaseUnknown_var mainInput;
        if (!description || FAILED(description->GetMainInput(mainInput)) || !VEKSpecObject::Of(mainInput))
            return E_FAIL;
        for (const auto& [property, values] : VEKSpecObject::Of(mainInput)->GetVisProperties())
            if (property.first == VEKVPColor)
                VEKSpecObject::Of(feature)->EditVisProperties()[property] = values;
        if (redraw)
            VEKIRedrawEvent_var(feature)->Redraw();
        return S_OK;
    }
};

VEK_EXTEND(Notifier, VEKShapeType::MechanicalFeature);
VEK_EXTEND(EditedFlag, VEKShapeType::Geom);
VEK_EXTEND(ColorBehavior, VEKShapeType::Part);
VEK_REGISTER_COMPONENT(HykColorOnNodeServices);

} // namespace
