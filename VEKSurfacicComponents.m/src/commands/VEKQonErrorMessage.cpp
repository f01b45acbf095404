#include <quorlith/commands/VEKQonErrorMessage.h>

#include <foundation/VEKMsgCatalog.h>
#include <shell/VEKApplicationFrame.h>
#include <widgets/VEKDlgDocument.h>

namespace {

constexpr const char* catalog = "VEKQonErrorMessage";

struct Severity
{
    VEKDlgStyle style;
    const char* titleKey;
};

constexpr Severity error = {0x10000200, "Key_error"};
constexpr Severity warning = {0x8000200, "Key_warning"};

VEKDlgStyle ButtonsOf(int type)
{
    constexpr VEKDlgStyle ok = 0x100000;
    constexpr VEKDlgStyle okCancel = 0x200000;
    constexpr VEKDlgStyle yesNo = 0x800000;
    switch (type) {
    case VEKQonErrorMessage::OkCancelButtons: return okCancel;
    case VEKQonErrorMessage::YesNoButtons: return yesNo;
    default: return ok;
    }
}

int Display(const Severity& severity, const VEKString& name, const VEKUnicodeString& message, int type,
            VEKUnicodeString title)
{
    if (title.IsEmpty())
        title = VEKMsgCatalog::BuildMessage(catalog, severity.titleKey);
    auto* box = new VEKQonErrorMessage(name, severity.style | ButtonsOf(type), title);
    const int answer = box->DisplayBlocked(message, box->GetTitle());
    box->SetVisibility(VEKDlgHide);
    box->RequestDelayedDestruction();
    return answer;
}

} // namespace

VEKQonErrorMessage::VEKQonErrorMessage(const VEKString& name, VEKDlgStyle style, const VEKUnicodeString& title)
    : VEKFrmNotify(VEKApplicationFrame::FindMainWindow(), name, style)
{
    SetTitle(title);
}

const char* VEKQonErrorMessage::GetResourceFilename(int index) const
{
    return index <= 0 ? catalog : VEKFrmNotify::GetResourceFilename(index - 1);
}

int DisplayErrorMsgServices(const VEKString& name, const VEKUnicodeString& message, int type, VEKUnicodeString title)
{
    return Display(error, name, message, type, std::move(title));
}

int DisplayWarningMsgServices(const VEKString& name, const VEKUnicodeString& message, int type, VEKUnicodeString title)
{
    return Display(warning, name, message, type, std::move(title));
}
