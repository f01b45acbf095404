/*
 * Draws bodies as an overlay in the editor's ISO, in a colour that may mark a question or an
 * error. SetBody builds copies in the current container's factory, and these copies together with
 * _look are the state from which UpdateRep rebuilds the entire drawing after a change.
 * RemoveDrawing and RemoveBodies undo the two halves separately: one clears the ISO, the other
 * takes the copies out of the factory. Teardown removes the drawing first, then the bodies.
 */
#include <quorlith/commands/VEKGuiBodyInErrorSymbol.h>

#include <quorlith/feedback/VEKWyd3DISO.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEK3DFixedPlanGP.h>
#include <scene/VEK3DMarkerGP.h>
#include <scene/VEK3DPointRep.h>
#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKISO.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shell/VEKFrmEditor.h>
#include <topology/VEKKFLUtilitiesBody.h>
#include <topology/VEKKVXTopTools.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiBodyInErrorSymbol, VEKCommand);

namespace {

// The last component is the opacity: 128 of 255 lets about half of what lies behind show through.
constexpr VEKColor QuestionFill{0, 0, 255, 128};
constexpr VEKColor ErrorFill{255, 0, 0, 128};
constexpr float PlaneSymbolSize = 15;
constexpr unsigned BareEdgeLineType = 3;
constexpr unsigned BareEdgeThickness = 6;
constexpr unsigned FilledEdgeThickness = 3;

VEKRef<VEK3DRep> RepOf(VEKCell* cell)
{
    const VEKI3DGeoVisu_var visu = cell;
    return visu ? visu->BuildRep() : nullptr;
}

void AddVertices(VEK3DBagRep& bag, const VEKBody& body)
{
    for (const VEKCell* vertex : body.GetAllCells(0)) {
        VEKMathPoint point;
        // A vertex whose point cannot be computed is left out without stopping the others.
        if (SUCCEEDED(VEKKFLUtilitiesBody::GetMathPointFromVertex(vertex, point)))
            bag.AddChild(*VEKMake<VEK3DPointRep>(VEKMathPointf(point), VEK3DMarkerGP::FullSquare));
    }
}

// Edges around a filled surface get thickness 3 and keep their line type; bare ones get thickness
// 6 and a line type of their own.
void AddEdges(VEK3DBagRep& bag, const VEKBody& body, bool aroundFill)
{
    for (VEKCell* edge : body.GetAllCells(1)) {
        const VEKRef<VEK3DRep> rep = RepOf(edge);
        if (!rep)
            continue;
        rep->SetInheritanceMode(VEKRep::InheritThickness);
        rep->SetThickness(aroundFill ? FilledEdgeThickness : BareEdgeThickness);
        if (!aroundFill) {
            rep->SetInheritanceMode(VEKRep::InheritLineType);
            rep->SetLineType(BareEdgeLineType);
        }
        bag.AddChild(*rep);
    }
}

void AddPlaneSymbol(VEK3DBagRep& bag, const VEKMathPlane& plane)
{
    const auto symbol =
        VEKMake<VEK3DFixedPlanGP>(VEKMathPointf(plane.GetOrigin()), VEKMathVectorf(plane.GetFirstDirection()),
                                  VEKMathVectorf(plane.GetSecondDirection()), PlaneSymbolSize);
    bag.AddChild(*VEKMake<VEK3DCustomRep>(symbol, VEKGraphicAttributeSet()));
}

} // namespace

VEKGuiBodyInErrorSymbol::VEKGuiBodyInErrorSymbol(VEKCommand* father) : VEKCommand(father)
{
    Init();
}

VEKGuiBodyInErrorSymbol::~VEKGuiBodyInErrorSymbol()
{
    RemoveDrawing();
    RemoveBodies();
}

// Bodies add up over successive calls, since nothing is cleared here; Init starts afresh. Without
// a current container it fails before touching the list or the drawing.
HRESULT VEKGuiBodyInErrorSymbol::SetBody(const VEKListPtrVEKBody& bodies)
{
    const VEKIPrtContainer_var container = VEKGuiBasicUtilitiesServices::GetCurrentContainer();
    const VEKGeoFactory_var factory = container ? container->GetGeometricContainer() : nullptr;
    if (!factory)
        return E_FAIL;
    for (const VEKBody* body : bodies) {
        VEKBody* copy = VEKKVXTopTools::CreateBodyWithTheSameTypeOf(factory.Get(), body);
        if (!copy)
            continue;
        // The reference is kept so that RemoveBodies can later take this copy out of its factory;
        // the caller's body is only read for its type and domains.
        _bodies.push_back(VEKShare(copy));
        for (const VEKRef<VEKDomain>& domain : body->GetDomains())
            copy->AddDomain(domain.Get());
    }
    UpdateRep();
    return S_OK;
}

void VEKGuiBodyInErrorSymbol::SetColor(unsigned int color)
{
    _look.color = color;
    UpdateRep();
}

void VEKGuiBodyInErrorSymbol::SetNoPick(unsigned int noPick)
{
    _look.noPick = noPick;
    UpdateRep();
}

void VEKGuiBodyInErrorSymbol::SetShow(unsigned int show)
{
    _look.shown = show != 0;
    UpdateRep();
}

void VEKGuiBodyInErrorSymbol::SetSurfaceDisplay(VEKBoolean surfaceDisplay)
{
    _look.surfaceDisplay = surfaceDisplay;
    UpdateRep();
}

void VEKGuiBodyInErrorSymbol::Get3DBoundingSphere(VEK3DBoundingSphere** oSphere)
{
    // The sphere stays owned by the symbol. The pointer must not be kept across a setter call,
    // because each rebuild resets the sphere; it is null while nothing is drawn.
    if (oSphere)
        *oSphere = _boundingSphere ? &*_boundingSphere : nullptr;
}

void VEKGuiBodyInErrorSymbol::Init()
{
    // The old drawing has to go before _iso is reassigned, because RemoveDrawing takes it out of
    // the ISO that _iso still names.
    RemoveDrawing();
    RemoveBodies();
    _look = {};
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    _iso = editor ? editor->GetISO() : nullptr;
}

void VEKGuiBodyInErrorSymbol::Destroy()
{
    // With nothing drawn there is nothing to undo, and _iso is kept. The bodies are not touched
    // here; RequestDelayedDestruction removes them itself.
    if (!_holder)
        return;
    RemoveDrawing();
    _iso = nullptr;
}

void VEKGuiBodyInErrorSymbol::RequestDelayedDestruction()
{
    Destroy();
    RemoveBodies();
    VEKCommand::RequestDelayedDestruction();
}

// Rebuilds from nothing rather than adjusting the old representation. Returns 1 when something was
// built, and 0 when no body gave any child, in which case the former drawing is gone too.
int VEKGuiBodyInErrorSymbol::UpdateRep()
{
    RemoveDrawing();
    const auto bag = VEKMake<VEK3DBagRep>();
    bag->SetInheritanceMode(VEKRep::InheritColor);
    bag->SetColor(_look.color);
    bag->SetPickMode(_look.noPick);
    bag->SetShowMode(_look.shown ? VEKRep::Shown : VEKRep::Hidden);
    for (const VEKRef<VEKBody>& body : _bodies)
        AddBody(*bag, *body);
    if (bag->GetChildren().empty())
        return 0;

    _boundingSphere = bag->GetBoundingElement();
    _holder = VEKMake<VEKWyd3DISO>(bag.Get());
    // Without an editor there is no ISO: the representation and its sphere exist, but nothing is
    // displayed.
    if (_iso)
        _iso->AddElement(_holder.Get());
    return 1;
}

void VEKGuiBodyInErrorSymbol::RemoveDrawing()
{
    if (_iso)
        _iso->RemoveElement(_holder.Get());
    _holder = nullptr;
    _boundingSphere.reset();
}

void VEKGuiBodyInErrorSymbol::RemoveBodies()
{
    // The member is emptied first, while the exchanged list keeps the bodies referenced until the
    // loop has ended.
    for (const VEKRef<VEKBody>& body : std::exchange(_bodies, {})) {
        if (VEKGeoFactory* factory = body->GetFactory())
            factory->Remove(body.Get());
    }
}

// The highest dimension decides what is drawn: vertices for 0, bare edges for 1, faces and then
// edges for 2. A body of dimension 3 shows only its edges, drawn as bare ones.
void VEKGuiBodyInErrorSymbol::AddBody(VEK3DBagRep& bag, const VEKBody& body) const
{
    const int dimension = VEKPyvUtilitiesBody::GetHigherDimFromBody(&body);
    const bool isSurface = dimension == 2;
    if (dimension == 0)
        AddVertices(bag, body);
    if (isSurface)
        AddFaces(bag, body);
    if (dimension > 0)
        AddEdges(bag, body, isSurface && _look.surfaceDisplay);
}

void VEKGuiBodyInErrorSymbol::AddFaces(VEK3DBagRep& bag, const VEKBody& body) const
{
    if (_look.surfaceDisplay) {
        // Mode and fill are set on the bag that all bodies share, after UpdateRep gave it the
        // plain colour. Colours other than these two become transparent without a fill of their
        // own.
        bag.SetTransparentMode(1);
        if (_look.color == VEKColorMap::Question)
            bag.SetColorRGBA(QuestionFill);
        else if (_look.color == VEKColorMap::Error)
            bag.SetColorRGBA(ErrorFill);
    }
    for (VEKCell* cell : body.GetAllCells(2)) {
        if (const VEKRef<VEK3DRep> rep = RepOf(cell))
            bag.AddChild(*rep);
        const VEKSurface* surface = VEKQuery<VEKFace>(cell)->GetSurface();
        // The symbol is added for a planar face even when the face gave no representation, and
        // whether or not surfaces are displayed.
        if (surface->IsATypeOf(VEKPlaneType))
            AddPlaneSymbol(bag, surface->GetMathPlane());
    }
}
