/*
 * Lists update warnings in a table, one line for each diagnosis of a feature, and shows the
 * selected one in full in an editor and as drawn bodies in the 3D view. The vector of warnings
 * runs parallel to the table: a line number is also an index into it, so both must be filled and
 * cleared together. Selecting a line replaces the drawn symbols, and the contextual menu then
 * works on that same selection. Closing the panel removes the symbols, tells the caller and ends
 * in a delayed destruction.
 */
#include <quorlith/commands/VEKGuiUpdateWarningPanel.h>

#include <commands/VEKTransaction.h>
#include <foundation/Environment.h>
#include <foundation/VEKMsgCatalog.h>
#include <model/VEKIBuildPath.h>
#include <quorlith/commands/VEKGuiBodyInErrorSymbol.h>
#include <quorlith/services/VEKGuiBasicUtilitiesServices.h>
#include <scene/VEKViewer.h>
#include <shape/VEKIKFLWarningDiagnosisMng.h>
#include <shape/VEKPyvUtilitiesServices.h>
#include <shape/VEKUpdateWarningServices.h>
#include <shell/VEKCenterGraph.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmNavigGraphicWindow.h>
#include <topology/VEKYRTDiagnosis.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgDecorator.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgMultiList.h>
#include <widgets/VEKDlgPushItem.h>

VEK_IMPLEMENT_COMPONENT(VEKGuiUpdateWarningPanelCloseNotif, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKGuiUpdateWarningPanel, VEKFrmDialog);

namespace {

// The order must match the column titles given in BuildList. ColumnCount stays last, since it
// serves as the number of columns.
enum Column
{
    FeatureColumn,
    SeverityColumn,
    MessageColumn,
    ColumnCount
};

constexpr VEKDlgStyle panelStyle = 0x11000000;
constexpr int visibleLines = 4;
constexpr int messageWidth = 40;
constexpr unsigned locationColour = 245;

VEKUnicodeString Text(const char* key, const char* fallBack)
{
    return VEKMsgCatalog::BuildMessage(VEKGuiUpdateWarningPanel::ClassName(), key, {}, fallBack);
}

bool AreSeveralPanelsAllowed()
{
    // Read once, at the first call, and kept for the life of the process: changing the variable
    // later has no effect.
    static const bool allowed = VEKGetEnvValue("DBG_PVK_SEVERAL_WARNING_PANELS_ALLOWED") == 0;
    return allowed;
}

VEKGuiUpdateWarningPanel* FindLivePanel(const VEKDialog& window)
{
    // A panel already asked to destroy itself is not handed out. Null makes GetWarningPanel build
    // a new one.
    for (int number = 0; number < window.GetChildCount(); ++number)
        if (auto* panel = VEKQuery<VEKGuiUpdateWarningPanel>(window.GetChildFromChildNumber(number)))
            return panel->IsDestructionRequested() ? nullptr : panel;
    return nullptr;
}

/// Null when there is nothing to draw.
VEKGuiBodyInErrorSymbol* Draw(const VEKListPtrVEKBody& bodies, std::optional<unsigned> colour)
{
    if (bodies.IsEmpty())
        return nullptr;
    auto* symbol = new VEKGuiBodyInErrorSymbol(nullptr);
    // The symbol lies over the real geometry, so it must not catch the user's picks.
    symbol->SetNoPick(1);
    if (colour)
        symbol->SetColor(*colour);
    symbol->SetSurfaceDisplay(VEKTrue);
    symbol->SetBody(bodies);
    return symbol;
}

} // namespace

VEKGuiUpdateWarningPanel* VEKGuiUpdateWarningPanel::GetWarningPanel(VEKDialog* father)
{
    if (!father)
        return nullptr;
    if (!AreSeveralPanelsAllowed()) {
        // A decorator is replaced by its father window, so that the search and the creation below
        // use the same parent whichever of the two the caller passes.
        if (VEKQuery<VEKDlgDecorator>(father) && father->GetFatherWindow())
            father = father->GetFatherWindow();
        if (VEKGuiUpdateWarningPanel* panel = FindLivePanel(*father)) {
            panel->ClearWarnings();
            return panel;
        }
    }
    return new VEKGuiUpdateWarningPanel(father);
}

VEKGuiUpdateWarningPanel::VEKGuiUpdateWarningPanel(VEKDialog* father)
    : VEKFrmDialog(father, "UpdateWarningPanel", panelStyle)
{
    // The list has to exist before the tabulations below, which place it together with the editor.
    BuildList();
    _editor = new VEKDlgEditor(this, "WarnEditor", VEKDlgEditorReadOnly | VEKDlgEditorManyLines);
    _editor->SetVisibleTextHeight(visibleLines);

    SetVerticalTabulation(0, VEKDlgAttachStart, {_list, _editor});
    SetVerticalTabulation(1, VEKDlgAttachStretch, {_list, _editor});
    SetHorizontalTabulation(0, VEKDlgAttachStart, {_list});
    SetHorizontalTabulation(1, VEKDlgAttachStretch, {_list});

    // The window's own close control and the Close button end in the same handler.
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &VEKGuiUpdateWarningPanel::OnClose);
    AddAnalyseNotificationCB(this, GetDiaCLOSENotification(), &VEKGuiUpdateWarningPanel::OnClose);
    SetVisibility(VEKDlgShow);
}

VEKGuiUpdateWarningPanel::~VEKGuiUpdateWarningPanel()
{
    // Handed over instead of deleted here, so that the notification outlives the panel until the
    // transaction ends.
    VEKCleaner::DeleteOnTransactionEnd(std::move(_closeNotification));
}

void VEKGuiUpdateWarningPanel::BuildList()
{
    _list = new VEKDlgMultiList(this, "ListOfWarnings");
    _list->SetColumnTitles({Text("Col1", "Features"), Text("Col2", "Severity"), Text("Col3", "Message")});
    _list->SetVisibleColumnCount(ColumnCount);
    _list->SetVisibleTextHeight(visibleLines);
    _list->SetColumnTextWidth(MessageColumn, messageWidth);

    _menu = new VEKDlgContextualMenu(_list, "ContextMenu");
    _centreItem = new VEKDlgPushItem(_menu, "CenterGraph");
    _reframeItem = new VEKDlgPushItem(_menu, "ReframeOn");

    using Panel = VEKGuiUpdateWarningPanel;
    AddAnalyseNotificationCB(_list, _list->GetListSelectNotification(), &Panel::OnSelection);
    // The items are enabled or disabled each time the menu is shown, not when the selection
    // changes.
    AddAnalyseNotificationCB(_menu, _menu->GetVisibilityNotification(), &Panel::OnMenuVisibility);
    AddAnalyseNotificationCB(_centreItem, _centreItem->GetMenuIActivateNotification(), &Panel::OnCenterGraph);
    AddAnalyseNotificationCB(_reframeItem, _reframeItem->GetMenuIActivateNotification(), &Panel::OnReframe);
}

const char* VEKGuiUpdateWarningPanel::GetResourceFilename(int index) const
{
    return index <= 0 ? ClassName() : VEKFrmDialog::GetResourceFilename(index - 1);
}

void VEKGuiUpdateWarningPanel::RequestDelayedDestruction()
{
    // The symbols are held by weak pointers, which delete nothing: they must be removed from the
    // display explicitly before the panel goes.
    DestroySymbols();
    VEKFrmDialog::RequestDelayedDestruction();
}

void VEKGuiUpdateWarningPanel::AddWarnings(const VEKIKFLWarningDiagnosisMng_var& manager)
{
    // Clearing comes before the null test, so a null manager leaves an empty panel, not the
    // previous warnings.
    ClearWarnings();
    if (!manager)
        return;
    VEKListValVEKISpecObject_var features;
    manager->GetFeaturesWithWarnings(features);
    // A feature with three diagnoses takes three lines, each with its name. A null diagnosis is
    // skipped without leaving a gap, since AddLine numbers lines by what is stored.
    for (const VEKISpecObject_var& feature : features)
        for (const VEKRef<VEKYRTDiagnosis>& diagnosis : manager->GetDiagnoses(feature))
            if (diagnosis)
                AddLine(feature, diagnosis);
}

void VEKGuiUpdateWarningPanel::AddLine(const VEKISpecObject_var& feature, const VEKRef<VEKYRTDiagnosis>& diagnosis)
{
    const int line = static_cast<int>(_warnings.size());
    VEKUnicodeString text =
        VEKUpdateWarningServices::GetDiagnosisText(*diagnosis, VEKUpdateWarningServices::DiagnosticOnly);
    // The stored text keeps its line breaks for the editor. The table shows the copy flattened to
    // one line below.
    _warnings.push_back({feature, diagnosis, text});

    // Any severity other than information is shown as a warning.
    const bool isInformation = diagnosis->GetSeverity() == VEKSeverityInformation;
    text.ReplaceAll("\n", " ");
    _list->SetColumnItem(FeatureColumn, VEKPyvUtilitiesServices::GetSpecDisplayName(feature), line);
    _list->SetColumnItem(SeverityColumn, isInformation ? Text("Info", "Information") : Text("Warn", "Warning"), line);
    _list->SetColumnItem(MessageColumn, text, line);
}

void VEKGuiUpdateWarningPanel::ClearWarnings()
{
    // The symbols belong to the selected warning, which is about to disappear.
    DestroySymbols();
    _warnings.clear();
    _list->ClearLine();
    _editor->ClearLine();
}

void VEKGuiUpdateWarningPanel::GetSelectedLines(VEKRawCollint& oLines) const
{
    oLines = VEKRawCollint(_list->GetSelect());
}

/// Null unless exactly one line is selected.
const VEKGuiUpdateWarningPanel::Warning* VEKGuiUpdateWarningPanel::FindSelectedWarning() const
{
    const std::vector<int> lines = _list->GetSelect();
    // The pointer leads into the vector, so it must not be kept across AddLine or ClearWarnings.
    return lines.size() == 1 && lines.front() < std::ssize(_warnings) ? &_warnings[lines.front()] : nullptr;
}

void VEKGuiUpdateWarningPanel::DestroySymbols()
{
    // Each field is set to null before the request is made, so a second call finds nothing to
    // destroy. The loop goes over addresses because the fields themselves must be reset.
    for (VEKWeak<VEKGuiBodyInErrorSymbol>* held : {&_faultySymbol, &_locationSymbol})
        if (VEKGuiBodyInErrorSymbol* symbol = std::exchange(*held, nullptr))
            symbol->RequestDelayedDestruction();
}

void VEKGuiUpdateWarningPanel::OnSelection(VEKCommand*, VEKNotification*, void*)
{
    // Done before the selection is looked at, so selecting no line or several lines also leaves
    // nothing drawn.
    DestroySymbols();
    const Warning* warning = FindSelectedWarning();
    if (!warning) {
        _editor->ClearLine();
        return;
    }
    VEKListPtrVEKBody faulty;
    VEKListPtrVEKBody location;
    warning->diagnosis->GetLocation(faulty, location, true);
    // The location gets its own colour, while the faulty bodies keep the symbol's default. Either
    // field stays null when its list is empty, which is how OnMenuVisibility and OnReframe know
    // whether there is something to frame.
    _locationSymbol = Draw(location, locationColour);
    _faultySymbol = Draw(faulty, std::nullopt);
    _editor->SetText(warning->text);
}

void VEKGuiUpdateWarningPanel::OnMenuVisibility(VEKCommand*, VEKNotification*, void*)
{
    if (_menu->GetVisibility() != VEKDlgShow)
        return;
    // The line under the pointer must be the selected one. Opening the menu on another line, or
    // with several selected, disables both items.
    const Warning* warning = _list->IsSelected(_list->GetContextualLine()) ? FindSelectedWarning() : nullptr;
    _reframeItem->SetSensitivity(VEKDlgEnableIf(warning && _faultySymbol));
    _centreItem->SetSensitivity(VEKDlgEnableIf(warning && warning->feature));
}

void VEKGuiUpdateWarningPanel::OnCenterGraph(VEKCommand*, VEKNotification*, void*)
{
    const auto* window = VEKQuery<VEKFrmNavigGraphicWindow>(VEKFrmLayout::FindCurrentWindow());
    const Warning* warning = FindSelectedWarning();
    const VEKIBuildPath_var feature = warning ? warning->feature : nullptr;
    const VEKRef<VEKPathElement> workingPath = VEKGuiBasicUtilitiesServices::GetWorkingPathFrmEditor();
    VEKVisContextualManager* context = VEKVisContextualManager::GetContextualManager();
    if (!window || !window->GetNavigBox() || !feature || !workingPath || !context)
        return;

    if (const VEKRef<VEKPathElement> path = feature->ExtractPathElement(workingPath.Get())) {
        // The path is put in the contextual selection only for the length of the command, then
        // cleared so that it does not linger there.
        context->SetSelection(path.Get());
        VEKMake<VEKCenterGraph>()->CenterGraph("OnPSO", window->GetNavigBox());
        context->SetSelection(nullptr);
    }
}

void VEKGuiUpdateWarningPanel::OnReframe(VEKCommand*, VEKNotification*, void*)
{
    // Stays null when no faulty body is drawn, and the view is then left alone.
    VEK3DBoundingSphere* bounds = nullptr;
    if (_faultySymbol)
        _faultySymbol->Get3DBoundingSphere(&bounds);
    VEKViewer* viewer = VEKFrmLayout::FindCurrentViewer();
    if (!bounds || !viewer)
        return;

    const VEKSupport* support = viewer->GetSupport();
    VEK3DViewpoint view = viewer->GetMain3DViewpoint();
    // With clipping on, the sphere is first cut by the support, so the view frames the part that
    // remains visible. The change is made on a local viewpoint, which the viewer then moves to
    // gradually.
    view.Reframe(support && support->IsClippingOn() ? support->Clip(*bounds) : *bounds, viewer->GetGraphicSize());
    viewer->AnimateViewpoint(view);
}

void VEKGuiUpdateWarningPanel::OnClose(VEKCommand*, VEKNotification*, void*)
{
    SetVisibility(VEKDlgHide);
    DestroySymbols();
    // The caller is notified while the panel still exists. The request for destruction has to stay
    // last.
    SendNotification(_caller, GetCloseNotification());
    RequestDelayedDestruction();
}
