#pragma once

#include <quorlith/widgets/VEKGuiCommandStackFrame.h>

#include <map>

class VEKDlgMultiList;
class VEKKFLUIExternalContextualMenu;
class VEKKFLUIRep;

/// The input field that shows features in a table. A column can have menu items of its own, and 3D labels that bear
/// the column's text and the line's number.
///
/// Lines and columns count from 0, except in `GetFeature`. Note that some operations take the column first and some
/// the line. The list owns its labels, which move with their lines and end with the list.
class QUORLITH_API VEKKFLUIMultiList : public VEKGuiCommandStackFrame
{
public:
    using FeatureVector = std::vector<VEKISpecObject*>;

    VEKKFLUIMultiList(VEKDialog* parent, const VEKString& name, VEKDlgStyle frameStyle, VEKDlgStyle listStyle,
                      const VEKGuiContextualMenuData& menuData);
    VEKKFLUIMultiList(VEKDialog* parent, const VEKString& name, VEKDlgStyle style,
                      const VEKGuiContextualMenuData& menuData);
    ~VEKKFLUIMultiList() override;

    void RequestDelayedDestruction() override;
    const char* GetResourceFilename(int index) const override;
    void SetVisuContextualMenuOff() override;
    void Refresh3DLabel() override;
    void HideAll3DLabel() override;
    void ShowAll3DLabel() override;
    HRESULT Select() override;
    void GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features) override;
    void Activate3DLabel(void* label) override;

    virtual VEKDlgMultiList* GiveMyDlgMultiList();
    /// Both count from 1 here. Null outside the table.
    virtual VEKISpecObject_var GetFeature(int line, int column);
    /// These items join the list's own when the menu opens over that column.
    virtual void SetColumnContextualMenu(const int& column, const VEKGuiContextualMenuData& data);
    virtual void RemoveContextualLine(VEKCommand* sender, VEKNotification* notification, void* data);
    /// Has no effect: text labels offer nothing but edition.
    virtual void SetOnlyEditMode(const int& mode);

    virtual void ClearLine(const int* lines, const int& count);
    virtual void ClearLine(const int& line);
    virtual void ClearLine();

    /// Unless the option is `VEKDlgOverwriteLine`, a cell that holds a feature gets a new line above it. Writing one
    /// cell answers its line (0 for a negative line or column), writing several answers 1. Text labels have no remove
    /// or replace button, so the last two arguments change nothing.
    virtual int SetColumnFeature(const int& column, const VEKISpecObject_var& feature, int line,
                                 unsigned long option = VEKDlgOverwriteLine, VEKBoolean withLabels = true,
                                 VEKBoolean removable = false, VEKBoolean replaceable = false);
    virtual int SetColumnFeatures(const int& column, const FeatureVector* features, int firstLine,
                                  unsigned long option = VEKDlgOverwriteLine, VEKBoolean withLabels = true,
                                  VEKBoolean removable = false, VEKBoolean replaceable = false);
    virtual int SetColumnFeatures(const int& column, const VEKListValVEKISpecObject_var* features, int firstLine,
                                  unsigned long option = VEKDlgOverwriteLine, VEKBoolean withLabels = true,
                                  VEKBoolean removable = false, VEKBoolean replaceable = false);
    virtual int SetColumnFeatureWithOrNot3DLabels(const int& column, const VEKISpecObject_var& feature, int line,
                                                  unsigned long option, VEKBoolean withLabels, VEKBoolean removable,
                                                  VEKBoolean replaceable);
    virtual int SetColumnFeaturesWithOrNot3DLabels(const int& column, const FeatureVector* features, int firstLine,
                                                   unsigned long option, VEKBoolean withLabels, VEKBoolean removable,
                                                   VEKBoolean replaceable);
    virtual int SetColumnFeaturesWithOrNot3DLabels(const int& column, const VEKListValVEKISpecObject_var* features,
                                                   int firstLine, unsigned long option, VEKBoolean withLabels,
                                                   VEKBoolean removable, VEKBoolean replaceable);

    /// Declares a labelled column. Labels that it already has take the new text when they are refreshed.
    virtual void Set3DLabelText(const VEKUnicodeString& text, const int& column);
    /// Always null: the labels are text labels.
    virtual VEKKFLUIRep* Get3DIndicatorRep(const int& line, const int& column);
    virtual void Set3DLabel(const int& column, const VEKISpecObject_var& feature, const int& line,
                            VEKBoolean removable = false, VEKBoolean replaceable = false);
    /// Renumbers the column's labels from that line on.
    virtual void Refresh3DLabel(const int& column, const int& line);
    virtual void RemoveAll3DLabels();
    virtual VEKNotification* GetRepRemoveNotification();
    virtual VEKNotification* GetRepReplaceNotification();
    /// Forgets the features and their labels, and leaves the table's texts.
    virtual void EmptyFeaturesList();
    /// Ends every label; no column is labelled afterwards.
    virtual void RemoveLabelContainer();
    /// The labels below move up, without being renumbered.
    virtual void Remove3DLabel(const int& line, const int& column);
    virtual void RemoveRow3DLabel(const int& line);
    virtual void ShowColumnLabel(const int& column);
    virtual void HideColumnLabel(const int& column);

    /// These three serve labels with buttons. No text label asks for a removal or a replacement, so no sender is ever
    /// found (E_FAIL, -1 and -1) and the callbacks do nothing.
    virtual void ReceivedRepRemoveNotification(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void ReceivedRepReplaceNotification(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual HRESULT FindKFLUIRepLineAndColumn(VEKCommand* sender, int& line, int& column);

    /// The list keeps these items for their owner; they add no entry to the menu.
    void AddExternalColumnContextualMenu(const VEKRawCollint& columns, const VEKUnicodeString& name,
                                         const VEKString& iconName, VEKNotification* notification);
    void RemoveExternalColumnContextualMenu(const VEKUnicodeString& name);

protected:
    void ContextualMenuActivation(VEKCommand* sender, VEKNotification* notification, void* data) override;

private:
    struct LabelColumn
    {
        VEKUnicodeString text;
        std::vector<VEKGuiTextSymbol*> labels; ///< By line; null or missing where a line has none.
    };

    bool HasLine(int line) const { return line >= 0 && line < std::ssize(_lines); }
    bool HasCell(int line, int column) const;
    VEKISpecObject_var FeatureAt(int line, int column) const;
    void InsertLine(int line);
    void RefreshLabelsFrom(int line);
    void ForEachLabelOf(int column, void (VEKGuiTextSymbol::*action)());
    LabelColumn* FindLabelColumn(int column);
    VEKGuiTextSymbol** FindLabelSlot(int line, int column);
    void ReleaseContent();

    VEKDlgMultiList* _table = nullptr;
    VEKGuiContextualMenuData _baseMenuData;
    std::vector<std::vector<VEKISpecObject_var>> _lines;
    std::map<int, LabelColumn> _labelColumns;
    std::map<int, VEKGuiContextualMenuData> _columnMenus;
    VEKRef<VEKNotification> _removeNotification;
    VEKRef<VEKNotification> _replaceNotification;
    std::vector<VEKRef<VEKKFLUIExternalContextualMenu>> _externalColumnItems;
};
