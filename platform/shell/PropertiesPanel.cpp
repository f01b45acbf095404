#include <shell/PropertiesPanel.h>

#include <model/VEKIAlias.h>
#include <widgets/VEKDlgEditor.h>
#include <widgets/VEKDlgLabel.h>

namespace {

/// The pages that the loaded libraries are asked for.
constexpr const char* pageClasses[] = {"VEKJovFeatureInfoPageEdit"};

} // namespace

PropertiesPanel::PropertiesPanel(const VEKPathElement& selection) : SelectionPanel("PropertiesPanel", selection)
{
    if (const VEKIAlias_var object = selection.GetLeaf()) {
        new VEKDlgLabel(this, "NameLabel");
        _nameEditor = new VEKDlgEditor(this, "NameEditor");
        _nameEditor->SetText(object->GetAlias());
    }
    for (const char* pageClass : pageClasses)
        _pages->AddPage(this, pageClass, {VEKMake<VEKPathElement>(selection)});
}

void PropertiesPanel::RequestDelayedDestruction()
{
    _pages->Close(false);
    SelectionPanel::RequestDelayedDestruction();
}

void PropertiesPanel::Accept()
{
    if (const VEKIAlias_var object = GetSelection().GetLeaf(); object && !_nameEditor->GetText().IsEmpty())
        object->SetAlias(_nameEditor->GetText());
    _pages->Close(true);
}
