/*
 * Passes each button on to the pages in the order in which they were added; a page is built before
 * it is loaded.
 */
#include <host/SettingsEditor.h>

#include <shape/VEKKFLSettings.h>

#include <utility>

void SettingsEditor::AddPage(VEKRef<VEKEditor> page, VEKEditorPage* room)
{
    page->BuildEditor(room);
    page->SetUserSettingsValue(nullptr);
    _pages.push_back(std::move(page));
}

void SettingsEditor::Load()
{
    for (const VEKRef<VEKEditor>& page : _pages)
        page->SetUserSettingsValue(nullptr);
}

void SettingsEditor::Commit()
{
    for (const VEKRef<VEKEditor>& page : _pages)
        page->CommitModification(nullptr);
}

void SettingsEditor::Cancel()
{
    for (const VEKRef<VEKEditor>& page : _pages)
        page->CancelModification(nullptr);
}

void SettingsEditor::Reset()
{
    for (const VEKRef<VEKEditor>& page : _pages)
        page->ResetUserSettingsValue();
}

void SettingsEditor::Close()
{
    // The list is emptied before the first page closes, while the exchanged copy keeps the pages
    // alive until the loop ends.
    for (const VEKRef<VEKEditor>& page : std::exchange(_pages, {}))
        page->CloseWindowFromEditor();
    if (VEKKFLSettings* settings = VEKKFLSettings::GetKFLSettings())
        settings->Save();
}
