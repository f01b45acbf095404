#include <widgets/VEKDialog.h>

#include <foundation/VEKMsgCatalog.h>
#include <widgets/VEKDlgContextualMenu.h>
#include <widgets/VEKDlgWindow.h>

namespace {

const VEKUnicodeString* FindInOwnCatalogs(const VEKDialog& widget, const VEKString& key)
{
    for (int index = 0; const char* catalog = widget.GetResourceFilename(index); ++index)
        if (const VEKUnicodeString* text = VEKMsgCatalog::Find(catalog, key))
            return text;
    return nullptr;
}

} // namespace

VEKDialog::VEKDialog(VEKDialog* parent, const VEKString& name, VEKDlgStyle style)
    : VEKCommand(parent, name), _parent(parent), _style(style)
{
    if (_parent)
        _parent->_children.push_back(this);
}

VEKDialog::~VEKDialog()
{
    DropChildrenFrom(0);
    if (_parent) {
        std::erase(_parent->_children, this);
        _parent->OnChildGone(this);
    }
}

void VEKDialog::RequestDelayedDestruction()
{
    if (IsDestructionRequested())
        return;
    const VEKRef<VEKDialog> keptUntilDone = VEKShare(this);
    VEKCommand::RequestDelayedDestruction();
    for (VEKDialog* child : _children)
        _childrenEndingWithMe.push_back(VEKShare(child));
    for (const VEKRef<VEKDialog>& child : _childrenEndingWithMe)
        if (!child->IsDestructionRequested())
            child->RequestDelayedDestruction();
}

void VEKDialog::DropChildrenFrom(int number)
{
    while (GetChildCount() > number) {
        VEKDialog* child = _children.back();
        _children.pop_back();
        child->_parent = nullptr;
        OnChildGone(child);
        if (!child->IsDestructionRequested())
            child->RequestDelayedDestruction();
    }
}

void VEKDialog::OnChildGone(const VEKDialog*) {}

VEKDlgWindow* VEKDialog::GetFatherWindow()
{
    VEKDialog* widget = this;
    while (widget && !widget->IsWindow())
        widget = widget->_parent;
    return static_cast<VEKDlgWindow*>(widget);
}

VEKDialog* VEKDialog::GetChildFromChildNumber(int number) const
{
    return number >= 0 && number < GetChildCount() ? _children[number] : nullptr;
}

VEKDialog* VEKDialog::FindWidget(std::string_view path) const
{
    for (VEKDialog* child : _children) {
        if (child->IsDestructionRequested())
            continue;
        const std::string& name = child->GetName().Str();
        if (path == name)
            return child;
        VEKDialog* found = path.starts_with(name + '.') ? child->FindWidget(path.substr(name.size() + 1)) : nullptr;
        if (!found)
            found = child->FindWidget(path);
        if (found)
            return found;
    }
    return nullptr;
}

void VEKDialog::SetVisibility(unsigned long visibility)
{
    _shown = visibility == VEKDlgShow;
}

void VEKDialog::SetSensitivity(unsigned long sensitivity)
{
    _sensitive = sensitivity == VEKDlgEnable;
}

bool VEKDialog::IsReachable() const
{
    return _shown && _sensitive && !IsDestructionRequested() && (IsWindow() || !_parent || _parent->IsReachable());
}

VEKUnicodeString VEKDialog::GetTitle() const
{
    return _title ? *_title : GetResourceText("Title");
}

VEKUnicodeString VEKDialog::GetShortHelp() const
{
    return _shortHelp ? *_shortHelp : GetResourceText("ShortHelp");
}

const char* VEKDialog::GetResourceFilename(int) const
{
    return nullptr;
}

bool VEKDialog::GetResourceValueFromKey(const VEKString& key, VEKUnicodeString& value) const
{
    if (_parent && !IsWindow() && _parent->GetResourceValueFromKey(GetName() + "." + key, value))
        return true;
    const VEKUnicodeString* text = FindInOwnCatalogs(*this, key);
    if (text)
        value = *text;
    return text != nullptr;
}

VEKUnicodeString VEKDialog::GetResourceText(const VEKString& key, const VEKUnicodeString& fallBack) const
{
    VEKUnicodeString text = fallBack;
    GetResourceValueFromKey(key, text);
    return text;
}

VEKDlgContextualMenu* VEKDialog::RightClick()
{
    if (!IsReachable())
        return nullptr;
    for (VEKDialog* child : _children) {
        auto* menu = dynamic_cast<VEKDlgContextualMenu*>(child);
        if (!menu || menu->IsDestructionRequested())
            continue;
        const VEKWeak<VEKDlgContextualMenu> opened = menu;
        menu->Open();
        return opened;
    }
    return _parent && !IsWindow() ? _parent->RightClick() : nullptr;
}

void VEKDialog::NotifyFather(VEKNotification& notification)
{
    SendNotification(GetFather(), &notification);
}

void VEKDialog::NotifyFatherIf(int notify, VEKNotification& notification)
{
    if (notify == VEKDlgNotifying)
        NotifyFather(notification);
}

bool VEKDialog::ReportUserAction(VEKNotification& notification)
{
    if (!IsReachable())
        return false;
    NotifyFather(notification);
    return true;
}
