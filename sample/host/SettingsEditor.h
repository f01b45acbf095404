#pragma once

#include <shell/VEKEditor.h>

#include <vector>

/// The host's side of its settings editor: it holds the pages and passes the dialog's buttons on to each.
class SettingsEditor
{
public:
    /// Builds the page in that room and loads it.
    void AddPage(VEKRef<VEKEditor> page, VEKEditorPage* room);

    void Load();
    void Commit();
    void Cancel();
    void Reset();

    /// Follows `Commit` or `Cancel`. Lets go of the pages, and saves what they have handed straight to the shape
    /// settings controller, which none of their own buttons does.
    void Close();

private:
    std::vector<VEKRef<VEKEditor>> _pages;
};
