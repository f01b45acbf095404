#pragma once

#include <foundation/VEKList.h>
#include <shell/VEKFrmDialog.h>

class VEKGraphViewer;

/// Shows the chain of running commands as a tree, the running one underlined. Closing it only hides it.
class VEKGuiCommandStackPanel : public VEKFrmDialog
{
public:
    explicit VEKGuiCommandStackPanel(VEKDialog* window);

    const char* GetResourceFilename(int index) const override;
    void RequestDelayedDestruction() override;

    void AddEntry(VEKUnicodeString name, VEKUnicodeString icon);
    void RemoveLastEntry();
    /// Does not redraw.
    void ClearEntries() { _entries.RemoveAll(); }
    int GetEntryCount() const { return _entries.Size(); }
    void Refresh();

private:
    struct Entry
    {
        VEKUnicodeString name;
        VEKUnicodeString icon;
    };

    void BuildViewer();
    void ForgetViewer();
    void OnWindowClose(VEKCommand* sender, VEKNotification* notification, void* data);

    VEKWeak<VEKGraphViewer> _viewer;
    VEKList<Entry> _entries;
    VEKCallback _graphDestroyed = 0;
};
