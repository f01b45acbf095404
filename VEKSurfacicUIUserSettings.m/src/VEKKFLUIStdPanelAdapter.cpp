/*
 * Builds a settings panel out of the children of a standard object, one row for each child that
 * has a parameter. Build reads the children once, makes a borderless inner frame and has BuildRow
 * put a label and a parameter editor side by side in it. The help texts of an editor come from a
 * message catalog that is found through the path of the referenced standard object.
 */
#include <quorlith/settings/VEKKFLUIStdPanelAdapter.h>

#include <foundation/VEKMsgCatalog.h>
#include <model/VEKINavigateObject.h>
#include <model/VEKIStandardUIObject.h>
#include <model/VEKITvrParamFrame.h>
#include <model/VEKITvrParm.h>
#include <widgets/VEKDlgLabel.h>

namespace {

constexpr VEKTvrOptions EditorOptions =
    VEKTvrWithSpinner | VEKTvrRightAttachment | VEKTvrNoFormula | VEKTvrNoRename | VEKTvrNoLabel;
constexpr int EditorWidth = 18;

enum Column
{
    LabelStart,
    EditorStart,
    EditorEnd
};

// Lists here count from 1, so parameters[1] is the first entry. A null child is treated like a
// child without parameters and gives null.
VEKITvrParm_var FirstParameterOf(const VEKIStandardUIObject_var& child)
{
    const VEKListValVEKBaseUnknown_var parameters = child ? child->GetParameters() : VEKListValVEKBaseUnknown_var();
    return parameters.IsEmpty() ? nullptr : parameters[1];
}

/// The path "Type:Group.Param" gives the catalog "VEKStd_Type" and the keys "Param.ShortHelp" and "Param.LongHelp".
void GiveHelps(VEKTvrParamFrame& editor, const VEKIStandardObject_var& object)
{
    const VEKUnicodeString path = object ? object->GetFullPath() : "";
    const int colon = path.SearchSubString(":");
    const int dot = path.SearchSubString(".");
    // Both separators must be found and the type before the colon must not be empty; otherwise the
    // editor keeps the helps it has.
    if (colon <= 0 || dot <= 0)
        return;
    const VEKString catalog = "VEKStd_" + path.SubString(0, colon).Str();
    const VEKString stem = path.SubString(dot + 1).Str();
    const VEKUnicodeString shortHelp = VEKMsgCatalog::BuildMessage(catalog, stem + ".ShortHelp");
    editor.SetEditorHelps(shortHelp, shortHelp, VEKMsgCatalog::BuildMessage(catalog, stem + ".LongHelp"));
}

// The position counts from 1 and makes the widget names unique, while the tabulations count from
// 0: position 3 gives "TvrLabel3", "TvrFrame3" and horizontal tabulation 2. A child without a
// parameter adds nothing, and the later rows keep their own positions.
void BuildRow(VEKDlgFrame& frame, const VEKIStandardUIObject_var& child, int position)
{
    const VEKITvrParm_var parameter = FirstParameterOf(child);
    if (!parameter)
        return;
    const std::string number = std::to_string(position);
    auto* label = new VEKDlgLabel(&frame, "TvrLabel" + number);
    if (!label)
        return;
    label->SetTitle(parameter->GetTitle());

    const VEKITvrParamFrame_var editors = parameter;
    VEKTvrParamFrame* editor =
        editors ? editors->CreateEditor(nullptr, &frame, EditorOptions, "TvrFrame" + number) : nullptr;
    if (!editor)
        return;
    GiveHelps(*editor, child->GetReferencedObject());
    editor->SetWidth(EditorWidth);

    frame.SetHorizontalTabulation(position - 1, VEKDlgAttachCentre, {label, editor});
    frame.SetVerticalTabulation(LabelStart, VEKDlgAttachStart, {label});
    frame.SetVerticalTabulation(EditorStart, VEKDlgAttachStart, {editor});
    frame.SetVerticalTabulation(EditorEnd, VEKDlgAttachStretch, {editor});
}

} // namespace

VEKKFLUIStdPanelAdapter::VEKKFLUIStdPanelAdapter(VEKIStandardUIObject* object, VEKDlgFrame* parent,
                                                 const VEKString& name)
    : VEKDlgFrame(parent, name, VEKDlgFrameBorderless), _object(VEKShare(object))
{}

HRESULT VEKKFLUIStdPanelAdapter::Build()
{
    if (!_object)
        return E_FAIL;
    const VEKINavigateObject_var navigation = _object;
    // A filled _children marks the panel as built, so a second call adds no second set of rows and
    // still succeeds.
    if (_children || !navigation)
        return S_OK;
    _children = navigation->GetChildren();
    if (!_children || _children->IsEmpty())
        return S_OK;

    auto* frame = new VEKDlgFrame(this, "GlobalFrame", VEKDlgFrameBorderless);
    if (!frame)
        return S_OK;
    for (int position = 1; position <= _children->Size(); ++position)
        BuildRow(*frame, (*_children)[position], position);
    SetHorizontalTabulation(0, VEKDlgAttachStart, {frame});
    SetVerticalTabulation(0, VEKDlgAttachStart, {frame});
    SetVerticalTabulation(1, VEKDlgAttachStretch, {frame});
    return S_OK;
}
