#pragma once

#include <shell/SelectionPanel.h>

class VEKDlgSelectorList;

/// Lists an object and those that hold it, the nearest first. OK picks the chosen one, as a click in the tree would.
/// Private to the shell.
class OtherSelectionsPanel final : public SelectionPanel
{
public:
    explicit OtherSelectionsPanel(const VEKPathElement& selection);

private:
    void Accept() override;

    VEKDlgSelectorList* _list;
    std::vector<VEKBaseUnknown*> _candidates; // By line; the selection keeps them.
};
