#pragma once

#include <scene/VEKViewer.h>
#include <widgets/VEKDlgNotify.h>

#include <string>
#include <string_view>
#include <vector>

class VEKDlgDialog;
class VEKFrmWindow;

/// Works the application as a person would, through nothing but the events of the toolkit.
///
/// Every action is one transaction, so whatever it starts or ends has happened when it returns. It answers false,
/// and does nothing, when a person could not have done it: the widget is missing, hidden or insensitive.
///
/// A widget is found by its name ("Frame.Button" for one inside another), in the front panel first. The name of a
/// frame stands for the first widget in it that can take the action, so that a field is known by its own name.
/// Using the panel of a command that runs in another editor first makes a window of that editor the current one.
class SimulatedUser
{
public:
    using Name = std::string_view;
    using Texts = std::vector<std::string>;

    /// What the pointer is put on: an object as the tree shows it, a path, a point of the model, or a pixel.
    class Aim
    {
    public:
        Aim(VEKBaseUnknown* object);
        Aim(const VEKPathElement& path) : _path(VEKMake<VEKPathElement>(path)) {}
        template <class T>
        Aim(const VEKVar<T>& object) : Aim(object.GetImpl())
        {}
        template <class T>
        Aim(const VEKRef<T>& object) : Aim(object.Get())
        {}
        Aim(const VEKMathPointf& point);
        Aim(const VEKPixel& pixel) : _pixel(pixel) {}

    private:
        friend SimulatedUser;
        VEKRef<VEKPathElement> _path;
        std::optional<VEKPixel> _pixel;
    };

    /// A click on the header's button, whether or not a toolbar shows it.
    bool Start(const VEKString& headerId);

    bool Click(Name widget);
    bool DoubleClick(Name widget);
    /// Lines count from 0.
    bool ClickLine(Name list, int line);
    bool ToggleLine(Name list, int line);
    bool DoubleClickLine(Name list, int line);
    bool Type(Name editor, const VEKUnicodeString& text);
    bool Type(Name editorOrSpinner, double value);

    /// Opens the contextual menu, over that line when the widget is a list, and that column of a table.
    bool RightClick(Name widget, int line = 0, int column = 0);
    /// Chooses an entry of the menu that is open, by its title or its name.
    bool Choose(const VEKUnicodeString& entry);
    void CloseMenu();
    bool ChooseFromMenu(Name widget, const VEKUnicodeString& entry, int line = 0);

    /// The buttons of the named panel or, without a name, of the front one.
    bool PressOK(Name panel = {});
    bool PressCancel(Name panel = {});
    bool PressClose(Name panel = {});
    bool PressWindowClose(Name panel = {});
    /// What the next blocking box will be told.
    void Answer(VEKDlgNotify::Answer answer) { VEKDlgNotify::QueueAnswer(answer); }

    // In the current window's viewer.
    bool Pick(const Aim& aim, int modifier = 0) { return Point(VEKViewer::Action::Click, aim, modifier); }
    bool Hover(const Aim& aim) { return Point(VEKViewer::Action::Hover, aim); }
    bool DoublePick(const Aim& aim) { return Point(VEKViewer::Action::DoubleClick, aim); }
    /// Opens the viewer's contextual menu.
    bool RightPick(const Aim& aim) { return Point(VEKViewer::Action::RightClick, aim); }
    bool PickNothing() { return Pick(nullptr); }
    bool HoverNothing() { return Hover(nullptr); }
    /// Both ends are points or pixels.
    bool Drag(const Aim& from, const Aim& to, int steps = 1);
    /// Drags with the buttons that move the viewpoint.
    bool Navigate(VEKViewer::Gesture gesture, const std::vector<VEKPixel>& stroke);

    void Wait(int milliseconds);
    void SwitchTo(VEKFrmWindow* window);
    /// Null stands for the current window.
    void CloseWindow(VEKFrmWindow* window = nullptr);

    // What the user sees.

    /// The open panels, from the front: that of the active command, then the others that take input, newest first.
    std::vector<VEKDlgDialog*> Panels() const;
    Texts PanelNames() const;
    VEKDialog* Find(Name widget) const;
    template <class Widget>
    Widget* Find(Name widget) const
    {
        return dynamic_cast<Widget*>(FindInside(widget, [](VEKDialog& any) { return !!dynamic_cast<Widget*>(&any); }));
    }
    /// The text of an editor or a spinner, the lines of a list joined by line breaks, or else the widget's title.
    std::string TextOf(Name widget) const;
    /// The cells of a table's line are joined by " | ".
    Texts LinesOf(Name list) const;
    bool IsChecked(Name button) const;
    bool CanUse(Name widget) const;
    /// The titles in the menu that is open; a separator reads "-".
    Texts MenuEntries() const;
    /// Opens the widget's menu, reads it and closes it again.
    Texts MenuOf(Name widget, int line = 0, int column = 0);
    /// The lines of the panel that lists the stacked commands, the first started on top; none while it is hidden.
    Texts StackLines() const;
    /// The blocking boxes shown since the last call.
    std::vector<VEKDlgNotify::ShownBox> TakeBoxes() { return VEKDlgNotify::TakeShownBoxes(); }

private:
    VEKDialog* FindInside(Name widget, bool (*suits)(VEKDialog&)) const;
    VEKDlgDialog* FindPanel(Name name) const;
    bool Point(VEKViewer::Action action, const Aim& aim, int modifier = 0);
    /// Runs the action as one transaction, unless the target is null.
    template <class Target, class Action>
    bool Act(Target* target, Action action);

    VEKWeak<VEKDlgContextualMenu> _menu;
};
