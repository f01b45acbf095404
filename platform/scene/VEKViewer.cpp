/*
 * Turns pointer events into notifications about what lies under the pointer, and draws and picks
 * over a scene built afresh for each pass. For a click or a hover, Aim picks the foremost hit and
 * makes a target of it, and Perform moves the hover onto that target before it sends what the
 * action calls for. Send then chooses the receiver: a manipulator, the selector or the indicator.
 * Drag and release skip the picking and go on with the manipulator that the press stored. Sets,
 * editors and menu are held weakly and may have ended between two uses.
 */
#include <scene/VEKViewer.h>

#include <commands/VEKTransaction.h>
#include <scene/VEK3DBagRep.h>
#include <scene/VEK3DGeomRep.h>
#include <scene/VEK3DViewpointEditor.h>
#include <scene/VEKDiscardingRender.h>
#include <scene/VEKI3DGeoVisu.h>
#include <scene/VEKISO.h>
#include <scene/VEKIVisSubElement.h>
#include <scene/VEKManipulator.h>
#include <scene/VEKPickingRender.h>
#include <scene/VEKRecordingRender.h>
#include <scene/VEKRepShortHelp.h>
#include <scene/VEKSelector.h>
#include <scene/VEKXSO.h>
#include <widgets/VEKDlgContextualMenu.h>

#include <ranges>

namespace {

VEKWeak<VEKViewer> currentViewer;

/// One event of the toolkit. The viewer outlives it, even when the event closes its window.
class UserAction
{
public:
    explicit UserAction(VEKViewer* viewer) { VEKCleaner::DeleteOnTransactionEnd(VEKShare<VEKBaseUnknown>(viewer)); }

private:
    VEKTransaction _transaction;
};

// Objects are coloured by model: a path counts for its leaf, and an element with VEKIVisCell for
// its drawn cell. A null set adds nothing.
void AddHighlights(const VEKXSO* set, unsigned color, VEKRender::Highlights& highlights)
{
    for (int position = 0; set && position < set->GetSize(); ++position) {
        const VEKBaseUnknown* element = (*set)[position];
        const auto* path = VEKQuery<VEKPathElement>(element);
        const VEKBaseUnknown* model = path ? path->GetLeaf() : element;
        if (const auto* standIn = VEKQuery<VEKIVisCell>(model))
            model = standIn->GetDrawnCell();
        if (model)
            highlights[model] = color;
    }
}

// Searches from the leaf's end of the hit, so the innermost listening manipulator wins, and one
// that does not listen lets an outer one have the event.
VEKManipulator* FindManipulator(const VEKPickPath& hit)
{
    for (const VEKRef<VEKRep>& rep : std::views::reverse(hit.GetReps())) {
        VEKManipulator* manipulator = rep->GetManipulator();
        if (manipulator && manipulator->IsListening())
            return manipulator;
    }
    return nullptr;
}

// An owner found on the path names the cell itself: whatever follows the owner is cut off, and its
// decoded sub-element takes that place. Without an owner the cell is appended as it is.
void AppendCell(VEKPathElement& path, VEKBaseUnknown& cell)
{
    const VEKIVisSubElement_var owner = path.Search<VEKIVisSubElement>();
    if (!owner) {
        path.AddChildElement(&cell);
        return;
    }
    path.CutBelow(owner.Get());
    path.AddChildElement(owner->DecodeSubElement(cell).Get());
}

/// The installed editor, aimed at the main viewpoint: that may have been exchanged since the editor was made.
VEKRef<VEKViewpointEditor> PrepareEditor(const VEKViewer& viewer)
{
    VEKViewpointEditor* editor = viewer.GetViewpointEditor();
    if (auto* spatial = VEKQuery<VEK3DViewpointEditor>(editor))
        spatial->Set3DViewpoint(viewer.GetMain3DViewpoint());
    return VEKShare(editor);
}

} // namespace

VEKViewer::VEKViewer(VEKCommand* father, const VEKString& name)
    : VEKVizViewer(father, name), _selector(VEKMake<VEKSelector>(this)), _indicator(VEKMake<VEK3DIndicator>(this))
{}

// The menu and the editors are made without a father to end them, so the viewer asks for it.
VEKViewer::~VEKViewer()
{
    if (_menu)
        _menu->RequestDelayedDestruction();
    for (VEKViewpointEditor* editor : _editorsSoFar) {
        if (editor)
            editor->RequestDelayedDestruction();
    }
}

VEKViewer* VEKViewer::GetCurrentViewer()
{
    return currentViewer;
}

void VEKViewer::SetCurrentViewer(VEKViewer* viewer)
{
    currentViewer = viewer;
}

void VEKViewer::SetISO(VEKISO* iso)
{
    _iso = iso;
}

void VEKViewer::SetHighlightSets(VEKXSO* highlighted, VEKXSO* preselected)
{
    _highlighted = highlighted;
    _preselected = preselected;
}

void VEKViewer::Draw(VEKRender& render) const
{
    VEKRender::Highlights highlights;
    AddHighlights(_preselected, VEKColorMap::Preselection, highlights);
    // Entered second, so an object in both sets gets the highlight colour.
    AddHighlights(_highlighted, VEKColorMap::Highlight, highlights);
    render.SetHighlights(std::move(highlights));
    render.DrawChildren(BuildScene(), nullptr);
}

void VEKViewer::Reframe()
{
    // Spheres around spheres grow loose, so the document is framed on the very points it draws.
    VEKRecordingRender render(*this);
    if (const VEKRef<VEKRep> document = BuildDocumentRep())
        render.DrawRep(*document);
    std::vector<VEKMathPointf> points;
    for (const VEKDrawnShape& shape : render.GetShapes())
        points.insert(points.end(), shape.points.begin(), shape.points.end());
    GetMain3DViewpoint().Reframe(points.empty() ? VEKRep::GetBoundsOfShown(BuildScene()) : VEK3DBoundingSphere(points),
                                 GetGraphicSize());
    Update();
}

VEKPickPathList VEKViewer::Pick(const VEKPixel& pixel, float windowSize) const
{
    VEKPickingRender render(*this, pixel, windowSize);
    render.DrawChildren(BuildScene(), nullptr);
    return render.GetPickPaths();
}

VEKRef<VEKPathElement> VEKViewer::BuildPath(const VEKPickPath& hit) const
{
    if (hit.GetReps().empty())
        return nullptr;
    const bool isInteractive = _iso && _iso->IsMember(hit.GetReps().front()->GetModelIdentificator().GetId());
    auto path = VEKMake<VEKPathElement>(isInteractive ? VEKPathElement(_iso.Get()) : _root);
    for (const VEKRef<VEKRep>& rep : hit.GetReps()) {
        VEKBaseUnknown* model = rep->GetModelIdentificator().GetId();
        // With a root path A, B and representations of B and C, B is found and only C is added:
        // the path is A, B, C.
        if (!path->FindElement(model))
            path->AddChildElement(model);
    }
    if (const auto* body = VEKQuery<VEK3DGeomRep>(hit.GetLeafRep())) {
        if (VEKBaseUnknown* cell = body->GetElement(hit.GetCurrentSubElement()))
            AppendCell(*path, *cell);
    }
    path->InitToTopElement();
    return path;
}

void VEKViewer::Hover(const VEKPixel& pixel, int modifier)
{
    const UserAction action(this);
    Perform(Action::Hover, Aim(pixel, modifier));
}

void VEKViewer::Click(const VEKPixel& pixel, int modifier)
{
    const UserAction action(this);
    Perform(Action::Click, Aim(pixel, modifier));
}

void VEKViewer::DoubleClick(const VEKPixel& pixel, int modifier)
{
    const UserAction action(this);
    Perform(Action::DoubleClick, Aim(pixel, modifier));
}

void VEKViewer::RightClick(const VEKPixel& pixel, int modifier)
{
    const UserAction action(this);
    Perform(Action::RightClick, Aim(pixel, modifier));
}

// A press acts as a click at once; the manipulator under it, if there is one, is stored for the
// steps that follow.
void VEKViewer::Press(const VEKPixel& pixel, int modifier)
{
    const UserAction action(this);
    const Target target = Aim(pixel, modifier);
    _pressed = target.manipulator;
    _dragged = false;
    Perform(Action::Click, target);
}

void VEKViewer::Drag(const VEKPixel& pixel)
{
    const UserAction action(this);
    const VEK3DViewpoint& view = GetMain3DViewpoint();
    // The position moves on even when nothing was pressed, so the next step is measured from here.
    const VEKPixel from = std::exchange(_mousePosition, pixel);
    if (!_pressed)
        return;
    _dragged = true;
    _pressed->FollowPointer(view.FromPixel(pixel, GetGraphicSize()) - view.FromPixel(from, GetGraphicSize()), view);
    Send<VEKManipulate>({MakeEvent(0), _pressed, true});

    // A screen is redrawn between two steps, and what is dragged may take each step in only then.
    VEKDiscardingRender frame(*this);
    Draw(frame);
}

void VEKViewer::ReleaseButton()
{
    const UserAction action(this);
    // Both members are cleared before sending, so a receiver finds the drag over. A press without
    // a step leaves _dragged false and reports no end.
    const VEKWeak<VEKManipulator> pressed = std::exchange(_pressed, nullptr);
    if (std::exchange(_dragged, false))
        Send<VEKEndManipulate>({MakeEvent(0), pressed, true});
}

void VEKViewer::SelectPath(const VEKPathElement* path, Action action, int modifier)
{
    const UserAction selection(this);
    const Target target{MakeEvent(modifier), nullptr, false};
    if (path)
        target.event->path = VEKMake<VEKPathElement>(*path);
    _currentPath = {};
    Perform(action, target);
}

VEKUnicodeString VEKViewer::GetShortHelp() const
{
    return _shortHelp ? _shortHelp->GetText() : VEKUnicodeString();
}

VEKViewpointEditor* VEKViewer::SetViewpointEditor(VEKViewpointEditor* editor)
{
    // Ended editors are dropped, and one installed again is taken out first so that it is listed
    // once. A replaced editor stays listed, which is how the destructor finds it.
    std::erase_if(_editorsSoFar, [editor](const VEKViewpointEditor* each) { return !each || each == editor; });
    if (editor) {
        _editorsSoFar.emplace_back(editor);
        editor->_viewer = this;
    }
    return std::exchange(_editor, editor);
}

void VEKViewer::Navigate(Gesture gesture, const std::vector<VEKPixel>& stroke)
{
    const UserAction action(this);
    const VEKRef<VEKViewpointEditor> editor = PrepareEditor(*this);
    if (!editor || stroke.empty())
        return;
    VEKViewerEvent event;
    event.gesture = gesture;
    event.position = stroke.front();
    editor->Activate(event);
    // Three pixels give Activate at the first, Manipulate at the second and third, and
    // EndManipulate at the third; a single pixel gives no Manipulate.
    for (const VEKPixel& pixel : std::span(stroke).subspan(1)) {
        event.position = pixel;
        editor->Manipulate(event);
    }
    editor->EndManipulate(event);
    _mousePosition = stroke.back();
}

void VEKViewer::NavigateByKey(Gesture gesture, const VEKPixel& step)
{
    const UserAction action(this);
    VEKViewerEvent event;
    event.gesture = gesture;
    event.position = step;
    if (const VEKRef<VEKViewpointEditor> editor = PrepareEditor(*this))
        editor->PressKey(event);
}

// The order of the tests matters: past the first two, both targets have an event with a path, so
// the last line can dereference them. Manipulators compare by identity, paths by value.
bool VEKViewer::Target::IsSameAs(const Target& other) const
{
    if (manipulated || other.manipulated)
        return manipulated == other.manipulated && manipulator.Get() == other.manipulator.Get();
    if (IsEmptySpace() || other.IsEmptySpace())
        return IsEmptySpace() == other.IsEmptySpace();
    return *event->path == *other.event->path;
}

VEKRef<VEKRep> VEKViewer::BuildDocumentRep() const
{
    auto* document = VEKQuery<VEKI3DGeoVisu>(_root.GetLeaf());
    return document ? document->BuildRep() : nullptr;
}

std::vector<VEKRef<VEKRep>> VEKViewer::BuildScene() const
{
    std::vector<VEKRef<VEKRep>> scene{BuildDocumentRep()};
    for (int position = 0; _iso && position < _iso->GetSize(); ++position)
        scene.push_back(VEKISO::GetRepOf(*(*_iso)[position]));
    // Null entries, as from a root without VEKI3DGeoVisu, go here, so users of the scene need no
    // check.
    std::erase(scene, nullptr);
    return scene;
}

VEKRef<VEKViewerEvent> VEKViewer::MakeEvent(int modifier) const
{
    auto event = VEKMake<VEKViewerEvent>();
    event->position = _mousePosition;
    event->modifier = modifier;
    return event;
}

VEKViewer::Target VEKViewer::Aim(const VEKPixel& pixel, int modifier)
{
    _mousePosition = pixel;
    Target target{MakeEvent(modifier), nullptr, false};
    const VEKPickPathList hits = Pick(pixel, PickWindowSize);
    // This list counts from 1, so the foremost hit is at 1.
    _currentPath = hits.IsEmpty() ? VEKPickPath() : *hits[1];
    target.manipulator = FindManipulator(_currentPath);
    // Kept apart from the weak pointer, so that a target still counts as manipulated after its
    // manipulator has ended, and is not taken for empty space.
    target.manipulated = target.manipulator != nullptr;
    if (!target.manipulated)
        target.event->path = BuildPath(_currentPath);
    return target;
}

void VEKViewer::Perform(Action action, const Target& target)
{
    if (_menu && action != Action::Hover)
        _menu->Close();
    // A double click that comes from empty space onto an object sends VEKPreactivate, VEKActivate
    // and VEKEdit, in that order.
    MoveOnto(target, action == Action::Hover);
    if (action == Action::Click || action == Action::DoubleClick)
        Send<VEKActivate>(target);
    if (action == Action::DoubleClick)
        Send<VEKEdit>(target);
    if (action == Action::RightClick)
        OpenMenu(target);
}

void VEKViewer::MoveOnto(const Target& target, bool reportMove)
{
    // The new target is stored before anything is sent, so a receiver that causes another event
    // finds the current state.
    const Target former = std::exchange(_hovered, target);
    if (target.IsSameAs(former)) {
        if (reportMove && !target.IsEmptySpace())
            Send<VEKMove>(target);
        return;
    }
    if (!former.IsEmptySpace())
        Send<VEKEndPreactivate>(former);
    if (!target.IsEmptySpace())
        Send<VEKPreactivate>(target);
}

void VEKViewer::OpenMenu(const Target& target)
{
    if (!_menu)
        _menu = new VEKDlgContextualMenu(nullptr, "ViewerMenu");
    _menu->Open();
    // Set before the notification goes out, so its receivers find the object the menu is for.
    // Empty space and manipulators have no path and clear the selection.
    _contextualManager.SetSelection(target.event->path.Get());
    Send<VEKContext>(target, _menu.Get());
}

// Needs an open transaction, at whose end the cleaner lets the notification go. A manipulated
// target whose manipulator has ended gets nothing.
template <class Notification, class... Arguments>
void VEKViewer::Send(const Target& target, Arguments... arguments)
{
    const auto notification = VEKMake<Notification>(target.event.Get(), arguments...);
    VEKCleaner::DeleteOnTransactionEnd(notification);
    if (!target.manipulated)
        (target.IsEmptySpace() ? _indicator : _selector)->SendNotification(this, notification.Get());
    else if (target.manipulator)
        target.manipulator->Report(*notification);
}
