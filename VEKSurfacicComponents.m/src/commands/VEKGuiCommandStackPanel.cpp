/*
 * Draws a list of name and icon pairs as one chain of graph nodes, each entry hanging from the one
 * before it. Adding or removing an entry goes through Refresh, which throws the old nodes away and
 * rebuilds the graph from the list. The viewer is held weakly and may go before the panel does, so
 * Refresh does nothing without it.
 */
#include "VEKGuiCommandStackPanel.h"

#include <widgets/VEKGraphViewer.h>

namespace {

constexpr VEKDlgStyle panelStyle = 0x404000;
constexpr int viewerWidth = 200;
constexpr int viewerHeight = 50;
constexpr VEKGraphViewer::Options viewerOptions = {.boundedViewpoint = true,
                                                   .anchoredViewpoint = true,
                                                   .packed = true,
                                                   .centred = true,
                                                   .depthMargin = 4,
                                                   .widthMargin = 4};

} // namespace

VEKGuiCommandStackPanel::VEKGuiCommandStackPanel(VEKDialog* window)
    : VEKFrmDialog(window, "CommandStackPanel", panelStyle)
{
    BuildViewer();
    Refresh();
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &VEKGuiCommandStackPanel::OnWindowClose);
}

const char* VEKGuiCommandStackPanel::GetResourceFilename(int index) const
{
    return index <= 0 ? "VEKGuiCommandStackPanel" : VEKFrmDialog::GetResourceFilename(index - 1);
}

void VEKGuiCommandStackPanel::RequestDelayedDestruction()
{
    if (VEKGraphViewer* viewer = _viewer) {
        // ForgetViewer sets the field to null, hence the local copy. It also removes the callback
        // first, so destroying the viewer does not call back into this panel.
        ForgetViewer();
        viewer->RequestDelayedDestruction();
    }
    ClearEntries();
    VEKFrmDialog::RequestDelayedDestruction();
}

void VEKGuiCommandStackPanel::AddEntry(VEKUnicodeString name, VEKUnicodeString icon)
{
    _entries.Append({name.IsEmpty() ? "Unknown" : std::move(name), std::move(icon)});
    Refresh();
}

void VEKGuiCommandStackPanel::RemoveLastEntry()
{
    // Positions count from one, so Size() is the last entry. An empty list is left as it is.
    if (!_entries.IsEmpty())
        _entries.RemovePosition(_entries.Size());
    Refresh();
}

void VEKGuiCommandStackPanel::Refresh()
{
    if (!_viewer)
        return;
    VEKGraph& graph = _viewer->GetGraph();
    // Nodes go before the test for an empty list, so removing the last entry leaves a blank graph.
    graph.DeleteNodes();
    if (_entries.IsEmpty())
        return;

    VEKGraphNode* previous = nullptr;
    // With entries A, B and C, A becomes the root and C is underlined. A lone entry has no
    // previous node and stays plain. Addresses are compared, so two entries with equal text are
    // not confused.
    for (const Entry& entry : _entries) {
        const auto node =
            VEKMake<VEKGraphNode>(VEKGraphNode::Look{.text = entry.name,
                                                     .pixmap = entry.icon,
                                                     .decorated = false,
                                                     .fill = VEKGraphNode::Hollow,
                                                     .underlined = previous && &entry == &_entries.Last()});
        if (previous)
            previous->AddArcTo(node);
        else
            graph.AddTree(node);
        previous = node.Get();
    }
    _viewer->doLayout();
    _viewer->update();
    _viewer->Reframe();
}

void VEKGuiCommandStackPanel::BuildViewer()
{
    auto* frame = new VEKDlgFrame(this, "frameGene", VEKDlgFrameBorderless);
    _viewer = new VEKGraphViewer(frame, "entriesviewer", VEKDlgFrameBorderless, viewerWidth, viewerHeight);
    _graphDestroyed = AddCallback(_viewer, VEKGraph::GRAPH_DESTROYED, &VEKGuiCommandStackPanel::ForgetViewer);
    _viewer->SetFather(this);
    _viewer->SetOptions(viewerOptions);

    // The lines are only to be read: what the user does to them must reach no command.
    VEKDialog* view = _viewer->GetAssociatedView();
    view->SetFather(nullptr);
    frame->Attach4Sides(view);
    Attach4Sides(frame);
}

void VEKGuiCommandStackPanel::ForgetViewer()
{
    _viewer->GetGraph().DeleteNodes();
    RemoveCallback(_viewer, _graphDestroyed);
    _viewer = nullptr;
}

void VEKGuiCommandStackPanel::OnWindowClose(VEKCommand*, VEKNotification*, void*)
{
    SetVisibility(VEKDlgHide);
}
