#pragma once

#include <shell/VEKIEditProperties.h>

class VEKDialog;

/// The host's properties editor, open on one selection. Libraries offer their pages by extending it with a factory.
class VEK_API VEKEditorManager : public VEKBaseUnknown
{
    VEK_CLASS(VEKEditorManager, VEKBaseUnknown);

    /// Builds and fills the page of that class, whose factory is the interface "VEKI<class without VEK>Factory".
    /// Null when no library offers it, or when it takes nothing of the selection.
    VEKEditorPage* AddPage(VEKDialog* parent, const VEKString& className,
                           const VEKListValVEKBaseUnknown_var& selection);

    /// Commits or cancels every page, then ends them.
    void Close(bool commit);

private:
    struct Page
    {
        VEKIEditProperties_var editor;
        VEKListValVEKBaseUnknown_var objects;
        VEKWeak<VEKEditorPage> frame;
    };

    VEKIEditProperties_var CreateEditor(const VEKString& className) const;

    std::vector<Page> _pages;
};
