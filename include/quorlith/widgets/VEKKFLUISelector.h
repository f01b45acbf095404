#pragma once

#include <quorlith/widgets/VEKGuiCommandStackFrame.h>

#include <array>

class VEKDlgLabel;
class VEKDlgPushButton;
class VEKDlgSelectorList;
class VEKGuiCommandStackNotification;
class VEKKFLUIRep;
class VEKKFLUISelectorList;

/// The input field of one feature: a line, an optional label before it, an optional button that creates or edits the
/// input through a stacked command, and the 3D labels that name the feature in the viewer.
///
/// The command sets the feature; the user's actions only send notifications. The selector owns its 3D labels, which
/// count from 1 and exist only once `SetInitLabel` or `Set3DLabelText` has enabled them.
class QUORLITH_API VEKKFLUISelector : public VEKGuiCommandStackFrame
{
public:
    /// What the line shows while there is no feature.
    enum VEKKFLUISelectorStyle : int
    {
        NoSelection,
        Extremity,
        Centre,
        Middle,
        DefaultNone,
        DefaultPlane,
        DefaultIntersection,
        DefaultNormal,
        DefaultAbsolute,
        DefaultComputed
    };

    /// What the line shows of a feature: its name, or a count such as "1 face".
    enum VEKKFLUISelectionViewStyle : int
    {
        NameView,
        CountView
    };

    enum VEKKFLUISelectorSetPushIconAction
    {
        RearmButton = 1,
        ClearFeature = 2
    };

    /// The answers of `GetTypeOfFeature`, and the positions in the arrays of counts and words.
    enum FeatureType
    {
        VertexType,
        EdgeType,
        FaceType,
        FeatureTypeCount
    };

    /// With `alwaysEdit` the button offers to edit any feature, whatever its kind.
    VEKKFLUISelector(VEKDialog* parent, const VEKString& name, VEKDlgStyle style = VEKDlgFrameBorderless,
                     std::uint64_t withLabel = 0, VEKKFLUISelectorStyle selectorStyle = NoSelection,
                     const VEKGuiContextualMenuData& menuData = {}, VEKKFLUISelectionViewStyle viewStyle = NameView,
                     VEKBoolean withPushButton = false, VEKBoolean alwaysEdit = false);
    ~VEKKFLUISelector() override;

    const char* GetResourceFilename(int index) const override;
    VEKISpecObject_var GetFeatureProfile() override;
    void Refresh3DLabel() override;
    void HideAll3DLabel() override;
    void ShowAll3DLabel() override;
    HRESULT Select() override;
    void GetFeatureContextualActivation(VEKListValVEKISpecObject_var& features) override;
    void Activate3DLabel(void* label) override;

    /// With `highlight`, the former feature leaves the highlighted set. A `text` replaces the feature's name.
    virtual void SetFeature(const VEKISpecObject_var& feature, VEKBoolean highlight = true,
                            const VEKUnicodeString& text = {});
    virtual VEKISpecObject_var GetFeature();
    /// The feature that the menu's go-to-profile entry edits.
    virtual void SetFeatureProfile(const VEKISpecObject_var& profile);
    virtual void SetNoSelectionText(const VEKUnicodeString& text);
    virtual void SetNoSelectionText(VEKKFLUISelectorStyle style);

    virtual VEKDlgSelectorList* GetEditor();
    virtual void SetSelect();
    virtual void ClearSelect();
    virtual VEKBoolean IsSelected();
    virtual VEKDlgLabel* GetLabel();
    /// Sent by the editor (`GetEditor`), not by the selector.
    virtual VEKNotification* GetSelectNotification();
    virtual VEKKFLUISelectorList* GetKFLSelectorList();

    virtual void SetInitLabel(const int& enabled);
    virtual void Set3DLabelText(const VEKUnicodeString& text);
    /// Attaches that label to the feature; an index beyond the last label adds one at the end.
    virtual void Set3DLabel(const VEKISpecObject_var& feature, const int& index);
    /// Always null: the labels are text labels.
    virtual VEKKFLUIRep* Get3DIndicatorRep(const int& index);
    /// The later labels move down and keep their numbers until they are refreshed.
    virtual void Remove3DLabel(const int& index);
    virtual void Remove3DLabel();
    /// Renumbers the labels from that one on.
    virtual void Refresh3DLabel(const int& first);
    virtual HRESULT Get3DLabelsDisplayRemoveReplaceOptions(VEKBoolean& remove, VEKBoolean& replace);
    virtual void ReceivedRepRemoveNotification(VEKCommand* sender, VEKNotification* notification, void* data);
    /// A single feature is replaced by removing it, so this too sends the remove notification.
    virtual void ReceivedRepReplaceNotification(VEKCommand* sender, VEKNotification* notification, void* data);
    virtual void Get3DLabelText(VEKUnicodeString& text);

    virtual VEKDlgFrame* GetFrame();
    virtual VEKDlgPushButton* GetPushButton();
    /// Leaves `type` alone for a null feature and for one that is no vertex, edge or face.
    virtual void GetTypeOfFeature(const VEKISpecObject_var& feature, int& type);
    virtual int* GetArrayOfFeatureType();
    virtual VEKUnicodeString* GetArrayTitles();
    virtual VEKKFLUISelectionViewStyle GetSelectionViewStyle();
    virtual void GetListOf3DLabels(VEKRawCollPV& labels);
    virtual void PushBSelection(VEKCommand* sender, VEKNotification* notification, void* data);

    HRESULT Set3DLabelsDisplayRemoveReplaceOverride(VEKBoolean overridden, VEKBoolean remove, VEKBoolean replace);

protected:
    void ShowLine(const VEKUnicodeString& text);
    /// Adds the feature to the count of its type, and answers that type or `FeatureTypeCount`.
    int CountFeature(const VEKISpecObject_var& feature);
    /// Adds a label at that index; the labels from there on move up and are renumbered.
    void Insert3DLabel(const VEKISpecObject_var& feature, int index);
    /// The index of that label, or 0.
    int Locate3DLabel(const void* label) const;

    VEKDlgSelectorList* _editor = nullptr;
    VEKISpecObject_var _feature;
    VEKUnicodeString _noSelectionText;
    bool _labelOptionsOverridden = false;
    bool _removeOffered = false;
    bool _replaceOffered = false;
    bool _labelsEnabled = false;
    std::array<int, FeatureTypeCount> _counts{};

private:
    void BuildPushButton(const VEKGuiContextualMenuData& menuData);
    void LayOut();

    VEKBoolean SetPushIconToCreateAndEditFeatures(const VEKGuiContextualMenuData& data,
                                                  const VEKKFLUISelectorSetPushIconAction& action);
    void OfferCreationOrNothing();
    void OfferEdition(const VEKISpecObject_var& feature);
    void ArmPushButton();

    void ShowFeature(const VEKISpecObject_var& feature, const VEKUnicodeString& text);
    void ShowNoSelection();
    VEKUnicodeString DescribeFeature(const VEKISpecObject_var& feature);

    bool Add3DLabelAt(int index);
    VEKUnicodeString Get3DLabelTextAt(int index) const;

    bool _alwaysEdit;
    VEKKFLUISelectionViewStyle _viewStyle;
    VEKDlgFrame* _frame = nullptr;
    VEKDlgLabel* _label = nullptr;
    VEKDlgPushButton* _pushButton = nullptr;
    VEKRef<VEKGuiCommandStackNotification> _pushNotification;
    VEKISpecObject_var _profile;
    VEKUnicodeString _3DLabelText;
    std::array<VEKUnicodeString, FeatureTypeCount> _singularWords;
    VEKList<VEKGuiTextSymbol*> _3DLabels;
};
