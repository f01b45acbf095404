#pragma once

#include <shell/SelectionPanel.h>
#include <shell/VEKEditorManager.h>

class VEKDlgEditor;

/// Shows the name of an object, which OK changes, and the pages that the libraries have for it. Private to the shell.
class PropertiesPanel final : public SelectionPanel
{
public:
    explicit PropertiesPanel(const VEKPathElement& selection);

    void RequestDelayedDestruction() override;

private:
    void Accept() override;

    VEKDlgEditor* _nameEditor = nullptr; // None for an object without a name.
    VEKRef<VEKEditorManager> _pages = VEKMake<VEKEditorManager>();
};
