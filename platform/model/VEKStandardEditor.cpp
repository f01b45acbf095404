/*
 * Wraps nodes of a loaded standard in UI objects that a panel can show and edit. A node with a
 * value gets a parameter made from its text, and a change of that parameter is written straight
 * into the node, so the loaded standard changes before anything is committed. Commit lets the
 * panel commit and then has the manager save the file; Cancel drops the edits by loading the file
 * again.
 */
#include <model/VEKStandardEditor.h>

#include <foundation/VEKDictionary.h>
#include <foundation/VEKEventSubscriber.h>
#include <foundation/VEKMsgCatalog.h>
#include <model/VEKINavigateObject.h>
#include <model/VEKIStandardManager.h>
#include <model/VEKIStandardUserEditorFactory.h>
#include <model/VEKIStandardUserFrame.h>
#include <model/VEKParmDictionary.h>
#include <model/VEKStandardNode.h>
#include <model/VEKTvrParameter.h>
#include <widgets/VEKDlgFrame.h>

namespace {

constexpr const char* Prefix = "VEKStd_";

constexpr std::pair<std::string_view, VEKITvrType_var (*)()> ValueTypes[] = {
    {"length", VEKParmDictionary::LengthType},
    {"angle", VEKParmDictionary::AngleType},
    {"real", VEKParmDictionary::RealType},
    {"integer", VEKParmDictionary::IntegerType},
    {"boolean", VEKParmDictionary::BooleanType}};

/// A value that is not of its declared type is edited as the text it is.
VEKITvrType_var TypeOf(const VEKStandardNode& node)
{
    // The type is given only if the node's text also parses as it. "text", the default when a file
    // names no type, is not in the table and so ends in null.
    for (const auto& [name, type] : ValueTypes)
        if (name == node.valueType && type()->Parse(*node.value))
            return type();
    return nullptr;
}

VEKUnicodeString TitleOf(const VEKStandardNode& node)
{
    // For "ISO:Dim.Arrow.Size" the catalog is "VEKStd_ISO" and the key "Arrow.Size.Title": the
    // first word after the colon is left out.
    const std::string& path = node.fullPath;
    return VEKMsgCatalog::BuildMessage(Prefix + path.substr(0, path.find(':')),
                                       path.substr(path.find('.') + 1) + ".Title", {}, node.name);
}

class UIObject final : public VEKIStandardUIObject
{
public:
    explicit UIObject(VEKRef<VEKStandardNode> node) : _node(std::move(node))
    {
        // A node named "Arrow" gives the late type "VEKStd_Arrow". CreatePanel looks for the
        // factory on the UI object, so it asks an object of that type.
        SetLateType(&VEKLateType::Named(Prefix + _node->name));
        if (!_node->value)
            return;
        _parameter = VEKMake<VEKTvrParameter>(TitleOf(*_node), TypeOf(*_node), 0);
        // The text is put in before the callback is added. The other way round, merely showing a
        // node could replace its text with what Show makes of it.
        _parameter->ValuateFromText(*_node->value);
        _parameter->GetCallbackManager().AddCallback(
            this, VEKTvrParameter::ChangeEvent, [this](const VEKEvent&) { _node->value = _parameter->Show().Str(); });
    }

    VEKListValVEKBaseUnknown_var GetParameters() const override
    {
        return _parameter ? VEKListValVEKBaseUnknown_var{_parameter} : VEKListValVEKBaseUnknown_var();
    }
    VEKIStandardObject_var GetReferencedObject() const override { return _node; }

private:
    VEKRef<VEKStandardNode> _node;
    VEKITvrParm_var _parameter;
};

class Navigation final : public VEKExtension<VEKINavigateObject, UIObject>
{
    std::unique_ptr<VEKListValVEKBaseUnknown_var> GetChildren() override
    {
        auto children = std::make_unique<VEKListValVEKBaseUnknown_var>();
        // Each call makes new UI objects: those of two calls share the nodes but not the
        // parameters.
        for (const VEKIStandardObject_var& child : Impl().GetReferencedObject()->GetChildren())
            children->Append(VEKStandardEditor::CreateUIObject(child));
        return children;
    }
};

} // namespace

VEK_EXTEND(Navigation, VEKIStandardUIObject::ClassName());

VEKIStandardUIObject_var VEKStandardEditor::CreateUIObject(const VEKIStandardObject_var& object)
{
    // A null object gives null too, as does one of another class.
    auto* node = dynamic_cast<VEKStandardNode*>(object.Get());
    return node ? VEKMake<UIObject>(VEKShare(node)) : nullptr;
}

VEKDlgFrame* VEKStandardEditor::CreatePanel(const VEKIStandardObject_var& object, VEKDlgFrame* parent)
{
    const VEKIStandardUIObject_var shown = CreateUIObject(object);
    VEKDlgFrame* panel = nullptr;
    if (const VEKIStandardUserEditorFactory_var factory = shown)
        factory->CreateStandardUserFrame(shown.Get(), parent, &panel);
    return panel;
}

HRESULT VEKStandardEditor::Commit(VEKDlgFrame& panel, VEKIStandardManager& manager, const VEKUnicodeString& key,
                                  const VEKUnicodeString& path)
{
    const VEKIStandardUserFrame_var frame = &panel;
    // SaveStandard is reached only after the panel has committed; a panel without the frame
    // interface ends in E_FAIL as well.
    return frame && SUCCEEDED(frame->CommitModification()) ? manager.SaveStandard(key, path) : E_FAIL;
}

HRESULT VEKStandardEditor::Cancel(VEKIStandardManager& manager, const VEKUnicodeString& fileName,
                                  const VEKUnicodeString& type)
{
    return manager.LoadStandard(fileName, type);
}
