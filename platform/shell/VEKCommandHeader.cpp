#include <shell/VEKCommandHeader.h>

#include <foundation/VEKDictionary.h>
#include <foundation/VEKMsgCatalog.h>
#include <shell/ButtonListener.h>
#include <shell/VEKCmdStarter.h>
#include <shell/VEKFrmEditor.h>
#include <widgets/VEKDlgPushButton.h>

#include <algorithm>

namespace {

/// Never destroyed: by the end of the process, the libraries that hold the headers' classes may be gone.
VEKListPtrVEKCommandHeader& HeaderList()
{
    static auto* const headers = new VEKListPtrVEKCommandHeader;
    return *headers;
}

} // namespace

VEKCommandHeader::VEKCommandHeader(const VEKString& id, const VEKString& loadName, const VEKString& className,
                                   void* argument, int state)
    : _id(id), _loadName(loadName), _className(className), _argument(argument), _state(state),
      _available(state != VEKFrmUnavailable)
{
    HeaderList().Append(this);
}

VEKCommandHeader::VEKCommandHeader(const VEKString& id, const VEKString& loadName, const VEKString& className,
                                   int state)
    : VEKCommandHeader(id, loadName, className, nullptr, state)
{}

VEKCommandHeader::VEKCommandHeader(const VEKString& id, const VEKString& className, int state)
    : VEKCommandHeader(id, {}, className, nullptr, state)
{}

VEKCommandHeader::VEKCommandHeader(VEKCommandHeader* original) : VEKCommandHeader({}, {}, VEKFrmAvailable)
{
    if (!original)
        return;
    _id = original->_id;
    _loadName = original->_loadName;
    _className = original->_className;
    _argument = original->_argument;
    _state = original->_state;
    _available = original->_available;
    _visible = original->_visible;
    _availability = original->_availability;
}

VEKCommandHeader::~VEKCommandHeader()
{
    for (const ToolbarRep& rep : _reps)
        rep.End();
    HeaderList().RemoveValue(this);
}

VEKCommandHeader* VEKCommandHeader::GetHeaderFromList(const VEKString& id, int)
{
    const auto found = std::ranges::find(HeaderList(), id, &VEKCommandHeader::_id);
    return found == HeaderList().end() ? nullptr : *found;
}

const VEKListPtrVEKCommandHeader& VEKCommandHeader::GetHeaderList()
{
    return HeaderList();
}

void VEKCommandHeader::EmptyHeaderList()
{
    for (VEKCommandHeader* header : std::exchange(HeaderList(), {}))
        header->Release();
}

VEKCommandHeader* VEKCommandHeader::Clone()
{
    return new VEKCommandHeader(this);
}

VEKString VEKCommandHeader::GetResourceFile(int index) const
{
    return index <= 0 ? ClassName() : "";
}

VEKUnicodeString VEKCommandHeader::FindText(const char* suffix, const VEKUnicodeString& fallBack) const
{
    for (int index = 0; !GetResourceFile(index).IsEmpty(); ++index)
        if (const VEKUnicodeString* text = VEKMsgCatalog::Find(GetResourceFile(index), _id + suffix))
            return *text;
    return fallBack;
}

VEKUnicodeString VEKCommandHeader::GetTitle() const
{
    return FindText(".Title", _id.Str());
}

VEKUnicodeString VEKCommandHeader::GetShortHelp() const
{
    return FindText(".ShortHelp", GetTitle());
}

VEKDialog* VEKCommandHeader::CreateToolbarRep(VEKCmdStarter* starter, VEKDialog* parent)
{
    auto* listener = new ButtonListener;
    VEKDialog* button = MakeButton(parent, starter ? starter->GetName() : _id, *listener);
    button->SetFather(listener);
    button->SetTitle(GetTitle());
    button->SetShortHelp(GetShortHelp());
    UpdateButton(*button);
    _reps.push_back({starter, button, listener});
    return button;
}

void VEKCommandHeader::DestroyToolbarRep(VEKCmdStarter* starter)
{
    const auto found = std::ranges::find(_reps, starter, &ToolbarRep::starter);
    if (found == _reps.end())
        return;
    found->End();
    _reps.erase(found);
}

void VEKCommandHeader::ToolbarRep::End() const
{
    if (button)
        button->RequestDelayedDestruction();
    listener->RequestDelayedDestruction();
}

VEKDialog* VEKCommandHeader::MakeButton(VEKDialog* parent, const VEKString& name, ButtonListener& listener)
{
    auto* button = new VEKDlgPushButton(parent, name);
    listener.On(button->GetClickNotification(), *this, &VEKCommandHeader::OnClick);
    return button;
}

void VEKCommandHeader::UpdateButton(VEKDialog& button) const
{
    button.SetSensitivity(VEKDlgEnableIf(_available));
}

void VEKCommandHeader::UpdateButtons() const
{
    for (const ToolbarRep& rep : _reps)
        if (rep.button)
            UpdateButton(*rep.button);
}

void VEKCommandHeader::OnClick()
{
    const bool started = StartCommand() != nullptr;
    if (VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor(); editor && started)
        editor->SetRepeatedCommand(this);
    // A check button has toggled by itself, whatever the header made of the click.
    UpdateButtons();
}

VEKCommand* VEKCommandHeader::StartCommand()
{
    if (!_available)
        return nullptr;
    _command = VEKQuery<VEKCommand>(VEKCreateExternalObject(_className.CStr(), nullptr, _loadName.CStr(), _argument));
    return _command;
}

void VEKCommandHeader::StopCommand()
{
    if (VEKCommand* command = std::exchange(_command, nullptr))
        command->RequestStatusChange(VEKCommandMsgCancel);
}

void VEKCommandHeader::BecomeAvailable()
{
    _available = true;
    UpdateButtons();
}

void VEKCommandHeader::BecomeUnavailable()
{
    _available = false;
    UpdateButtons();
}

VEKFrmState VEKCommandHeader::GetAvailability(int key) const
{
    const auto found = _availability.find(key);
    return found == _availability.end() ? VEKFrmAvailable : found->second;
}
