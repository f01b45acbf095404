// The types of the features that have a result, and the interfaces that they answer.

#include <shape/CellGeometry.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKIGeometricalElement.h>
#include <shape/VEKIInputDescription.h>
#include <shape/VEKIKFLFeatureType.h>
#include <shape/VEKIKFLInverse.h>
#include <shape/VEKIKFLInverseLocal.h>
#include <shape/VEKIKFLMultiSel.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKIKvo3DAxisSystemManager.h>
#include <shape/VEKIKvo3DBehavior.h>
#include <shape/VEKIVopContextualManager.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKBody.h>
#include <topology/VEKBodyBuilder.h>
#include <topology/VEKDomain.h>

namespace {

using namespace VEKShapeAttr;
using namespace VEKShapeType;
using Element = VEKKvo3DGeometricalElement;

// The base of the extensions below. Impl() is reached through this->, because the base class
// depends on the template parameter and a plain name would not be looked up there.
template <class Interface>
class OnElement : public VEKExtension<Interface, Element>
{
protected:
    VEKISpecAttrAccess& Attributes() const { return this->Impl().Attributes(); }
};

// For yes-or-no questions asked through an HRESULT: E_FAIL here means no, not an error.
HRESULT Answer(bool yes)
{
    return yes ? S_OK : E_FAIL;
}

// Passes the input's body on as it is. The inversion is told only by the orientation, which
// Inversion reads.
void BuildInverse(VEKSpecObject& feature)
{
    Element::SetResult(feature, Element::GetInputBody(feature, InverseElem));
}

// Draws each axis as a segment of length 10 from the origin. With the origin at (0, 0, 0) and a
// second direction of (0, 1, 0), the second segment ends at (0, 10, 0). The order first, second,
// third matters, since GetAxisBRep takes the axis number for a domain number.
void BuildAxisSystem(VEKSpecObject& feature)
{
    constexpr double AxisLength = 10;
    const VEKMathAxis axis = VEKIKvo3DAxisSystem_var(&feature)->GetMathAxis();
    std::vector<VEKRef<VEKBody>> edges;
    for (const VEKMathVector& direction :
         {axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()})
        edges.push_back(VEKBodyBuilder::Polyline({axis.GetOrigin(), axis.GetOrigin() + direction * AxisLength}));
    Element::SetResult(feature, VEKBodyBuilder::Join(edges));
}

// The common ancestor of the types below. Its create function makes an Element, the class that the
// extensions built on OnElement work with.
VEK_DECLARE_START_UP(
    {.type = GeometricalElement,
     .parent = MechanicalFeature,
     .attributes = {{Result, VEKAttrObject},
                    {Datum, VEKAttrBoolean},
                    {.name = VEKKeySetMechMod::GetKeyComponent().GetName(), .kind = VEKAttrComponent, .list = true},
                    {.name = ContextualMode, .neutral = true},
                    {.name = ContextualFlag, .kind = VEKAttrBoolean, .neutral = true}},
     .create = []() -> VEKSpecObject* { return new Element; }});
VEK_DECLARE_START_UP({.type = Solid, .parent = GeometricalElement, .icon = "I_KFLTriDim"});
VEK_DECLARE_START_UP({.type = Sketch, .parent = GeometricalElement, .baseName = "Sketch", .icon = "I_Curve"});
VEK_DECLARE_START_UP({.type = AxisSystem,
                      .parent = GeometricalElement,
                      .baseName = "Axis System",
                      .attributes = {{.name = Axis, .kind = VEKAttrDouble, .list = true}},
                      .build = &BuildAxisSystem});
VEK_DECLARE_START_UP({.type = Geom,
                      .parent = GeometricalElement,
                      .attributes = {{.name = KeepMode, .neutral = true}, {.name = DisconnectMode, .neutral = true}}});
// The members are the children. ElementCount may limit how many of them count, as MultiSelection
// shows.
VEK_DECLARE_START_UP({.type = MultiSel,
                      .parent = Geom,
                      .baseName = "Multi Output",
                      .icon = "I_MultiSel",
                      .attributes = {{.name = VEKKeySetMechMod::GetKeyMechanicalFeature_FtrList().GetName(),
                                      .kind = VEKAttrComponent,
                                      .list = true},
                                     {ElementCount}},
                      .group = true});
// InverseElem is the link to the input, declared as VEKAttrSpecObject, the kind that isolation
// unsets. Orientation is a plain value and is not touched by that.
VEK_DECLARE_START_UP({.type = InverseLocal,
                      .parent = Geom,
                      .catalog = VEKShapeCatalog,
                      .baseName = "Inverse",
                      .icon = "I_Inverse",
                      .attributes = {{InverseElem, VEKAttrSpecObject}, {Orientation}},
                      .build = &BuildInverse});
VEK_DECLARE_START_UP({.type = SketchOutput, .parent = Geom, .baseName = "Output"});
// The four datum types that DatumMaker chooses from by dimension. They declare no build function:
// their result is given to them from outside.
VEK_DECLARE_START_UP({.type = PointDatum, .parent = Geom, .baseName = "Point", .icon = "I_Point"});
VEK_DECLARE_START_UP({.type = CurveDatum, .parent = Geom, .baseName = "Curve", .icon = "I_Curve"});
VEK_DECLARE_START_UP({.type = SurfaceDatum, .parent = Geom, .baseName = "Surface", .icon = "I_Surface"});
VEK_DECLARE_START_UP({.type = VolumeDatum, .parent = Geom, .baseName = "Volume", .icon = "I_KFLTriDim"});

class BodyResult : public OnElement<VEKIGeometricalElement>
{
public:
    VEKRef<VEKBody> GetBodyResult() const override { return VEKShare(Impl().GetBody()); }
};

class Behavior : public OnElement<VEKIKvo3DBehavior>
{
public:
    // Says yes for Solid and its subtypes only; a surface or a curve is no shape in this sense.
    HRESULT IsAShape() const override { return Answer(Impl().IsSubTypeOf(Solid)); }
    HRESULT IsADatum() const override { return Answer(Impl().IsDatum()); }
};

class ContextualManager : public OnElement<VEKIVopContextualManager>
{
public:
    HRESULT GetContextualMode(int& oMode) const override
    {
        oMode = Attributes().GetInteger(ContextualMode);
        return S_OK;
    }
    HRESULT SetContextualMode(int mode) override { return Attributes().SetInteger(ContextualMode, mode); }
    HRESULT GetContextualFlag(VEKBoolean& oFlag) const override
    {
        oFlag = Attributes().GetBoolean(ContextualFlag);
        return S_OK;
    }
    HRESULT SetContextualFlag(VEKBoolean flag) override { return Attributes().SetBoolean(ContextualFlag, flag != 0); }
};

class FeatureType : public OnElement<VEKIKFLFeatureType>
{
public:
    HRESULT GetKeepMode(int& oMode) const override
    {
        oMode = Attributes().GetInteger(KeepMode);
        return S_OK;
    }
    HRESULT SetKeepMode(int mode) override { return Attributes().SetInteger(KeepMode, mode); }
    int GetDisconnectMode() const override { return Attributes().GetInteger(DisconnectMode); }
};

// Describes a feature that creates its result and changes none of its inputs: the list comes back
// empty, whatever the caller had in it, and there is no main input.
class ModifiesNothing : public OnElement<VEKIInputDescription>
{
public:
    HRESULT GetFeatureType(int& oKind) override
    {
        oKind = Creation;
        return S_OK;
    }
    HRESULT GetListOfModifiedFeatures(VEKListValVEKBaseUnknown_var& oInputs) override
    {
        oInputs.RemoveAll();
        return S_OK;
    }
    HRESULT GetMainInput(VEKBaseUnknown_var&) override { return E_FAIL; }
};

class MultiSelection : public OnElement<VEKIKFLMultiSel>
{
public:
    // Without a valuated ElementCount, all the children count. Otherwise it is held between 0 and
    // their number: of five children, a count of 3 gives 3, a count of 9 gives 5 and a count of -1
    // gives 0.
    int GetNumberOfElements() const override
    {
        const int members = Attributes().GetListSize(Impl().GetChildrenKey());
        return Attributes().IsValuated(ElementCount) ? std::clamp(Attributes().GetInteger(ElementCount), 0, members)
                                                     : members;
    }
    VEKListValVEKISpecObject_var GetElements() const override
    {
        // Cuts from the end, so the first children are the ones that stay: with five children and
        // a count of 3, positions 5 and 4 go. Only the returned list is cut, and the feature keeps
        // its children.
        VEKListValVEKISpecObject_var elements = Impl().GetChildren();
        for (const int count = GetNumberOfElements(); elements.Size() > count;)
            elements.RemovePosition(elements.Size());
        return elements;
    }
};

class InvertedElement : public OnElement<VEKIKFLInverseLocal>
{
public:
    VEKISpecObject_var GetElement() const override { return Attributes().GetSpecObject(InverseElem); }
};

class Inversion : public OnElement<VEKIKFLInverse>
{
public:
    // An inverse whose orientation was never set counts as inverted.
    int GetOrientation() const override
    {
        return Attributes().IsValuated(Orientation) ? Attributes().GetInteger(Orientation) : Inverted;
    }
};

class AxisSystemAccess : public OnElement<VEKIKvo3DAxisSystem>
{
public:
    // Axis is a flat list of twelve numbers, counted from 1: the origin in 1 to 3, then the three
    // directions from 4, 7 and 10. While it is not valuated, a default axis is returned.
    VEKMathAxis GetMathAxis() const override
    {
        if (!Attributes().IsValuated(Axis))
            return {};
        return {Triple<VEKMathPoint>(1), Triple<VEKMathVector>(4), Triple<VEKMathVector>(7), Triple<VEKMathVector>(10)};
    }
    void SetMathAxis(const VEKMathAxis& axis) override
    {
        // The old numbers must go first, because AppendTriple adds to the list. The order of the
        // calls that follow is the layout that GetMathAxis reads.
        Attributes().Unset(Axis);
        AppendTriple(axis.GetOrigin());
        for (const VEKMathVector& direction :
             {axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()})
            AppendTriple(direction);
    }
    HRESULT IsCurrent(VEKBoolean& oCurrent) const override
    {
        // A container that manages no axis systems converts to null; the answer is then false,
        // still with S_OK.
        const VEKIKvo3DAxisSystemManager_var manager = Impl().GetFeatContainer();
        oCurrent = manager && manager->GetCurrentAxisSystem() == &Impl();
        return S_OK;
    }
    // Relies on the order in which BuildAxisSystem joins the segments: axis 2 is domain 2 of the
    // result. Null when there is no body or no such domain.
    VEKBaseUnknown_var GetAxisBRep(int axis) const override
    {
        const VEKDomain* wire = Impl().GetBody() ? Impl().GetBody()->GetDomain(axis) : nullptr;
        return wire ? Impl().GetAccess(*wire->GetCells().front()) : nullptr;
    }

private:
    // Reads three numbers in a row: Triple(7) takes positions 7, 8 and 9.
    template <class T>
    T Triple(int first) const
    {
        const auto at = [&](int offset) { return Attributes().GetDouble(Axis, first + offset); };
        return T(at(0), at(1), at(2));
    }

    template <class T>
    void AppendTriple(const T& triple)
    {
        for (const double coordinate : {triple.x, triple.y, triple.z})
            Attributes().SetDouble(Axis, coordinate);
    }
};

// What a feature is taken for, by the result that it has now.

using BodyTest = bool (*)(const VEKBody&);

// Looks at the highest dimension only, so a body of several edges still passes for dimension 1.
// IsOneCell is the stricter test.
template <int Dimension>
bool HasDimension(const VEKBody& body)
{
    return body.GetHighestDimension() == Dimension;
}

template <int Dimension>
bool IsOneCell(const VEKBody& body)
{
    return body.IsOneCell() && HasDimension<Dimension>(body);
}

// Only an infinite face passes. A bounded flat face is no plane here, unlike in the test that
// picked faces go through.
bool IsPlane(const VEKBody& body)
{
    return body.IsInfinite() && IsOneCell<2>(body);
}

template <class Interface, BodyTest Test>
class OfBody : public OnElement<Interface>
{
public:
    // Asked with the feature's present body, so a feature can gain or lose the interface when its
    // result changes. Without a body, nothing is offered.
    static bool Offers(Element& feature)
    {
        const VEKBody* body = feature.GetBody();
        return body && Test(*body);
    }

protected:
    VEKCell* FindCell() const
    {
        // Tests again, because an interface may be held after the result has changed. Null then,
        // instead of a cell of the wrong dimension.
        Element& feature = this->Impl();
        return Offers(feature) ? feature.GetBody()->GetDomain(1)->GetCells().front().Get() : nullptr;
    }
};

// Depends on the cloud and not on the body, so a feature without a body can still answer these
// interfaces.
template <class Interface>
class OfCloud : public OnElement<Interface>
{
public:
    static bool Offers(Element& feature) { return feature.GetCloud() != nullptr; }
};

// Runs ExtendAll when the variable is initialized: thirteen extensions for three types make 39
// calls. A result of one edge answers VEKLine, VEKCurve, VEKIKvoLine and VEKIKvoMonoDimResult;
// several joined edges answer only the last of these.
[[maybe_unused]] const bool resultInterfaces =
    ExtendAll<CellAsPoint<OfBody<VEKPoint, &IsOneCell<0>>>, CellAsLine<OfBody<VEKLine, &IsOneCell<1>>>,
              CellAsPlane<OfBody<VEKPlane, &IsPlane>>, OfBody<VEKCurve, &IsOneCell<1>>,
              OfBody<VEKIKvoPoint, &IsOneCell<0>>, OfBody<VEKIKvoLine, &IsOneCell<1>>, OfBody<VEKIKvoPlane, &IsPlane>,
              OfBody<VEKIKvoZeroDimResult, &HasDimension<0>>, OfBody<VEKIKvoMonoDimResult, &HasDimension<1>>,
              OfBody<VEKIKvoBiDimResult, &HasDimension<2>>, OfBody<VEKIKvoTriDimResult, &HasDimension<3>>,
              OfCloud<VEKICLDGeom>, OfCloud<VEKIKFLCloudResult>>({Geom, Solid, Sketch});

// The type named here sets the reach. GeometricalElement takes in solids, sketches and axis
// systems, while Geom leaves these three out.
VEK_EXTEND(BodyResult, GeometricalElement);
VEK_EXTEND(Behavior, GeometricalElement);
VEK_EXTEND(ContextualManager, GeometricalElement);
VEK_EXTEND(FeatureType, Geom);
VEK_EXTEND(ModifiesNothing, Geom);
VEK_EXTEND(MultiSelection, MultiSel);
VEK_EXTEND(VEKExtension<VEKIKFLMultiSelAccess>, MultiSel);
VEK_EXTEND(InvertedElement, InverseLocal);
VEK_EXTEND(Inversion, InverseLocal);
VEK_EXTEND(AxisSystemAccess, AxisSystem);
VEK_EXTEND(VEKExtension<VEKISketch>, Sketch);
VEK_EXTEND(VEKExtension<VEKI2DOutput>, SketchOutput);

} // namespace
