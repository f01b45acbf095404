#include <shell/VEKEditorManager.h>

#include <shell/VEKEditorPage.h>
#include <shell/VEKIGenericFactory.h>

VEKIEditProperties_var VEKEditorManager::CreateEditor(const VEKString& className) const
{
    constexpr std::string_view Prefix = "VEK";
    if (!className.Str().starts_with(Prefix))
        return nullptr;
    const VEKMetaClass* interface = VEKFindMetaObject("VEKI" + className.Str().substr(Prefix.size()) + "Factory");
    const auto* factory = interface ? dynamic_cast<VEKIGenericFactory*>(FindInterface(interface)) : nullptr;
    if (!factory || !factory->Support(className.Str()))
        return nullptr;
    return VEKAdopt(factory->Create(VEKIEditProperties::ClassName()));
}

VEKEditorPage* VEKEditorManager::AddPage(VEKDialog* parent, const VEKString& className,
                                         const VEKListValVEKBaseUnknown_var& selection)
{
    Page page{CreateEditor(className)};
    if (page.editor)
        page.editor->ExtractFromSelection(page.objects, &selection);
    if (page.objects.IsEmpty())
        return nullptr;
    page.frame = new VEKEditorPage(parent, className);
    page.frame->SetTitle(page.editor->GetEditorTitle());
    page.editor->BuildEditor(page.frame);
    page.editor->SetPropertyValue(page.objects, VEKEditReadWrite);
    return _pages.emplace_back(std::move(page)).frame;
}

void VEKEditorManager::Close(bool commit)
{
    for (const Page& page : std::exchange(_pages, {})) {
        if (commit)
            page.editor->CommitModification(page.objects);
        else
            page.editor->CancelModification(page.objects);
        page.editor->CloseWindowFromEditor();
        if (page.frame)
            page.frame->RequestDelayedDestruction();
    }
}
