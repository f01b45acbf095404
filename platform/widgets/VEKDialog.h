#pragma once

#include <commands/VEKCommand.h>
#include <foundation/VEKString.h>
#include <widgets/VEKDlgConstants.h>

#include <optional>
#include <string_view>
#include <vector>

class VEKDlgContextualMenu;
class VEKDlgWindow;

/// The base of every widget: a node of the dialog tree, which is also a command.
///
/// A widget is made with `new`, belongs to its parent and ends by delayed destruction, alone or with that parent.
/// Its command father starts as its parent; `SetFather` changes only where its notifications go.
///
/// The operations that stand for an action of the user (`Click`, `Type`, `Choose` ...) answer false and do nothing
/// when the user could not reach the widget.
class VEK_API VEKDialog : public VEKCommand
{
    VEK_CLASS(VEKDialog, VEKCommand);

    ~VEKDialog() override;

    /// Also asks it of every child. The children outlive the destructor's body of their parent.
    void RequestDelayedDestruction() override;

    VEKDialog* GetParent() const { return _parent; }
    /// The window that shows this widget; a window answers itself.
    VEKDlgWindow* GetFatherWindow();
    /// Children count from 0, in the order they were made. One that is ending stays until it is destroyed.
    int GetChildCount() const { return static_cast<int>(_children.size()); }
    VEKDialog* GetChildFromChildNumber(int number) const;
    /// The first live descendant of that name, depth first. In "A.B", B is looked for at any depth under A.
    VEKDialog* FindWidget(std::string_view path) const;
    template <class Widget>
    Widget* FindWidget(std::string_view path) const
    {
        return dynamic_cast<Widget*>(FindWidget(path));
    }

    VEKDlgStyle GetStyle() const { return _style; }
    void SetGridConstraints(const VEKDlgGridConstraints& cell) { _cell = cell; }
    const VEKDlgGridConstraints& GetGridConstraints() const { return _cell; }

    virtual void SetVisibility(unsigned long visibility);
    unsigned long GetVisibility() const { return _shown ? VEKDlgShow : VEKDlgHide; }
    void SetSensitivity(unsigned long sensitivity);
    unsigned long GetSensitivity() const { return VEKDlgEnableIf(_sensitive); }
    /// True when the widget and its parents, up to its window, are all shown, sensitive and not ending.
    bool IsReachable() const;

    void SetTitle(const VEKUnicodeString& title) { _title = title; }
    /// The title that was set, else the resource "Title", else the empty text.
    VEKUnicodeString GetTitle() const;
    void SetIconName(const VEKString& icon) { _icon = icon; }
    const VEKString& GetIconName() const { return _icon; }
    void SetShortHelp(const VEKUnicodeString& help) { _shortHelp = help; }
    /// The help that was set, else the resource "ShortHelp", else the empty text.
    VEKUnicodeString GetShortHelp() const;

    /// The catalogs that hold this class's texts, from 0; null after the last.
    virtual const char* GetResourceFilename(int index) const;
    /// Looks the key up in the catalogs of every widget from the window down to this one, each time behind the names
    /// that lead from that widget to this one ("Frame.Label.Title"). The outermost wins, so that a panel can rename
    /// a piece of a widget that it uses. Leaves `value` alone and answers false when no catalog has the key.
    bool GetResourceValueFromKey(const VEKString& key, VEKUnicodeString& value) const;
    VEKUnicodeString GetResourceText(const VEKString& key, const VEKUnicodeString& fallBack = {}) const;

    /// The user's right click: opens the contextual menu made on this widget or, failing that, on the nearest parent.
    VEKDlgContextualMenu* RightClick();

protected:
    VEKDialog(VEKDialog* parent, const VEKString& name, VEKDlgStyle style);

    void NotifyFather(VEKNotification& notification);
    void NotifyFatherIf(int notify, VEKNotification& notification);
    /// Notifies the father when the user can reach the widget, and answers whether so.
    bool ReportUserAction(VEKNotification& notification);
    /// Asks the children from that number on to end and takes them out of the tree at once.
    void DropChildrenFrom(int number);
    virtual void OnChildGone(const VEKDialog* child);
    virtual bool IsWindow() const { return false; }

private:
    VEKDialog* _parent;
    std::vector<VEKDialog*> _children;
    std::vector<VEKRef<VEKDialog>> _childrenEndingWithMe;
    VEKDlgStyle _style;
    VEKDlgGridConstraints _cell;
    std::optional<VEKUnicodeString> _title;
    std::optional<VEKUnicodeString> _shortHelp;
    VEKString _icon;
    bool _shown = true;
    bool _sensitive = true;
};
