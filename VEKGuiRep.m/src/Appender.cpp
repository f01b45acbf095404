/*
 * Turns one request of a VEKKFLUIRep into entries in its list. The chained setters gather a
 * message, an error, anchor points and the label choice, and then a Show or Label call reads them,
 * so the setters have to come first. That call checks that the container can show something, makes
 * its entries through Make, builds them with the shared attributes and returns the first failure.
 * ShowFeature ends in ShowBody, and texts end in NoteAt, directly or domain by domain through
 * NoteOnDomains. LabelFeatures makes its label itself, because it also needs the icon, the feature
 * list and the highlight.
 */
#include "Appender.h"

#include "Failure.h"
#include "VEKKFLUIAxisRep.h"
#include "VEKKFLUICurveArrowsRep.h"
#include "VEKKFLUIExternalRep.h"
#include "VEKKFLUIIndicatorRep.h"
#include "VEKKFLUINewIndicatorRep.h"

#include <math/VEK4x4Matrix.h>
#include <model/VEKIUpdateError.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <topology/VEKBody.h>
#include <topology/VEKYRTDiagnosis.h>

namespace {

// In millimetres of the screen.
constexpr double CloseLabelOffsetX = 5;
constexpr double CloseLabelOffsetY = 10;

// The index is the highest dimension of a body's cells, from 0 for a point to 3 for a volume, so
// the order matters.
constexpr const char* IconsByDimension[] = {"I_Point.bmp", "I_Curve.bmp", "I_Surface.bmp", "I_KFLTriDim.bmp"};

bool HasDomains(const VEKBody* body)
{
    return body && body->GetNbDomains() > 0;
}

bool IsCloud(const VEKISpecObject_var& feature)
{
    bool cloud = false;
    // The answer starts as false and stays so if the lookup ends before the assignment.
    VEKFlushErrors([&] { cloud = VEKPyvUtilitiesServices::GetFirstCldBody(feature) != nullptr; });
    return cloud;
}

// The order of the tests decides: three features give the multiple selection icon even when the
// first is a cloud. A cloud may come without a body, so it is answered before the body is looked
// at. A single surface body has dimension 2 and gets I_Surface.bmp, while a dimension outside 0 to
// 3 keeps the fallback.
VEKString IconOfFeatures(int featureCount, bool cloud, const VEKBody* body, const VEKString& fallBack)
{
    if (featureCount > 1)
        return "I_MultiSel.bmp";
    if (cloud)
        return "I_CloudMesh.bmp";
    const int dimension = VEKPyvUtilitiesBody::GetHigherDimFromBody(body);
    return dimension >= 0 && dimension < std::ssize(IconsByDimension) ? IconsByDimension[dimension] : fallBack;
}

void PaintAsWarning(VEKGuiGraphicAttributeSet& attributes)
{
    attributes.SetCellColors(VEKColorMap::Warning);
    attributes.graphicAttributes.SetColor(VEKColorMap::Warning);
}

// The style of the extra drawing under a feature label: dotted thick edges in the warning colour,
// with inner boundary vertices hidden. It is unpickable, so a pick does not land on the highlight.
VEKGuiGraphicAttributeSet BRepHighlightAttributes()
{
    constexpr int Dotted = 2;
    constexpr int Thickness = 3;

    VEKGuiGraphicAttributeSet attributes(VEKGuiGraphicAttributeSet::Information);
    PaintAsWarning(attributes);
    attributes.edgeLineTypes.fill(Dotted);
    attributes.edgeThicknesses.fill(Thickness);
    attributes.showVertices[VEKGuiGraphicAttributeSet::InnerBoundary] = 0;
    attributes.vertexSymbols[VEKGuiGraphicAttributeSet::MainCells] = VEK3DMarkerGP::Cross;
    attributes.graphicAttributes.SetPickMode(VEKRep::Unpickable);
    return attributes;
}

} // namespace

// _attributes refers either to the caller's record or to the member _defaultAttributes, which must
// therefore be declared before it. With a caller's record, the changes that the Show and Label
// calls make, such as outerBox or the label offsets, are visible to the caller afterwards. The
// path is copied instead, so ShowFeature can extend it freely.
VEKKFLUIRep::Appender::Appender(VEKKFLUIRep& container, VEKGuiGraphicAttributeSet* attributes,
                                const VEKPathElement* path, std::uint64_t severity)
    : _container(container), _defaultAttributes(severity), _attributes(attributes ? *attributes : _defaultAttributes)
{
    if (path)
        _path = *path;
}

VEKKFLUIRep::Appender& VEKKFLUIRep::Appender::Saying(const VEKString& key, const VEKListValVEKUnicodeString* texts)
{
    _message.Build(&_container, key, texts);
    return *this;
}

// Writes to the same message as Saying, and keeps the error as well, because ShowBody puts it into
// the path of the highlight. The error is not owned and must outlive the Show call.
VEKKFLUIRep::Appender& VEKKFLUIRep::Appender::Reporting(VEKError* error)
{
    _error = error;
    _message.BuildFromError(&_container, error);
    return *this;
}

VEKKFLUIRep::Appender& VEKKFLUIRep::Appender::WithLabels()
{
    _withLabels = true;
    return *this;
}

// Keeps the pointer, not the points, so the list must live until the Show call returns. Entry n
// belongs to domain n, counted from 1, and a null entry leaves the choice of that point to
// NoteOnDomains.
VEKKFLUIRep::Appender& VEKKFLUIRep::Appender::At(const VEKListPtrVEKMathPoint* points)
{
    _points = points;
    return *this;
}

// Tells two cases apart: a container that cannot show anything is a failure, while an empty or
// unusable input is a success without an entry. ShowBody with a null body thus answers S_OK in a
// working container.
HRESULT VEKKFLUIRep::Appender::NothingShown() const
{
    return ShowsNowhere() ? Failure(ClassName()) : S_OK;
}

// The owner's list takes the entry and the father is its parent command; the two may differ. The
// interactive set, matrix and viewer come from the container in either case, so nested entries are
// drawn in the same place.
template <class Rep>
Rep* VEKKFLUIRep::Appender::Make(VEKKFLUIRep& owner, VEKKFLUIRep& father) const
{
    auto* rep = new Rep(&father, _container._iso, _container._matrix.Get(), _container._viewer);
    if (rep)
        owner.Append(rep);
    return rep;
}

void VEKKFLUIRep::Appender::GivePath(VEKKFLUIShapeRep& highlight, std::initializer_list<VEKBaseUnknown*> leaves) const
{
    if (!_path)
        return;
    // The leaves go onto a copy, so that those of one entry do not turn up in the path of the
    // next.
    VEKPathElement path = *_path;
    for (VEKBaseUnknown* leaf : leaves)
        path.AddChildElement(leaf);
    highlight.SetPathElement(path);
}

// A feature whose update failed is passed over like a null one, with S_OK in a working container.
HRESULT VEKKFLUIRep::Appender::ShowFeature(const VEKISpecObject_var& feature)
{
    const VEKIUpdateError_var updateError = feature;
    if (ShowsNowhere() || !feature || (updateError && updateError->HasError()))
        return NothingShown();
    VEKBody* body = nullptr;
    if (const HRESULT result = VEKPyvUtilitiesBody::GetBody(feature, body); FAILED(result))
        return result;
    // The feature must join the path before ShowBody adds its leaves. The finished path then
    // reads: given path, feature, body, error, container.
    if (_path)
        _path->AddChildElement(feature.Get());
    return ShowBody(body);
}

HRESULT VEKKFLUIRep::Appender::ShowBody(VEKBody* body)
{
    if (ShowsNowhere() || !HasDomains(body))
        return NothingShown();
    // Points are matched to domains by number, so three points for two domains fail here, before
    // an entry is made.
    if (_points && _points->Size() != body->GetNbDomains())
        return Failure(ClassName());
    auto* highlight = Make<VEKKFLUIShapeRep>();
    if (!highlight)
        return Failure(ClassName());
    if (const HRESULT result = highlight->BuildBody(body, nullptr, _message.GetShortHelp(), _attributes);
        FAILED(result))
        return result;
    // Only an error that is an object, as a diagnosis is, can stand in a path.
    GivePath(*highlight, {body, dynamic_cast<VEKBaseUnknown*>(_error), &_container});
    // Without a request text the highlight stands alone; its short help was already passed to
    // BuildBody.
    if (_message.GetRequest().IsEmpty())
        return S_OK;
    // The highlight is both owner and father of its notes, so they sit in its list and not in the
    // container's.
    return NoteOnDomains(*body, {_message.GetRequest(), _message.GetDiagnostic(), *highlight});
}

HRESULT VEKKFLUIRep::Appender::ShowCell(VEKCell* cell)
{
    if (ShowsNowhere() || !cell)
        return NothingShown();
    auto* highlight = Make<VEKKFLUIShapeRep>();
    if (!highlight)
        return Failure(ClassName());
    if (const HRESULT result = highlight->BuildCell(cell, _message.GetShortHelp(), _attributes); FAILED(result))
        return result;
    GivePath(*highlight, {cell, &_container});
    if (_message.GetRequest().IsEmpty())
        return S_OK;
    // A cell has a single position, so points given through At play no part here.
    return NoteAt(cell->GetPosition(), {_message.GetRequest(), _message.GetDiagnostic(), *highlight});
}

// Puts the same note on every domain until one fails. With three domains and a null second point,
// notes 1 and 3 use the given points and note 2 the estimated centre of its domain.
HRESULT VEKKFLUIRep::Appender::NoteOnDomains(const VEKBody& body, const Note& note) const
{
    HRESULT result = S_OK;
    for (int domain = 1; domain <= body.GetNbDomains() && SUCCEEDED(result); ++domain) {
        VEKMathPoint anchor;
        if (const VEKMathPoint* given = _points ? (*_points)[domain] : nullptr)
            anchor = *given;
        else
            result = VEKPyvUtilitiesBody::EstimateCenter(body.GetDomain(domain), anchor);
        if (SUCCEEDED(result))
            result = NoteAt(anchor, note);
    }
    return result;
}

// The one place where WithLabels takes effect. The container listens to a label whatever its owner
// is, but not before Init has succeeded; old-style indicators are not listened to.
HRESULT VEKKFLUIRep::Appender::NoteAt(const VEKMathPoint& point, const Note& note) const
{
    if (!_withLabels) {
        auto* indicator = Make<VEKKFLUIIndicatorRep>(note.owner, note.father);
        return indicator ? indicator->Build(point, note.text, note.detail, _attributes) : Failure(ClassName());
    }
    auto* label = Make<VEKKFLUINewIndicatorRep>(note.owner, note.father);
    if (!label)
        return Failure(ClassName());
    const HRESULT result = label->Init(point, note.text, note.detail, _attributes);
    if (SUCCEEDED(result))
        _container.ListenTo(*label);
    return result;
}

HRESULT VEKKFLUIRep::Appender::ShowDiagnoses(const VEKListPtrVEKYRTDiagnosis& diagnoses)
{
    // Starting from this answer covers both edge cases: when nothing can be shown it is a failure
    // and the loop makes nothing, and an empty list leaves S_OK.
    HRESULT result = NothingShown();
    for (VEKYRTDiagnosis* diagnosis : diagnoses)
        if (diagnosis && SUCCEEDED(result))
            result = ShowDiagnosis(*diagnosis);
    return result;
}

// Gathers the faulty bodies of one diagnosis under a nested entry, and passes the diagnosis on as
// their error, with the same attributes and path. A diagnosis that locates no faulty body succeeds
// without an entry.
HRESULT VEKKFLUIRep::Appender::ShowDiagnosis(VEKYRTDiagnosis& diagnosis)
{
    VEKListPtrVEKBody faulty;
    VEKListPtrVEKBody surrounding;
    diagnosis.GetLocation(faulty, surrounding);
    if (faulty.IsEmpty())
        return S_OK;
    auto* nested = Make<VEKKFLUIRep>();
    if (!nested)
        return Failure(ClassName());
    for (VEKBody* body : faulty)
        if (const HRESULT result = nested->AppendBodyInError(body, &diagnosis, &_attributes, _path ? &*_path : nullptr);
            FAILED(result))
            return result;
    return S_OK;
}

HRESULT VEKKFLUIRep::Appender::ShowAxis(const VEKMathAxis& axis)
{
    if (ShowsNowhere())
        return NothingShown();
    _attributes.outerBox = VEKFalse;
    auto* arrows = Make<VEKKFLUIAxisRep>();
    return arrows ? arrows->BuildAxis(axis, _message.GetTitle(), _attributes) : Failure(ClassName());
}

HRESULT VEKKFLUIRep::Appender::ShowPlane(const VEKMathPlane& plane, int mode)
{
    if (ShowsNowhere())
        return NothingShown();
    _attributes.outerBox = VEKFalse;
    // Generic, because the two kinds of entry are built through their own types. It also turns a
    // failed allocation into a failure.
    const auto build = [&](auto* rep) {
        return rep ? rep->BuildPlane(plane, _message.GetTitle(), _attributes) : Failure(ClassName());
    };
    // Both arrow modes share one kind of entry, and an unknown mode fails before an entry is made.
    switch (mode) {
    case PlaneAsArrows:
    case PlaneAsAxisSystem: return build(Make<VEKKFLUIAxisRep>());
    case PlaneAsSquare: return build(Make<VEKKFLUIShapeRep>());
    default: return Failure(ClassName());
    }
}

HRESULT VEKKFLUIRep::Appender::ShowPoint(const VEKMathPoint& point, const VEKUnicodeString& text,
                                         const VEKUnicodeString& shortHelp)
{
    if (ShowsNowhere())
        return NothingShown();
    _attributes.outerBox = VEKFalse;
    return NoteAt(point, {text, shortHelp, _container});
}

HRESULT VEKKFLUIRep::Appender::ShowCurve(VEKBody* body, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp,
                                         int mode)
{
    if (ShowsNowhere() || !HasDomains(body))
        return NothingShown();
    auto* curve = Make<VEKKFLUICurveArrowsRep>();
    if (!curve)
        return Failure(ClassName());
    if (const HRESULT result = curve->Build(body, nullptr, shortHelp, _attributes, mode); FAILED(result))
        return result;
    GivePath(*curve, {body, &_container});
    // The text is noted in these two modes; in any other the curve is shown without it, and that
    // is a success.
    if (text.IsEmpty() || (mode != CurveOnly && mode != CurveAndArrows))
        return S_OK;
    // The detail stays empty because the short help already went to the curve itself.
    return NoteOnDomains(*body, {text, {}, *curve});
}

HRESULT VEKKFLUIRep::Appender::ShowMessageOn(const VEKISpecObject_var& feature)
{
    if (ShowsNowhere() || !feature)
        return NothingShown();
    VEKBody* body = nullptr;
    if (const HRESULT result = VEKPyvUtilitiesBody::GetBody(feature, body); FAILED(result))
        return result;
    // Tested before the nested entry is made, so that a feature without domains leaves no empty
    // entry behind.
    if (!HasDomains(body))
        return S_OK;
    auto* nested = Make<VEKKFLUIRep>();
    if (!nested)
        return Failure(ClassName());
    // The nested entry's list holds the notes, while their father is the container itself.
    return NoteOnDomains(*body, {_message.GetRequest(), _message.GetDiagnostic(), *nested, _container});
}

// Stricter than its neighbours: a null representation is a failure here, not an empty success.
HRESULT VEKKFLUIRep::Appender::ShowExternal(VEK3DRep* rep)
{
    auto* external = ShowsNowhere() || !rep ? nullptr : Make<VEKKFLUIExternalRep>();
    return external ? external->Build(*rep) : Failure(ClassName());
}

HRESULT VEKKFLUIRep::Appender::LabelPoint(const VEKMathPoint& point, const VEKUnicodeString& text,
                                          const VEKUnicodeString& secondText)
{
    if (ShowsNowhere())
        return NothingShown();
    KeepLabelClose();
    return WithLabels().NoteAt(point, {text, secondText, _container});
}

// The first feature alone decides the position, the body and the icon, while the label receives
// the whole list. A missing first feature is an error here, unlike in ShowFeature.
HRESULT VEKKFLUIRep::Appender::LabelFeatures(const VEKListValVEKISpecObject_var& features, const VEKUnicodeString& text,
                                             bool removeEnabled, bool replaceEnabled)
{
    if (ShowsNowhere())
        return NothingShown();
    // The list counts from 1, so the emptiness test has to precede the access.
    if (features.IsEmpty() || !features[1])
        return E_FAIL;
    const VEKISpecObject_var& first = features[1];
    VEKBody* ownBody = nullptr;
    const bool hasOwnBody = SUCCEEDED(VEKPyvUtilitiesBody::GetBody(first, ownBody)) && ownBody;
    // The feature's own body takes precedence; it is asked for a boundary representation when it
    // has none.
    const VEKIKvoBRep_var bRep = hasOwnBody ? nullptr : first;
    // The reference is held to the end of the method, because HighlightBRep still needs the body
    // after the label is built.
    const VEKRef<VEKBody> body = bRep ? bRep->GetBody() : VEKShare(ownBody);
    const bool cloud = IsCloud(first);
    if (!body && !cloud)
        return E_FAIL;

    KeepLabelClose();
    _attributes.iconName = IconOfFeatures(features.Size(), cloud, body.Get(), _attributes.iconName);
    if (bRep) {
        // Saved after the offsets and the icon are set but before the warning colours, so the
        // saved record holds the label's normal look.
        _container._savedAttributes = _attributes;
        PaintAsWarning(_attributes);
    }

    auto* label = Make<VEKKFLUINewIndicatorRep>();
    if (!label)
        return E_FAIL;
    label->AttachTo(first);
    const HRESULT result =
        label->Init(ComputePosition(first), text, {}, _attributes, &features, removeEnabled, replaceEnabled);
    _container.ListenTo(*label);
    // A cloud can get this far with a null body, which HasDomains also rules out.
    if (bRep && HasDomains(body.Get()))
        HighlightBRep(*body);
    return result;
}

void VEKKFLUIRep::Appender::KeepLabelClose()
{
    _attributes.labelOffsetX = CloseLabelOffsetX;
    _attributes.labelOffsetY = CloseLabelOffsetY;
}

void VEKKFLUIRep::Appender::HighlightBRep(const VEKBody& body) const
{
    auto* highlight = Make<VEKKFLUIShapeRep>();
    // Stored even when null, so that the container does not keep pointing at an earlier highlight.
    // The result of the build is not passed on: the label counts without its highlight.
    _container._bRepHighlight = highlight;
    if (highlight)
        highlight->BuildBody(&body, nullptr, {}, BRepHighlightAttributes());
}
