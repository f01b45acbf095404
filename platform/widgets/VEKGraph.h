#pragma once

#include <foundation/VEKEventSubscriber.h>
#include <foundation/VEKString.h>

/// A node of a graph: an icon and a text. It keeps the nodes that its arcs lead to.
class VEK_API VEKGraphNode : public VEKBaseUnknown
{
    VEK_CLASS(VEKGraphNode, VEKBaseUnknown);

    enum FillStyle
    {
        Hollow = 0,
        Solid = 1
    };

    struct Look
    {
        VEKUnicodeString text;
        VEKUnicodeString pixmap;
        bool decorated = true;
        FillStyle fill = Solid;
        bool underlined = false;
    };

    explicit VEKGraphNode(Look look) : _look(std::move(look)) {}

    const Look& GetLook() const { return _look; }

    void AddArcTo(VEKRef<VEKGraphNode> child) { _children.push_back(std::move(child)); }
    const std::vector<VEKRef<VEKGraphNode>>& GetChildren() const { return _children; }

private:
    Look _look;
    std::vector<VEKRef<VEKGraphNode>> _children;
};

/// The trees that a VEKGraphViewer shows.
class VEKGraph
{
public:
    /// Published by the viewer when its graph is about to go.
    static constexpr VEKCallbackEvent GRAPH_DESTROYED = "GRAPH_DESTROYED";

    void AddTree(VEKRef<VEKGraphNode> root) { _roots.push_back(std::move(root)); }
    void DeleteNodes() { _roots.clear(); }
    const std::vector<VEKRef<VEKGraphNode>>& GetRoots() const { return _roots; }

private:
    std::vector<VEKRef<VEKGraphNode>> _roots;
};
