#pragma once

#include <quorlith/widgets/VEKGuiCommandStackFrame.h>

#include <array>
#include <span>

class VEKDlgPushButton;
class VEKDlgSelectorList;
class VEKPathElement;

/// The input field of several features: one line for each, and under them the buttons of its selector type.
///
/// The buttons only notify the father; the command then adds or removes. Line i (from 0) shows the feature at
/// position i + 1, and an empty list shows one line with the no-selection text. The features of the selected lines
/// are highlighted in the viewer.
///
/// A right click selects the line under the pointer alone, even when it was one of several selected lines, so that
/// the menu is for that line only. It selects silently: the father is not told, and until the selection next changes
/// the viewer still highlights the features of the lines that were selected before and the buttons stay as they were.
class QUORLITH_API VEKKFLUISelectorList : public VEKGuiCommandStackFrame
{
public:
    /// Which buttons there are.
    enum VEKKFLSelectorType : int
    {
        AddRemoveReplace,
        RemoveReplace,
        RemoveOnly,
        ViewOnly,
        RemoveReplaceInvert
    };

    /// Where the next `AddFeature` puts its line. It goes back to `Appending` after each addition.
    enum Status
    {
        Appending,
        InsertingAfter,
        Replacing
    };

    /// A status, and the line that it writes.
    struct Placement
    {
        Status status;
        int line;
    };

    VEKKFLUISelectorList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgFrameBorderless,
                         VEKKFLSelectorType type = AddRemoveReplace, const VEKGuiContextualMenuData& menuData = {});
    ~VEKKFLUISelectorList() override;

    const char* GetResourceFilename(int index) const override;
    /// The list's own notifications, which exist whatever its buttons.
    VEKNotification* GetRemoveNotification() override;
    VEKNotification* GetReplaceNotification() override;
    HRESULT Select() override;
    void GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features) override;

    /// The line shows `text`, or else the feature's name between the prefix and the suffix. A null feature is added
    /// only when `acceptNull` is 1.
    virtual void AddFeature(const VEKISpecObject_var& feature, const VEKUnicodeString& prefix = {},
                            const VEKUnicodeString& suffix = {}, int acceptNull = 0, const VEKUnicodeString& text = {});
    /// `lines` count from 0; one that shows no feature is skipped.
    virtual void RemoveFeature(const int* lines, const int& count);
    virtual void ClearList();
    virtual void GetFeatureList(VEKListValVEKISpecObject_var& features);
    virtual void GetSelectedFeatureList(VEKListValVEKISpecObject_var& features);
    /// The selected feature when there is exactly one, else null.
    virtual VEKISpecObject_var GetFeature();
    virtual int GetStatus();
    virtual HRESULT SetStatus(int status);
    virtual int GetSize();
    virtual VEKKFLSelectorType GetSelectorType();
    virtual VEKDlgSelectorList* GetSelectorList();
    virtual VEKBoolean IsSelected();
    /// Adds that line to the selection, or every line for -1, and reports it as if the user had.
    virtual void SetSelect(int line = AllLines);
    virtual void SetFirstLine(const int& line);
    virtual void ClearSelect();
    /// The caller releases the array with `free`; it is null when no line is selected.
    virtual void GetSelectPosition(int*& lines, int& count);
    /// An empty list shows it at once, a filled one when it is next empty.
    virtual void SetNoSelectionText(const VEKUnicodeString& text);
    virtual void SetSensitivityRemove(unsigned long sensitivity);
    /// Sent to the father after each change of the selection.
    virtual VEKNotification* GetSelectNotification();

    const VEKListValVEKISpecObject_var& GetFeatures() const { return _features; }
    /// What the next `AddFeature` will really do: it appends when its status has no line to go by.
    Placement GetNextPlacement() const;

    void ElementSelectionCB(VEKCommand* sender, VEKNotification* notification, void* data);
    void AddElementAfter(VEKCommand* sender, VEKNotification* notification, void* data);
    void AddElementBefore(VEKCommand* sender, VEKNotification* notification, void* data);
    void RemoveElementFromList(VEKCommand* sender, VEKNotification* notification, void* data);
    void ReplaceElement(VEKCommand* sender, VEKNotification* notification, void* data);
    void InvertElement(VEKCommand* sender, VEKNotification* notification, void* data);
    void ReplaceUninversedElement(VEKCommand* sender, VEKNotification* notification, void* data);

    static constexpr int AllLines = -1;

private:
    enum Button
    {
        AddAfterButton,
        AddBeforeButton,
        RemoveButton,
        ReplaceButton,
        InvertButton,
        ButtonCount
    };

    VEKDlgFrame* BuildButtons();
    void LayOut(VEKDlgFrame* buttonFrame);
    void SetButtonsSensitivity(std::initializer_list<Button> buttons, unsigned long sensitivity);

    void AppendLine(const VEKISpecObject_var& feature, const VEKUnicodeString& text);
    void InsertLine(int line, const VEKISpecObject_var& feature, const VEKUnicodeString& text);
    void ReplaceLine(int line, const VEKISpecObject_var& feature, const VEKUnicodeString& text);
    int FindFirstSelectedLine() const;
    void ShowNoSelection();

    void ElementSelection();
    /// The lines must have no highlight of theirs left.
    void HighlightSelectedLines();
    /// Takes the highlight off those features, the first with the first path; a null path is built anew.
    void Unhighlight(const VEKListValVEKISpecObject_var& features, std::span<VEKRef<VEKPathElement>> kept);

    VEKDlgSelectorList* _list = nullptr;
    std::array<VEKDlgPushButton*, ButtonCount> _buttons{};
    VEKRef<VEKNotification> _removeNotification;
    VEKRef<VEKNotification> _invertNotification;
    VEKRef<VEKNotification> _replaceNotification;
    VEKRef<VEKNotification> _addAfterNotification;
    VEKRef<VEKNotification> _addBeforeNotification;
    VEKRef<VEKNotification> _selectionNotification;
    Status _status = Appending;
    VEKKFLSelectorType _type;
    VEKUnicodeString _noSelectionText;
    VEKListValVEKISpecObject_var _features;
    /// Line by line, the path that the line highlighted, or null: the set's own copy, or the path built for it when
    /// the set held that path already. Taking the highlight off takes it out without building the path again.
    std::vector<VEKRef<VEKPathElement>> _highlights;
};
