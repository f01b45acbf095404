#pragma once

#include <widgets/VEKDlgFrame.h>
#include <widgets/VEKGraph.h>

class VEKGraphView;

/// Lays out the trees of a graph, one node a row, and shows them in a widget: its associated view.
/// The viewer ends with that view.
class VEK_API VEKGraphViewer : public VEKCommand
{
    VEK_CLASS(VEKGraphViewer, VEKCommand);

    struct Options
    {
        bool boundedViewpoint = false;
        bool anchoredViewpoint = false;
        bool packed = false;
        bool centred = false;
        int depthMargin = 10;
        int widthMargin = 10;
    };

    /// A node as it was laid out; its place is in pixels.
    struct Row
    {
        VEKGraphNode::Look look;
        int left = 0;
        int top = 0;
    };

    VEKGraphViewer(VEKDialog* parent, const VEKString& name, VEKDlgStyle style, int width, int height);

    void RequestDelayedDestruction() override;

    VEKGraph& GetGraph() { return _graph; }
    VEKDialog* GetAssociatedView() const;
    void SetOptions(const Options& options) { _options = options; }

    void doLayout();

    /// Makes the last layout the one that is seen.
    void update() { _shown = _laidOut; }
    const std::vector<Row>& GetShownRows() const { return _shown; }

    /// Zooms out until every shown row is in the view.
    void Reframe();
    double GetZoom() const { return _zoom; }

private:
    void LayOut(const VEKGraphNode& node, int depth);

    VEKGraph _graph;
    VEKWeak<VEKGraphView> _view;
    Options _options;
    int _width;
    int _height;
    std::vector<Row> _laidOut;
    std::vector<Row> _shown;
    double _zoom = 1;
};

/// The widget in which a graph viewer draws. It bears the viewer's name.
class VEK_API VEKGraphView : public VEKDlgFrame
{
    VEK_CLASS(VEKGraphView, VEKDlgFrame);

    VEKGraphView(VEKDialog* parent, VEKGraphViewer& viewer, VEKDlgStyle style);

    void RequestDelayedDestruction() override;

    VEKGraphViewer* GetViewer() const { return _viewer; }

private:
    VEKWeak<VEKGraphViewer> _viewer;
};
