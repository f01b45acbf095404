/*
 * Turns trees into rows and fits them to the view. doLayout fills _laidOut, update copies that to
 * the shown rows, and Reframe measures only shown rows, so they are called in that order. A
 * request to destroy the view is passed on to its viewer.
 */
#include <widgets/VEKGraphViewer.h>

#include <algorithm>

namespace {

// In pixels.
constexpr int iconSize = 22;
constexpr int characterWidth = 7;

} // namespace

VEKGraphViewer::VEKGraphViewer(VEKDialog* parent, const VEKString& name, VEKDlgStyle style, int width, int height)
    : VEKCommand(parent, name), _width(width), _height(height)
{
    _view = new VEKGraphView(parent, *this, style);
}

void VEKGraphViewer::RequestDelayedDestruction()
{
    // Repeated requests must not publish the event again.
    if (!IsDestructionRequested())
        GetCallbackManager().DispatchCallbacks(VEKGraph::GRAPH_DESTROYED);
    VEKCommand::RequestDelayedDestruction();
}

VEKDialog* VEKGraphViewer::GetAssociatedView() const
{
    return _view;
}

void VEKGraphViewer::doLayout()
{
    _laidOut.clear();
    for (const VEKRef<VEKGraphNode>& root : _graph.GetRoots())
        LayOut(*root, 0);
}

void VEKGraphViewer::LayOut(const VEKGraphNode& node, int depth)
{
    // The row is counted before the node is added, so a parent stands above its children. With
    // margins of 10, depth 2 in row 3 gives left 64 and top 96.
    const int row = static_cast<int>(_laidOut.size());
    _laidOut.push_back(
        {node.GetLook(), depth * (iconSize + _options.depthMargin), row * (iconSize + _options.widthMargin)});
    for (const VEKRef<VEKGraphNode>& child : node.GetChildren())
        LayOut(*child, depth + 1);
}

void VEKGraphViewer::Reframe()
{
    // Starting from 1 means the view never enlarges: a right edge of 400 in a width of 200 gives
    // 0.5, one of 100 leaves 1.
    _zoom = 1;
    for (const Row& row : _shown) {
        const double right = row.left + iconSize + row.look.text.GetLengthInChar() * characterWidth;
        const double bottom = row.top + iconSize;
        _zoom = std::min({_zoom, _width / right, _height / bottom});
    }
}

VEKGraphView::VEKGraphView(VEKDialog* parent, VEKGraphViewer& viewer, VEKDlgStyle style)
    : VEKDlgFrame(parent, viewer.GetName(), style), _viewer(&viewer)
{}

void VEKGraphView::RequestDelayedDestruction()
{
    if (_viewer)
        _viewer->RequestDelayedDestruction();
    VEKDlgFrame::RequestDelayedDestruction();
}
