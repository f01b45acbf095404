/*
 * Builds an indicator from an arrow and a box that draw from one shared record, _data. Build fills
 * the record, makes the arrow, the box and the box's manipulator, and joins the ISO last. From
 * then on the manipulator's notifications drive the indicator: a drag writes its step into the
 * record and refreshes the ISO, a double click goes out as an activation, and the contextual menu
 * offers hiding and a box with the short help.
 */
#include "VEKKFLUIIndicatorRep.h"

#include "Failure.h"
#include "VEKGuiArrowRep.h"
#include "VEKGuiIndicatorData.h"
#include "VEKGuiIndicatorRep.h"

#include <scene/VEK3DManipulator.h>
#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgDocument.h>
#include <widgets/VEKDlgNotify.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIIndicatorRep, VEKKFLUIRep);

namespace {

constexpr VEKDlgStyle PropertyBoxStyle = 0x100000;

} // namespace

// The record must exist before the arrow and the box, which both get a pointer to it. A failure at
// any step returns before AddToISO, so a half-built indicator is not added there.
HRESULT VEKKFLUIIndicatorRep::Build(const VEKMathPoint& anchor, const VEKUnicodeString& text,
                                    const VEKUnicodeString& shortHelp, const VEKGuiGraphicAttributeSet& attributes)
{
    if (const HRESULT result = MakeModel(); FAILED(result))
        return result;
    _data = VEKMake<VEKGuiIndicatorData>();
    if (!_data)
        return Failure(ClassName());
    _data->SetAnchor(anchor);
    _data->SetOffset(attributes.labelOffsetX, attributes.labelOffsetY);

    HRESULT result = BuildArrow(attributes);
    if (SUCCEEDED(result))
        result = BuildBox(anchor, text, attributes);
    return FAILED(result) ? result : AddToISO(shortHelp);
}

HRESULT VEKKFLUIIndicatorRep::BuildArrow(const VEKGuiGraphicAttributeSet& attributes)
{
    auto* arrow = MakeChild<VEKGuiArrowRep>();
    if (!arrow)
        return Failure(ClassName());
    // Only the box carries a manipulator, so the arrow must not catch the pointer.
    arrow->SetPickMode(VEKRep::Unpickable);
    return arrow->Build(_data.Get(), attributes);
}

HRESULT VEKKFLUIIndicatorRep::BuildBox(const VEKMathPoint& anchor, const VEKUnicodeString& text,
                                       const VEKGuiGraphicAttributeSet& attributes)
{
    auto* box = MakeChild<VEKGuiIndicatorRep>();
    if (!box)
        return Failure(ClassName());
    VEKRef<VEKPixelImage> icon;
    // An empty name is allowed and hands the box a null icon; a name whose file gives no image
    // stops the build.
    if (!attributes.iconName.IsEmpty()) {
        icon = VEKPixelImage::CreateFromFile(VEKGetImagePathName(attributes.iconName));
        if (!icon)
            return Failure(ClassName());
    }
    const HRESULT result = box->Build(_data.Get(), icon.Get(), text, attributes);
    return FAILED(result) ? result : BuildManipulator(*box, anchor);
}

HRESULT VEKKFLUIIndicatorRep::BuildManipulator(VEKRep& box, const VEKMathPoint& anchor)
{
    _manipulator = new VEK3DManipulator(this, MainManipulatorName, &box, VEK3DManipulator::ScreenTranslation);
    if (!_manipulator)
        return Failure(ClassName());
    _manipulator->SetPosition(VEKMathAxis(anchor));

    // One loop subscribes all the pairs, so another gesture needs just a row here and its method.
    const std::pair<const char*, decltype(&VEKKFLUIIndicatorRep::EditCB)> callbacks[] = {
        {VEKManipulator::GetVEKPreactivate(), &VEKKFLUIIndicatorRep::PreactivateCB},
        {VEKManipulator::GetVEKEndPreactivate(), &VEKKFLUIIndicatorRep::EndPreactivateCB},
        {VEKManipulator::GetVEKManipulate(), &VEKKFLUIIndicatorRep::ManipulateCB},
        {VEKManipulator::GetVEKEndManipulate(), &VEKKFLUIIndicatorRep::EndManipulateCB},
        {VEKManipulator::GetVEKEdit(), &VEKKFLUIIndicatorRep::EditCB},
        {VEKManipulator::GetVEKContext(), &VEKKFLUIIndicatorRep::ContextCB},
        {VEKManipulator::GetVEKActivate(), &VEKKFLUIIndicatorRep::ActivateCB},
    };
    for (const auto& [notification, callback] : callbacks)
        AddAnalyseNotificationCB(_manipulator, notification, callback);
    return S_OK;
}

// The member is cleared before Destroy runs, so a second call skips the manipulator. Dropping
// _data makes ManipulateCB ignore a late drag.
void VEKKFLUIIndicatorRep::RequestDelayedDestruction()
{
    if (VEK3DManipulator* manipulator = std::exchange(_manipulator, nullptr))
        manipulator->Destroy();
    _data = nullptr;
    ShownRep::RequestDelayedDestruction();
}

void VEKKFLUIIndicatorRep::PreactivateCB(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    ShowPointerOver(true);
}

void VEKKFLUIIndicatorRep::EndPreactivateCB(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    ShowPointerOver(false);
}

void VEKKFLUIIndicatorRep::ManipulateCB(VEKCommand* manipulator, VEKNotification* notification, VEKCommandClientData)
{
    // There may be no step, and _data is null once destruction was requested; in both cases the
    // drawing stays as it is.
    if (const auto step = GetDragStep(manipulator, notification); step && _data) {
        _data->SetMove(*step);
        UpdateISO();
    }
}

void VEKKFLUIIndicatorRep::EndManipulateCB(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    _shortHelp.SetShown(true);
}

void VEKKFLUIIndicatorRep::EditCB(VEKCommand*, VEKNotification* notification, VEKCommandClientData)
{
    SendEditAsActivation(notification);
}

void VEKKFLUIIndicatorRep::ContextCB(VEKCommand*, VEKNotification* notification, VEKCommandClientData)
{
    VEKDlgContextualMenu* menu = TakeOverMenu(notification);
    if (!menu)
        return;
    AddHideEntry(*menu);
    // Without a short help there is nothing to read, so no property entry is added.
    if (!_shortHelp.GetText().IsEmpty())
        AddMenuEntry(*menu, PropertyEntry, static_cast<VEKCommandMethod>(&VEKKFLUIIndicatorRep::PropertyItemCB));
}

// A click, which also starts every drag, stops here: only a double click selects what the indicator points at.
void VEKKFLUIIndicatorRep::ActivateCB(VEKCommand*, VEKNotification*, VEKCommandClientData) {}

void VEKKFLUIIndicatorRep::PropertyItemCB(VEKCommand*, VEKNotification*, VEKCommandClientData)
{
    // The short help and the highlight go before the blocking box opens, so that they do not stay
    // on the screen behind it.
    _shortHelp.SetShown(false);
    SetHighlightMode(VEKFalse);
    if (_shortHelp.GetText().IsEmpty())
        return;
    if (auto* box = new VEKDlgNotify(VEKApplicationFrame::FindMainWindow(), "Notify", PropertyBoxStyle)) {
        box->DisplayBlocked(_shortHelp.GetText(), PropertyEntry.GetTitle());
        box->RequestDelayedDestruction();
    }
}
