/*
 * Draws a plane, a body or a cell as a highlight and answers the pointer, clicks and menu of its
 * manipulator. The three public builders differ only in the drawing step they hand to Build.
 * Events enter through AnalyseNotification, and React decides whether they end here or travel on
 * to the father. The optional path affects both sides: it lets pointer events be sent anew, and it
 * is the object given to whoever asks what was picked.
 */
#include "VEKKFLUIShapeRep.h"

#include "Failure.h"
#include "VEKGuiShapeRep.h"

#include <scene/VEKManipulator.h>
#include <scene/VEKPathElement.h>
#include <widgets/VEKDlgNotifications.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIShapeRep, VEKKFLUIRep);

// Makes the model, attaches the manipulator, draws, and only then adds the result to the ISO, so a
// failed drawing is not displayed. Use it once per object, because _manipulator remembers a single
// one for destruction.
template <class Draw>
HRESULT VEKKFLUIShapeRep::Build(const VEKUnicodeString& text, Draw draw)
{
    const auto shape = VEKMake<VEKGuiShapeRep>();
    if (const HRESULT result = MakeModel(shape); FAILED(result))
        return result;
    _manipulator = new VEKManipulator(this, MainManipulatorName, shape.Get());
    const HRESULT result = draw(*shape);
    return FAILED(result) ? result : AddToISO(text);
}

HRESULT VEKKFLUIShapeRep::BuildPlane(const VEKMathPlane& plane, const VEKUnicodeString& text,
                                     const VEKGuiGraphicAttributeSet& attributes)
{
    return Build(text, [&](VEKGuiShapeRep& shape) { return shape.BuildFromPlane(plane, attributes); });
}

HRESULT VEKKFLUIShapeRep::BuildBody(const VEKBody* body, const VEKListPtrVEKCell* excluded,
                                    const VEKUnicodeString& text, const VEKGuiGraphicAttributeSet& attributes)
{
    // Tested before Build, so that a null body leaves no model or manipulator behind.
    if (!body)
        return Failure(ClassName());
    return Build(text, [&](VEKGuiShapeRep& shape) { return shape.BuildFromBody(body, excluded, attributes); });
}

HRESULT VEKKFLUIShapeRep::BuildCell(VEKCell* cell, const VEKUnicodeString& text,
                                    const VEKGuiGraphicAttributeSet& attributes)
{
    if (!cell)
        return Failure(ClassName());
    return Build(text, [&](VEKGuiShapeRep& shape) { return shape.BuildFromCell(cell, attributes); });
}

void VEKKFLUIShapeRep::SetPathElement(const VEKPathElement& path)
{
    _path = VEKMake<VEKPathElement>(path);
}

void VEKKFLUIShapeRep::RequestDelayedDestruction()
{
    _path = nullptr; // It holds the container, which could otherwise never end.
    // The exchange clears the member first, so a second request does not destroy the manipulator
    // twice.
    if (VEKManipulator* manipulator = std::exchange(_manipulator, nullptr))
        manipulator->Destroy();
    ShownRep::RequestDelayedDestruction();
}

// Hands out the path only if it is of the class asked for; otherwise, or without a path, the
// answer is null.
VEKRef<VEKBaseUnknown> VEKKFLUIShapeRep::SendCommandSpecificObject(const char* className, VEKNotification*)
{
    return _path && _path->IsAKindOf(className) ? _path : nullptr;
}

HRESULT VEKKFLUIShapeRep::SetPickMode(VEKBoolean pick)
{
    // Sets the drawn model first. If that fails, the base class is not called and the entry's own
    // list keeps its mode.
    const HRESULT result = SetBagMode(&VEKRep::SetPickMode, pick ? VEKRep::Pickable : VEKRep::Unpickable);
    return FAILED(result) ? result : VEKKFLUIRep::SetPickMode(pick);
}

VEKNotifPropagationMode VEKKFLUIShapeRep::AnalyseNotification(VEKCommand* sender, VEKNotification* notification)
{
    return React(sender, notification) ? VEKNotifDontTransmitToFather : VEKNotifTransmitToFather;
}

// What is passed on is sent anew, so that the receiver asks this object, not the manipulator, for the path.
bool VEKKFLUIShapeRep::React(VEKCommand* sender, VEKNotification* notification)
{
    // Moves over the highlight are stopped here and not reported.
    if (VEKQuery<VEKMove>(notification))
        return true;
    if (VEKQuery<VEKPreactivate>(notification))
        return ReactToPointer(true, notification);
    if (VEKQuery<VEKEndPreactivate>(notification))
        return ReactToPointer(false, notification);
    if (VEKQuery<VEKActivate>(notification)) {
        // Returning true stops the original, so the father gets the activation once, from this
        // object.
        SendToFather(notification);
        return true;
    }
    if (VEKQuery<VEKContext>(notification))
        return ReactToRightClick(notification);
    return VEKQuery<VEKDlgMenuIActivateNotification>(notification) && ReactToMenuEntry(sender);
}

// The highlight follows the pointer even without a path, but then false lets the original
// notification travel on by itself.
bool VEKKFLUIShapeRep::ReactToPointer(bool over, VEKNotification* notification)
{
    if (!ShowPointerOver(over) || !_path)
        return false;
    SendToFather(notification);
    return true;
}

// With no menu to take over, the click is left to the father. Otherwise it ends here and the hide
// entry is added.
bool VEKKFLUIShapeRep::ReactToRightClick(VEKNotification* notification)
{
    VEKDlgContextualMenu* menu = TakeOverMenu(notification);
    if (menu)
        AddMenuEntry(*menu, HideEntry);
    return menu != nullptr;
}

// A missing sender counts as handled. An entry with another name belongs to someone else and goes
// on to the father.
bool VEKKFLUIShapeRep::ReactToMenuEntry(const VEKCommand* entry)
{
    if (!entry)
        return true;
    if (entry->GetName() != HideEntry.name)
        return false;
    ToggleShowMode();
    return true;
}
