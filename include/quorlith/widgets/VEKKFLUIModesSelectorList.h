#pragma once

#include <quorlith/widgets/VEKGuiCommandStackFrame.h>

class VEKDlgCheckButton;
class VEKDlgSelectorList;
class VEKHSO;

/// A list of features that the user edits by picking: two check buttons say whether the next picks append or remove.
///
/// The command lets `Sort` split the picks by the mode, then calls `Append` and `Remove`. Entries count from 1, and an
/// empty list shows one selected line with the no-selection text. The list remembers its selection while the widget
/// shows none (`UnHighlight`), so that `Highlight` and `SetFocus` can bring it back. Results come from the error
/// service, and a failure leaves in place what was done before it.
class QUORLITH_API VEKKFLUIModesSelectorList : public VEKGuiCommandStackFrame
{
public:
    enum VEKKFLMode
    {
        AppendMode,
        RemoveMode,
        ReplaceMode,
        NoMode,
        UndefinedMode
    };

    VEKKFLUIModesSelectorList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgFrameBorderless,
                              const VEKGuiContextualMenuData& menuData = {});
    ~VEKKFLUIModesSelectorList() override;

    const char* GetResourceFilename(int index) const override;
    HRESULT Select() override;
    void GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features) override;

    /// Only what is selected is highlighted. Null features of a list are skipped; a text follows its feature's name.
    HRESULT Append(const VEKISpecObject_var& feature, VEKBoolean select, VEKBoolean highlight);
    HRESULT Append(const VEKListValVEKISpecObject_var& features, const VEKListValVEKUnicodeString& texts,
                   VEKBoolean select, VEKBoolean highlight);
    HRESULT Append(const VEKListValVEKISpecObject_var& features, VEKBoolean select, VEKBoolean highlight);
    HRESULT Remove(int position, VEKBoolean unhighlight);
    HRESULT Remove(const VEKRawCollint& positions, VEKBoolean unhighlight);
    HRESULT RemoveAll(VEKBoolean unhighlight);

    VEKKFLMode GetMode() const;
    /// Appends to both lists. The B-rep feature of a pick that the list will not hold is removed from the part.
    HRESULT Sort(const VEKListValVEKISpecObject_var& picked, VEKListValVEKISpecObject_var& toAppend,
                 VEKRawCollint& toRemove, VEKBoolean noRemoval);
    /// The first entry after `start` that is the feature or designates the same cells, or 0.
    int Locate(const VEKISpecObject_var& feature, int start = 0) const;

    /// Both append.
    HRESULT GetSelection(VEKListValVEKISpecObject_var& features) const;
    HRESULT GetSelection(VEKRawCollint& positions) const;
    HRESULT SetSelection(const VEKListValVEKISpecObject_var& features);
    HRESULT SelectAll();
    /// Shows the selection, or selects everything when there is none, and reports it as if the user had.
    HRESULT SetFocus();
    HRESULT Highlight();
    HRESULT UnHighlight();
    /// Ends the mode unless a double click has locked it, and makes the buttons usable when there are entries.
    HRESULT Refresh();

    /// The menu then holds exactly these items, without the default ones.
    void SetCtxMenu(const VEKGuiContextualMenuData& data);

    int Size() const { return _features.Size(); }
    int SizeOfSelection() const { return static_cast<int>(_selection.size()); }
    /// A null feature outside the list.
    const VEKISpecObject_var& operator[](int position) const;
    VEKNotification* SelectorClickNotification();

    void SelectorClickEvent(VEKCommand* sender, VEKNotification* notification, void* data);
    void AppendClickEvent(VEKCommand* sender, VEKNotification* notification, void* data);
    void RemoveClickEvent(VEKCommand* sender, VEKNotification* notification, void* data);
    void ButtonDblClickEvent(VEKCommand* sender, VEKNotification* notification, void* data);
    void ReplaceEvent(VEKCommand* sender, VEKNotification* notification, void* data);
    void ReplaceUninversedElement(VEKCommand* sender, VEKNotification* notification, void* data);

private:
    VEKDlgFrame* BuildButtons();
    void LayOut(VEKDlgFrame* buttonFrame);
    void ShowNoSelection();
    void AddEntry(const VEKISpecObject_var& feature, const VEKUnicodeString& suffix, bool select);
    void RemoveEntries(const std::vector<int>& lines);
    void ReadSelectionBeforeAppending();
    void RememberEveryLine();
    void ShowSelection(int notify = VEKDlgSilently);
    /// With a null feature for a line beyond the entries.
    VEKListValVEKISpecObject_var EntriesOn(const std::vector<int>& lines) const;
    void SetBothButtons(unsigned long state, int notify);
    void EnterReplaceMode();

    VEKListValVEKISpecObject_var _features;
    VEKDlgSelectorList* _list = nullptr;
    VEKDlgCheckButton* _appendButton = nullptr;
    VEKDlgCheckButton* _removeButton = nullptr;
    VEKUnicodeString _noSelectionText;
    VEKWeak<VEKHSO> _highlighted;
    std::vector<int> _selection; ///< Lines, from 0.
    bool _modesLocked = false;
};
