/*
 * Builds a dialog with one editor for each of three coordinates and, below them, a selector for an
 * axis system. The rows are driven by componentRows and placed on a shared set of tabulation
 * lines. BuildPanel has to run before SetElemFeature or SetHighlight can have an effect, since it
 * creates the selector they act on. The dialog decides nothing itself: its buttons are passed on
 * to the father.
 */
#include <quorlith/widgets/VEKKFLUIPanelCoord.h>

#include "MenuItems.h"

#include <model/VEKIParmPublisher.h>
#include <model/VEKITvrParamFrame.h>
#include <model/VEKITvrParm.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <quorlith/widgets/VEKKFLUISelector.h>
#include <widgets/VEKDlgLabel.h>

namespace {

constexpr VEKDlgStyle panelStyle = 0x2200100;

// The tabulation lines: one row every ten, the labels on the left, and the fields stretching between two more lines.
constexpr int rowSpacing = 10;
constexpr int labelsLine = 0;
constexpr int fieldsStartLine = 10;
constexpr int fieldsEndLine = 20;

// Widget names for one coordinate. The order of componentRows has to match the order x, y, z of
// the parameters in BuildPanel, because one row index serves both.
struct ComponentRow
{
    const char* frame;
    const char* label;
    const char* editor;
};

constexpr ComponentRow componentRows[] = {
    {"FraX", "LabX", "CoordX"},
    {"FraY", "LabY", "CoordY"},
    {"FraZ", "LabZ", "CoordZ"},
};

VEKGuiContextualMenuData AxisSystemMenu()
{
    constexpr const char* category = "VEKKFLWireframeCategory";
    return MenuItem(removeItem) | VEKGuiContextualMenuData(category, "VEKKFLAxisSystemMenu") |
           VEKGuiContextualMenuData(category, "VEKKFLAxisSystemFromRobotMenu");
}

void LayOutRow(VEKDlgFrame& rows, int row, const VEKDialog* label, const VEKDialog* field)
{
    rows.SetHorizontalTabulation(row * rowSpacing, VEKDlgAttachCentre, {label, field});
    rows.SetVerticalTabulation(labelsLine, VEKDlgAttachStart, {label});
    rows.SetVerticalTabulation(fieldsStartLine, VEKDlgAttachStart, {field});
    rows.SetVerticalTabulation(fieldsEndLine, VEKDlgAttachStretch, {field});
}

} // namespace

VEKKFLUIPanelCoord::VEKKFLUIPanelCoord(VEKDialog* parent) : VEKFrmDialog(parent, "PanelCoord", panelStyle)
{
    // The three buttons share one callback, and the father tells them apart by the notification it
    // receives.
    for (VEKNotification* button : {GetDiaOKNotification(), GetWindCloseNotification(), GetDiaCANCELNotification()})
        AddAnalyseNotificationCB(this, button, &VEKKFLUIPanelCoord::PushOK);
}

void VEKKFLUIPanelCoord::BuildPanel(VEKITvrParm_var x, VEKITvrParm_var y, VEKITvrParm_var z)
{
    auto* rows = new VEKDlgFrame(this, "FraDir", VEKDlgFrameBorderless);
    const VEKIParmPublisher_var publisher = VEKGuiBasicUtilitiesServices::GetCurrentPart();
    const VEKITvrParamFrame_var parameters[] = {x, y, z};

    int row = 0;
    for (const ComponentRow& names : componentRows) {
        auto* frame = new VEKDlgFrame(rows, names.frame, VEKDlgFrameBorderless | VEKDlgFrameUntitled);
        // A null parameter leaves its frame without an editor, but the row is still laid out, so
        // the rows below keep their places.
        if (const VEKITvrParamFrame_var& parameter = parameters[row])
            frame->Attach4Sides(
                parameter->CreateEditor(publisher, frame, VEKTvrWithSpinner | VEKTvrNoLabel, names.editor));
        LayOutRow(*rows, row++, new VEKDlgLabel(rows, names.label), frame);
    }

    // Created after the loop, when row has reached 3, which puts the selector under the
    // coordinates.
    _axisSelector = new VEKKFLUISelector(rows, "FraAxis", VEKDlgFrameBorderless, 0, VEKKFLUISelector::DefaultAbsolute,
                                         AxisSystemMenu(), VEKKFLUISelector::NameView, VEKTrue, VEKFalse);
    _axisLabel = new VEKDlgLabel(rows, "LabelAxis", VEKDlgLeftAligned);
    LayOutRow(*rows, row, _axisLabel, _axisSelector);
    Attach4Sides(rows);
}

// Has no effect until the selector exists.
void VEKKFLUIPanelCoord::SetElemFeature(const VEKISpecObject_var& axisSystem)
{
    if (_axisSelector)
        _axisSelector->SetFeature(axisSystem);
}

void VEKKFLUIPanelCoord::SetHighlight()
{
    if (_axisSelector)
        _axisSelector->SetSelect();
}

void VEKKFLUIPanelCoord::PushOK(VEKCommand*, VEKNotification* notification, VEKCommandClientData)
{
    SendNotification(GetFather(), notification);
}

const char* VEKKFLUIPanelCoord::GetResourceFilename(int index) const
{
    return index <= 0 ? "VEKKFLUIPanelCoord" : VEKFrmDialog::GetResourceFilename(index - 1);
}
