/*
 * Shows the inputs of features in the ISO of the current editor by gathering their geometrical
 * reps as children of one bag, which hangs under a single model element. That element is built on
 * the first addition and taken out again with the last child. No pointer is kept between calls:
 * each operation finds the element again by walking the ISO. The two path conversions translate
 * between a path in the model and one that runs through the ISO and that element.
 */
#include <quorlith/commands/VEKSurfacicUIDisplayer.h>

#include "FeatureQueries.h"

#include <model/VEKIBuildPath.h>
#include <quorlith/commands/VEKSurfacicUIModelFor3DRep.h>
#include <scene/VEK3DBagRep.h>
#include <scene/VEKISO.h>
#include <shape/VEKKvo3DGeometricalElement.h>
#include <shape/VEKRejExternalServices.h>
#include <shape/VEKShapeTypes.h>
#include <shell/VEKFrmEditor.h>

using FeatureQueries::IsInputsDisplayOn;

namespace {

VEKISO* CurrentISO()
{
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetISO() : nullptr;
}

VEK3DBagRep* BagOf(const VEKModelForRep3D* model)
{
    return model ? VEKQuery<VEK3DBagRep>(model->GetRep()) : nullptr;
}

} // namespace

VEKSurfacicUIModelFor3DRep* VEKSurfacicUIDisplayer::RetrieveModelRep()
{
    VEKISO* iso = CurrentISO();
    if (!iso)
        return nullptr;
    // The walk uses a cursor held by the ISO and may stop halfway at a match, so it is rewound
    // before each lookup.
    iso->InitElementList();
    while (VEKBaseUnknown* element = iso->GetNextElement())
        if (auto* model = VEKQuery<VEKSurfacicUIModelFor3DRep>(element))
            return model;
    return nullptr;
}

HRESULT VEKSurfacicUIDisplayer::AddToISO(const VEKISpecObject_var& feature)
{
    if (!IsInputsDisplayOn() || !feature || !feature->IsSubTypeOf(VEKShapeType::Geom))
        return E_FAIL;
    VEKRef<VEK3DRep> rep;
    VEKRejExternalServices::GetGeometricalRep(feature, rep);
    if (!rep || !CurrentISO())
        return E_FAIL;

    // The model is looked up again after the insertion, so a model that did not get into the ISO
    // ends in E_FAIL below.
    if (!RetrieveModelRep()) {
        const auto model = VEKMake<VEKSurfacicUIModelFor3DRep>();
        model->SetRep(VEKMake<VEK3DBagRep>());
        CurrentISO()->AddElement(model.Get());
    }
    VEK3DBagRep* bag = BagOf(RetrieveModelRep());
    // A rep enters the bag once; a second addition of the same one answers E_FAIL and changes
    // nothing.
    if (!bag || bag->HasChild(*rep))
        return E_FAIL;
    bag->AddChild(*rep);
    return S_OK;
}

HRESULT VEKSurfacicUIDisplayer::RemoveFromISO(const VEKISpecObject_var& feature)
{
    if (!IsInputsDisplayOn())
        return E_FAIL;
    VEK3DBagRep* bag = BagOf(RetrieveModelRep());
    if (!feature || !bag)
        return E_NOTIMPL;

    // Children are matched by the integer identifier of their model, so the rep of the feature
    // need not be fetched again.
    const auto shown =
        std::ranges::find(bag->GetChildren(), VEKModelIdentificator(feature.Get()).GetIntId(),
                          [](const VEKRef<VEKRep>& child) { return child->GetModelIdentificator().GetIntId(); });
    if (shown == bag->GetChildren().end())
        return E_NOTIMPL;
    bag->RemoveChild(**shown);
    // An empty bag is not left behind: the model element goes too, and the next AddToISO builds
    // both anew.
    if (bag->GetChildren().empty())
        RemoveAllFromISO();
    return S_OK;
}

HRESULT VEKSurfacicUIDisplayer::RemoveAllFromISO()
{
    if (!IsInputsDisplayOn())
        return E_FAIL;
    if (const VEKSurfacicUIModelFor3DRep* model = RetrieveModelRep()) {
        if (VEK3DBagRep* bag = BagOf(model))
            bag->Empty();
        CurrentISO()->RemoveElement(model, 0);
    }
    return S_OK;
}

VEKRef<VEKPathElement> VEKSurfacicUIDisplayer::ConvertToISOPath(VEKPathElement* modelPath)
{
    VEKSurfacicUIModelFor3DRep* model = IsInputsDisplayOn() && modelPath ? RetrieveModelRep() : nullptr;
    const VEKRef<VEKBaseUnknown> element =
        model ? modelPath->SearchObject(VEKKvo3DGeometricalElement::ClassName()) : nullptr;
    if (!element)
        return nullptr;

    VEKRef<VEKPathElement> isoPath = VEKMake<VEKPathElement>(VEKPathElement{CurrentISO(), model, element.Get()});
    // There is no rewind here: the walk goes on from where SearchObject left the cursor of
    // modelPath.
    while (VEKBaseUnknown* child = modelPath->NextChildElement())
        isoPath->AddChildElement(child);
    return isoPath;
}

VEKRef<VEKPathElement> VEKSurfacicUIDisplayer::ConvertFromISOPath(VEKPathElement* isoPath)
{
    if (!IsInputsDisplayOn() || !isoPath)
        return nullptr;
    isoPath->InitToTopElement();
    // The path must begin with an ISO; any other first element gives a null result.
    if (!VEKQuery<VEKISO>(isoPath->NextChildElement()))
        return nullptr;
    const VEKIBuildPath_var feature = isoPath->SearchObject(VEKKvo3DGeometricalElement::ClassName());
    const VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    if (!feature || !editor)
        return nullptr;

    const VEKPathElement activePath = editor->GetUIActiveObject();
    VEKRef<VEKPathElement> modelPath = feature->ExtractPathElement(&activePath);
    if (modelPath) {
        modelPath->InitToLeafElement();
        modelPath->AddChildElement(isoPath->NextChildElement());
    }
    return modelPath;
}
