/*
 * Stores a direction, given by an element or by three components that may be relative to an axis
 * system. The attributes hold the state, and three parameters, made on the first request, mirror
 * the components. Changes run both ways: the setters write the attributes and then refresh the
 * parameters, while a parameter's change event writes its value back to its attribute. Separately,
 * ConvertCoordinates applies an axis's transformation, or its inverse, to coordinates.
 */
#include <shape/VEKIKFLDirection.h>

#include <foundation/VEKEventSubscriber.h>
#include <math/VEKMathTransformation.h>
#include <model/VEKIParmAsStored.h>
#include <model/VEKIParmEvents.h>
#include <model/VEKITvrParm.h>
#include <model/VEKITvrParmFactory.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKSpecObject.h>
#include <model/VEKTvrParmServices.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKLine.h>
#include <topology/VEKPlane.h>

#include <array>

namespace {

constexpr const char* elementKey = "Element";
constexpr const char* axisSystemKey = "AxisSystem";
// The index ties things together: 0, 1 and 2 select the attribute, the parameter and the x, y or z
// component alike, so the order must not change.
constexpr std::array componentKeys = {"X", "Y", "Z"};

VEK_DECLARE_START_UP({.type = VEKIKFLDirection::Type,
                      .parent = VEKShapeType::MechanicalFeature,
                      .baseName = "Direction",
                      .attributes = {{elementKey, VEKAttrSpecObject},
                                     {axisSystemKey, VEKAttrSpecObject},
                                     {componentKeys[0], VEKAttrDouble},
                                     {componentKeys[1], VEKAttrDouble},
                                     {componentKeys[2], VEKAttrDouble}}});

/// Each parameter is mirrored in an attribute, so that a roll-back takes the components back with everything else.
class Direction : public VEKExtension<VEKIKFLDirection, VEKSpecObject>
{
public:
    // The kind is not stored: it follows from whether the element attribute is filled.
    int GetKind() const override { return Element() ? ByElement : ByComponents; }
    void GetElement(VEKISpecObject_var& oElement) const override { oElement = Element(); }
    void GetValues(double& oX, double& oY, double& oZ) const override { Write(Components(), oX, oY, oZ); }
    // Tests the squared length: (0, -2, 0) gives 4 and counts, (0, 0, 0) does not.
    VEKBoolean HasComponents() const override { return Components().Dot(Components()) != 0; }
    void GetVector(double& oX, double& oY, double& oZ) const override { Write(Vector(), oX, oY, oZ); }
    void GetAxisSystem(VEKISpecObject_var& oAxisSystem) const override { oAxisSystem = AxisSystem(); }
    void SetAxisSystem(const VEKISpecObject_var& axisSystem) override
    {
        Attributes().SetSpecObject(axisSystemKey, axisSystem);
    }

    void GetParameters(VEKITvrParm_var& oX, VEKITvrParm_var& oY, VEKITvrParm_var& oZ) override
    {
        // The first slot stands for all three, which are made together. Without a factory they
        // stay empty, and the next call tries again.
        if (!_parameters[0])
            MakeParameters();
        // A roll-back may have changed the attributes since the parameters were last set.
        ShowComponents();
        oX = _parameters[0];
        oY = _parameters[1];
        oZ = _parameters[2];
    }

    void SetElement(const VEKISpecObject_var& element) override
    {
        // The components must be cleared before the element is set, because storing a component
        // empties the element attribute.
        SetValues(0, 0, 0);
        Attributes().SetSpecObject(elementKey, element);
    }

    void SetValues(double x, double y, double z) override
    {
        StoreComponent(0, x);
        StoreComponent(1, y);
        StoreComponent(2, z);
        ShowComponents();
    }

private:
    VEKISpecAttrAccess& Attributes() const { return Impl().Attributes(); }
    VEKISpecObject_var Element() const { return Attributes().GetSpecObject(elementKey); }
    VEKISpecObject_var AxisSystem() const { return Attributes().GetSpecObject(axisSystemKey); }
    double Component(std::size_t i) const { return Attributes().GetDouble(componentKeys[i]); }
    VEKMathVector Components() const { return {Component(0), Component(1), Component(2)}; }

    static void Write(const VEKMathVector& vector, double& oX, double& oY, double& oZ)
    {
        oX = vector.x;
        oY = vector.y;
        oZ = vector.z;
    }

    VEKMathVector Vector() const
    {
        // A line is tried first, then a plane; any other element falls through to the components,
        // which SetElement has set to zero. The result is not normalized: without an element or
        // axis system, (0, 0, 2) comes back as it is.
        if (const VEKLine_var line = Element())
            return line->GetMathLine().GetDirection();
        if (const VEKPlane_var plane = Element())
            return plane->GetMathPlane().GetNormal();
        const VEKIKvo3DAxisSystem_var axisSystem = AxisSystem();
        return axisSystem ? VEKMathTransformation(axisSystem->GetMathAxis()) * Components() : Components();
    }

    void StoreComponent(std::size_t i, double value)
    {
        // A component and an element exclude each other. If the user sets Y to 5 while a line is
        // the element, the line is dropped and (0, 5, 0) remains.
        Attributes().SetSpecObject(elementKey, nullptr);
        Attributes().SetDouble(componentKeys[i], value);
    }

    void ShowComponents()
    {
        // Slots are empty until GetParameters is first called, and the setters may run before
        // that.
        for (std::size_t i = 0; i < _parameters.size(); ++i)
            if (_parameters[i])
                _parameters[i]->SetValue(Component(i));
    }

    void MakeParameters()
    {
        VEKTvrParmServices::ForceDictionaryInit();
        const VEKITvrParmFactory_var factory = VEKParmDictionary::GetVolatileFactory();
        for (std::size_t i = 0; factory && i < _parameters.size(); ++i) {
            _parameters[i] = factory->CreateReal(componentKeys[i], Component(i));
            const VEKIParmEvents_var events = _parameters[i];
            events->GetPublisher()->GetCallbackManager().AddCallback(
                this, events->GetChangeEvent(), [this, i](const VEKEvent&) {
                    // ShowComponents also sets parameters, and may trigger this event. The values
                    // are equal then, so nothing is stored; without the test, merely showing the
                    // zeros of a direction by element would drop its element.
                    if (_parameters[i]->GetValue() != Component(i))
                        StoreComponent(i, _parameters[i]->GetValue());
                });
        }
    }

    std::array<VEKIParmAsStored_var, 3> _parameters;
};

VEK_EXTEND(Direction, VEKIKFLDirection::Type);
VEK_EXTEND(VEKExtension<VEKIKFLUseDirection>, VEKIKFLDirection::Type);

} // namespace

void ConvertCoordinates(const VEKMathAxis& axis, int intoAxis, int /*options*/, const VEKMathPoint& coordinates,
                        VEKMathPoint& oResult)
{
    // The transformation built from an axis leads out of it, as in Vector, hence the inverse for a
    // nonzero `intoAxis`.
    const VEKMathTransformation outOfAxis(axis);
    oResult = VEKMathPoint((intoAxis != 0 ? outOfAxis.Inverse() : outOfAxis) * VEKMathVector(coordinates));
}
