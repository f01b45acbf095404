#pragma once

#include <quorlith/widgets/VEKKFLUISelector.h>
#include <quorlith/widgets/VEKKFLUISelectorList.h>

class VEKKFLUISelectorListPanel;

/// A selector line that stands for a list of features: it shows their summary, and its bag button opens a panel with
/// the list itself.
///
/// That list is the only store. Line i, feature i and 3D label i always belong together, and the summary counts
/// what the list holds. Without a window for the panel there is no list, and the selector takes no feature.
class QUORLITH_API VEKKFLUISelectorMulti : public VEKKFLUISelector
{
public:
    /// Without `listMode` there is no bag button, and each feature that is set takes the place of the former.
    VEKKFLUISelectorMulti(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgFrameBorderless,
                          std::uint64_t withLabel = 0, VEKKFLUISelectorStyle selectorStyle = NoSelection,
                          const VEKGuiContextualMenuData& menuData = {},
                          VEKKFLUISelectionViewStyle viewStyle = NameView, VEKBoolean bagSensitive = true,
                          VEKKFLUISelectorList::VEKKFLSelectorType listType = VEKKFLUISelectorList::RemoveReplace,
                          VEKBoolean listMode = true, VEKBoolean withPushButton = false);
    ~VEKKFLUISelectorMulti() override;

    const char* GetResourceFilename(int index) const override;
    void SetContextualMenu(const VEKGuiContextualMenuData& data) override;
    void SetVisuContextualMenuOff() override;
    void SetRemoveMenuOn() override;
    void GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features) override;
    void Activate3DLabel(void* label) override;
    /// Adds the feature where the list's status says; a null feature empties the list.
    void SetFeature(const VEKISpecObject_var& feature, VEKBoolean highlight = true,
                    const VEKUnicodeString& text = {}) override;
    /// The only feature, or else the only selected one, or else null.
    VEKISpecObject_var GetFeature() override;
    /// A selector that holds features keeps them, and shows the text when it is next empty.
    void SetNoSelectionText(const VEKUnicodeString& text) override;
    using VEKKFLUISelector::SetNoSelectionText;
    VEKKFLUISelectorList* GetKFLSelectorList() override;
    void SetInitLabel(const int& enabled) override;
    HRESULT Get3DLabelsDisplayRemoveReplaceOptions(VEKBoolean& remove, VEKBoolean& replace) override;
    void ReceivedRepRemoveNotification(VEKCommand* sender, VEKNotification* notification, void* data) override;
    void ReceivedRepReplaceNotification(VEKCommand* sender, VEKNotification* notification, void* data) override;

    virtual HRESULT GetFeature(VEKListValVEKISpecObject_var& features);
    /// Shows what the list holds now that `feature` has joined it. `text` replaces the name of an only feature.
    virtual void UpdateLine(const VEKISpecObject_var& feature, const VEKUnicodeString& text);
    virtual void OpenPanelFeatureList(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void ClosePanelFeatureList(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void RemoveElementFromList(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void ReplaceElementFromList(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void InvertElementFromList(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void RemoveAll(VEKCommand* sender, VEKNotification* notification, void* data);

    HRESULT RemoveAllFeatures();
    /// E_FAIL when the list does not hold the feature.
    HRESULT RemoveFeature(const VEKISpecObject_var& feature);
    HRESULT SetBagButtonSensitivity(unsigned long sensitivity);
    void SetListSelectorTitle(const VEKUnicodeString& title);
    int Size();

protected:
    void ContextualMenuActivation(VEKCommand* sender, VEKNotification* notification, void* data) override;

private:
    void Subscribe();
    void BuildBagButton();
    void LayOutWithBagButton();

    void RemoveLines(const std::vector<int>& lines);
    VEKListValVEKISpecObject_var GetSelectedFeatures();
    /// Makes the line of the one feature that a label names the active one. Answers it; null when the list lacks it.
    VEKISpecObject_var TakeRequestOn(const VEKListValVEKISpecObject_var& features, VEKKFLUISelectorList::Status status);
    void ShowOnlyFeature(const VEKISpecObject_var& feature, const VEKUnicodeString& text);
    void Recount();
    void UpdateText();
    void ReplaceUninversedElement(VEKCommand* sender, VEKNotification* notification, void* data);

    bool _bagSensitive;
    bool _listMode;
    VEKWeak<VEKKFLUISelectorListPanel> _panel; ///< A child of the window, which may end first.
    VEKDlgPushButton* _bagButton = nullptr;
    VEKRef<VEKNotification> _pushCloseNotification;
    VEKRef<VEKNotification> _pushBagNotification;
    std::array<VEKUnicodeString, FeatureTypeCount> _pluralWords;
    VEKUnicodeString _listTitle;
    VEKListValVEKISpecObject_var _counted; ///< The features that the counts stand for.
};
