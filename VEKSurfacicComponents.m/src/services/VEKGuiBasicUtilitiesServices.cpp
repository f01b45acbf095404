/*
 * Finds the container, part and factories being worked in, keeps one shared working path, and
 * works out where a label goes or which point a pick stands for. The container is sought in the
 * editor's active object first, then in the working path, if one has been set. A label's place is
 * found by trying axis system, cloud, body and point in turn, and a body is then handled by its
 * highest dimension. Points and directions passed in keep their values where a case has nothing to
 * put there.
 */
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>

#include <foundation/VEKScopeExit.h>
#include <model/VEKDocument.h>
#include <model/VEKISpecAttrAccess.h>
#include <quorlith/agents/VEKKFLUIPickAgent.h>
#include <scene/VEKPathElement.h>
#include <shape/VEKFiqRestrictedServices.h>
#include <shape/VEKGeometricTypes.h>
#include <shape/VEKICharacteristicGeomElem.h>
#include <shape/VEKIKFLFactory.h>
#include <shape/VEKIKvo3DAxisSystem.h>
#include <shape/VEKIKvoBRep.h>
#include <shape/VEKIKvoIntersectionEdge.h>
#include <shape/VEKIPrtContainer.h>
#include <shape/VEKIPrtPart.h>
#include <shape/VEKPyvUtilitiesBody.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKShapeTypes.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKI3DCompass.h>
#include <topology/VEKBody.h>
#include <topology/VEKCldBody.h>
#include <topology/VEKGeoFactory.h>
#include <topology/VEKKVXTopTools.h>
#include <topology/VEKPlane.h>
#include <topology/VEKPoint.h>
#include <topology/VEKPyvTopologicalTools.h>
#include <topology/VEKSurface.h>

// Owns one reference, which `SetWorkingPath` takes and releases. `GetWorkingPath` returns the bare
// pointer, so a caller that keeps it beyond the next change must hold a reference of its own.
VEKPathElement* VEKGuiBasicUtilitiesServices::_pWorkingPath = nullptr;

namespace {

VEKIContainer_var ContainerOfPartIn(VEKPathElement path)
{
    const VEKISpecObject_var part = path.SearchObject(VEKIPrtPart::ClassName());
    return part ? part->GetFeatContainer() : nullptr;
}

// Positions count from 1: a list of 5 gives 5 / 2 + 1 = 3, a list of 4 also gives 3, and a list of
// 1 gives 1. The list must not be empty, since position 1 would then be asked for.
template <class T>
const T& Middle(const VEKList<T>& list)
{
    return list[list.Size() / 2 + 1];
}

// Takes the middle point of the middle scan. If that scan has no points, the other scans are not
// tried and the point stays as it was.
void LocateInCloud(const VEKCldBody& cloud, VEKMathPoint& ioPoint)
{
    const VEKList<const VEKCldCell*> cells = cloud.GetCells(VEKCldScanType);
    if (!cells.IsEmpty() && !Middle(cells)->points.IsEmpty())
        ioPoint = Middle(Middle(cells)->points);
}

HRESULT LocateOnPoints(const VEKBody& body, VEKMathPoint& ioPoint)
{
    const VEKCell* vertex = VEKPyvUtilitiesBody::GetFirstCellFromBody(&body, 0);
    if (!vertex)
        return E_FAIL;
    ioPoint = vertex->GetPosition();
    return S_OK;
}

HRESULT LocateOnCurve(const VEKBody& body, VEKMathPoint& ioPoint)
{
    // The call needs somewhere to put the tangent, but it is not passed on: a curve settles the
    // point and leaves the label's direction to the caller.
    VEKMathDirection tangent;
    VEKPyvUtilitiesBody::GetTangentFromBody(&body, VEKTangentAtMiddle, 0, tangent, ioPoint);
    return S_OK;
}

HRESULT LocateOnSurface(const VEKISpecObject_var& feature, const VEKBody& body, VEKMathPoint& ioPoint,
                        VEKMathDirection& ioDirection)
{
    // A feature that is a plane and not also a surface gives its own origin and normal. Any other
    // takes the centre and normal of the body's shell.
    if (const VEKPlane_var plane = feature; plane && !VEKSurface_var(feature)) {
        const VEKMathPlane mathPlane = plane->GetMathPlane();
        ioPoint = mathPlane.GetOrigin();
        ioDirection = mathPlane.GetNormal();
    } else {
        VEKPyvUtilitiesBody::GetShellCenterNormaleUI(&body, ioPoint, ioDirection);
    }
    return S_OK;
}

HRESULT LocateOnVolume(const VEKISpecObject_var& feature, const VEKBody& body, VEKMathPoint& ioPoint,
                       VEKMathDirection& ioDirection)
{
    if (const VEKICharacteristicGeomElem_var element = feature) {
        ioPoint = element->GetCharacteristicPoint();
        ioDirection = element->GetCharacteristicDirection();
        return S_OK;
    }

    // Without characteristic geometry, the volume's faces are gathered into a temporary body, and
    // the centre and normal of that skin serve for the volume.
    const VEKIPrtContainer_var container = feature->GetFeatContainer();
    const VEKGeoFactory_var factory = container ? container->GetGeometricContainer() : nullptr;
    VEKBody* skin = factory ? factory->CreateBody(VEKExactBody) : nullptr;
    if (!skin)
        return E_FAIL;
    // Set up as soon as the body exists, so it is removed from the factory however the function
    // ends. Otherwise each label placed this way would leave a body behind.
    const VEKScopeExit removeSkin([&] { factory->Remove(skin); });
    VEKKVXCreateTopCreateDomains(*skin, body.GetAllCells(2))->Run();
    skin->Completed();
    VEKPyvUtilitiesBody::GetShellCenterNormaleUI(skin, ioPoint, ioDirection);
    return S_OK;
}

HRESULT LocateOnBody(const VEKISpecObject_var& feature, const VEKBody& body, VEKMathPoint& ioPoint,
                     VEKMathDirection& ioDirection)
{
    // The highest dimension decides: a body with both faces and loose edges counts as 2 and is
    // handled as a surface.
    switch (VEKPyvUtilitiesBody::GetHigherDimFromBody(&body)) {
    case 0: return LocateOnPoints(body, ioPoint);
    case 1: return LocateOnCurve(body, ioPoint);
    case 2: return LocateOnSurface(feature, body, ioPoint, ioDirection);
    case 3: return LocateOnVolume(feature, body, ioPoint, ioDirection);
    default: return E_FAIL;
    }
}

// An intersection edge is labelled at the feature it starts from, if it has one; other features
// stand for themselves.
VEKISpecObject_var LabelledFeature(const VEKISpecObject_var& feature)
{
    const VEKIKvoIntersectionEdge_var edge = feature;
    const VEKISpecObject_var origin = edge ? edge->GetIntersectionEdgeInit() : nullptr;
    return origin ? origin : feature;
}

VEKRef<VEKBody> BodyOf(const VEKISpecObject_var& feature)
{
    if (VEKBody* body = VEKPyvUtilitiesBody::GetFirstBody(feature))
        return VEKShare(body);
    const VEKIKvoBRep_var brep = feature;
    return brep ? brep->GetBody() : nullptr;
}

/// Null when no domain has the cell, and when several do.
const VEKDomain* OnlyDomainWith(const VEKCell& cell, const VEKBody& body)
{
    VEKList<const VEKDomain*> domains;
    for (const VEKRef<VEKDomain>& domain : body.GetDomains())
        if (cell.IsIn(&body, domain.Get()))
            domains.Append(domain.Get());
    return domains.Size() == 1 ? domains[1] : nullptr;
}

} // namespace

VEKIContainer_var VEKGuiBasicUtilitiesServices::GetCurrentContainer()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!editor)
        return nullptr;
    const VEKIContainer_var active = ContainerOfPartIn(editor->GetUIActiveObject());
    // The active container wins, and the working path is dereferenced only when it is set.
    return active || !_pWorkingPath ? active : ContainerOfPartIn(*_pWorkingPath);
}

VEKISpecObject_var VEKGuiBasicUtilitiesServices::GetCurrentPart()
{
    const VEKIPrtContainer_var container = GetCurrentContainer();
    return container ? container->GetPart() : nullptr;
}

VEKIKFLFactory_var VEKGuiBasicUtilitiesServices::GetCurrentKFLFactory()
{
    // The container itself serves as the factory: the return turns its handle into one on the
    // factory interface. The two methods below work the same way.
    return GetCurrentContainer();
}

VEKIKFLMultiSelFactory_var VEKGuiBasicUtilitiesServices::GetCurrentKFLMultiSelFactory()
{
    return GetCurrentContainer();
}

VEKIKFLPrivateFactory_var VEKGuiBasicUtilitiesServices::GetCurrentKFLPrivateFactory()
{
    return GetCurrentContainer();
}

VEKI3DCompass_var VEKGuiBasicUtilitiesServices::GetInfraCompass()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetCompass(0) : nullptr;
}

void VEKGuiBasicUtilitiesServices::SetWorkingPath(VEKPathElement* path)
{
    // The new one is held before the former is let go: they may be the same.
    const VEKRef<VEKPathElement> former = VEKAdopt(std::exchange(_pWorkingPath, VEKShare(path).Detach()));
}

VEKPathElement* VEKGuiBasicUtilitiesServices::GetWorkingPath()
{
    return _pWorkingPath;
}

VEKRef<VEKPathElement> VEKGuiBasicUtilitiesServices::GetWorkingPathFrmEditor()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!editor)
        return nullptr;
    // Works on a path of its own, so dropping a leading document does not alter the editor's
    // active path.
    VEKRef<VEKPathElement> path = VEKMake<VEKPathElement>(editor->GetUIActiveObject());
    if (const VEKBaseUnknown* top = (*path)[0]; VEKQuery<VEKDocument>(top))
        path->RemoveElement(top);
    return path;
}

// The result code does not tell the whole story. A cloud or a lone point may set `ioPoint` and
// still answer E_FAIL, while a body of points or curves answers S_OK without touching
// `ioDirection`. Callers should therefore pass in a usable direction.
HRESULT VEKGuiBasicUtilitiesServices::ComputeLabelPosition(const VEKISpecObject_var& feature, VEKMathPoint& ioPoint,
                                                           VEKMathDirection& ioDirection)
{
    if (!feature)
        return E_FAIL;
    const VEKISpecObject_var labelled = LabelledFeature(feature);

    if (const VEKIKvo3DAxisSystem_var axisSystem = labelled) {
        const VEKMathAxis axis = axisSystem->GetMathAxis();
        ioPoint = axis.GetOrigin();
        ioDirection = axis.GetFirstDirection();
        return S_OK;
    }
    if (const VEKCldBody* cloud = VEKPyvUtilitiesServices::GetFirstCldBody(labelled)) {
        LocateInCloud(*cloud, ioPoint);
        return E_FAIL;
    }
    if (const VEKRef<VEKBody> body = BodyOf(labelled))
        return LocateOnBody(labelled, *body, ioPoint, ioDirection);
    if (const VEKPoint_var point = labelled)
        ioPoint = point->GetMathPoint();
    return E_FAIL;
}

HRESULT VEKGuiBasicUtilitiesServices::GetVEKMathPointFromPickPath(VEKKFLUIPickAgent& agent, VEKPickPathList& ioPicks,
                                                                  const VEKISpecObject_var& feature,
                                                                  VEKPickPath& fallBack, VEKBody* const& body,
                                                                  VEKMathPoint& oPoint)
{
    VEKPickPathList onFeature;
    if (FAILED(agent.SortPickPaths(ioPicks, feature, onFeature)))
        return E_FAIL;
    // With no pick on the feature, the fallback replaces the caller's whole list and is sorted in
    // its stead.
    if (onFeature.IsEmpty()) {
        ioPicks = {VEKMake<VEKPickPath>(fallBack)}; // A copy: the caller's may be a plain value that the list outlives.
        if (FAILED(agent.SortPickPaths(ioPicks, feature, onFeature)))
            return E_FAIL;
    }

    VEKListPtrVEKCell cells;
    // The pick must be unambiguous: one path on the feature and one cell in it. These tests also
    // guard `cells[1]` and the use of `body` below.
    if (onFeature.Size() != 1 || FAILED(agent.GetPickSubElements(onFeature, cells)) || cells.Size() != 1 || !body)
        return E_FAIL;
    const VEKDomain* domain = OnlyDomainWith(*cells[1], *body);
    return domain ? VEKPyvTopologicalTools::GetCenterOfGravity(domain, oPoint) : E_FAIL;
}

// A result of 1 says only that the type matches. `oElement` keeps its former value when the
// attribute cannot be found, so callers should clear it first.
int VEKGuiBasicUtilitiesServices::IsLocalInverse(const VEKISpecObject_var& feature, VEKISpecObject_var& oElement)
{
    if (!feature || !feature->IsSubTypeOf(VEKShapeType::InverseLocal))
        return 0;
    const VEKISpecAttrAccess_var attributes = feature;
    if (const VEKAttrKey key = attributes ? attributes->GetAttrKey(VEKShapeAttr::InverseElem) : VEKAttrKey())
        oElement = attributes->GetSpecObject(key);
    return 1;
}

HRESULT VEKGuiBasicUtilitiesServices::IsSketchObjectADatum(const VEKISpecObject_var& feature, VEKBoolean& oIsDatum)
{
    const VEKISketch_var sketch = feature;
    // The null test comes first, so something that is not a sketch gives false here along with
    // E_FAIL.
    oIsDatum = sketch && VEKFiqRestrictedServices::IsADatum(sketch) == 1;
    return sketch ? S_OK : E_FAIL;
}

void VEKGuiBasicUtilitiesServices::ManageAsGroupInput(const VEKISpecObject_var& feature)
{
    VEKPyvUtilitiesServices::ManageAsGroupInput(feature);
}
