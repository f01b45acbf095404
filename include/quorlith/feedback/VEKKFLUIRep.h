#pragma once

#include <quorlith/Export.h>
#include <quorlith/feedback/VEKGuiGraphicAttributeSet.h>
#include <quorlith/feedback/VEKKFLUIFeedbackNotifications.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>

#include <commands/VEKCommand.h>
#include <math/VEKMathPoint.h>
#include <model/VEKISpecObject.h>

#include <optional>

class VEK3DRep;
class VEK4x4Matrix;
class VEKBody;
class VEKCell;
class VEKError;
class VEKFrmEditor;
class VEKISO;
class VEKKFLUIRepManager;
class VEKMathAxis;
class VEKMathPlane;
class VEKPathElement;
class VEKViewer;
class VEKXSO;
class VEKYRTDiagnosis;

using VEKListPtrVEKMathPoint = VEKList<VEKMathPoint*>;
using VEKListPtrVEKYRTDiagnosis = VEKList<VEKYRTDiagnosis*>;

/// The temporary 3D feedback of a running command: a list of things shown in the viewer, counted from 1.
///
/// Each Append shows one more thing, as an entry that is itself a VEKKFLUIRep and may have entries of its own. The
/// container never edits the model: what the user does on a label reaches the father as a notification.
///
/// Its owner ends it by RequestDelayedDestruction, which also ends the entries. A container that was made without a
/// current editor, or whose editor has closed, has no list: it stays empty, and every Append fails. One made without an
/// ISO has nowhere to show: every Append but that of a built entry fails at once and makes nothing, even when there is
/// nothing to show.
class QUORLITH_API VEKKFLUIRep : public VEKCommand
{
    VEK_DECLARE_CLASS(VEKKFLUIRep);

    enum PlaneMode : int
    {
        PlaneAsArrows = 1,
        PlaneAsSquare = 2,
        PlaneAsAxisSystem = 3, ///< Looks like PlaneAsArrows.
    };

    enum CurveMode : int
    {
        CurveOnly = 0,
        CurveAndArrows = 1,
        ArrowsOnly = 2,
    };

    /// Shows in the current window, placed as its editor places the active object.
    explicit VEKKFLUIRep(VEKCommand* father);
    /// For an entry, which relies on its container to be ended when the editor closes. Any argument may be null.
    VEKKFLUIRep(VEKCommand* father, VEKISO* iso, VEK4x4Matrix* matrix, VEKViewer* viewer);
    ~VEKKFLUIRep() override;

    void RequestDelayedDestruction() override;

    // The list.

    int Size() const { return _entries ? _entries->Size() : 0; }
    /// Null outside the list.
    VEKKFLUIRep* operator[](int index) const;

    /// The container takes over the ending of the entry, unless it fails.
    HRESULT Append(VEKKFLUIRep* rep);
    /// Both end the entry, and the later ones move down. One that is not there is no failure.
    HRESULT Remove(int index);
    HRESULT Remove(VEKKFLUIRep* rep);
    HRESULT RemoveAll();

    /// Moves the label of a feature that was updated to the feature's new place.
    HRESULT Refresh(int index);
    HRESULT RefreshAll();

    // Highlights and messages.
    //
    // A key names texts in the catalogs of the running commands (see VEKSurfacicUINLSMessage), and `texts` are their
    // parameters. Where the message has a request, an indicator shows it on each domain or on the cell, with the
    // diagnostic as its short help.
    // Null attributes stand for the information style, or the error style for a diagnosis. Some operations write into
    // the record they are given.
    // With a path, picking the highlight selects that path, followed by the geometry and this container.
    // Nothing to show is a success. What was appended before a failure stays.

    /// A feature whose update failed is not shown.
    HRESULT Append(const VEKISpecObject_var& feature, const VEKString& key, const VEKListValVEKUnicodeString* texts,
                   VEKGuiGraphicAttributeSet* attributes = nullptr, const VEKPathElement* path = nullptr);
    HRESULT Append(const VEKISpecObject_var& feature, VEKGuiGraphicAttributeSet* attributes = nullptr,
                   const VEKPathElement* path = nullptr);

    HRESULT Append(VEKBody* body, const VEKString& key, const VEKListValVEKUnicodeString* texts,
                   VEKGuiGraphicAttributeSet* attributes = nullptr, const VEKPathElement* path = nullptr);
    HRESULT Append(VEKBody* body, VEKError* error, VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path);
    HRESULT Append(VEKBody* body, VEKGuiGraphicAttributeSet* attributes = nullptr,
                   const VEKPathElement* path = nullptr);

    HRESULT Append(VEKCell* cell, const VEKString& key, const VEKListValVEKUnicodeString* texts,
                   VEKGuiGraphicAttributeSet* attributes = nullptr, const VEKPathElement* path = nullptr);
    HRESULT Append(VEKCell* cell, VEKError* error, VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path);
    HRESULT Append(VEKCell* cell, VEKGuiGraphicAttributeSet* attributes = nullptr,
                   const VEKPathElement* path = nullptr);

    /// The points, when given, must be one for each domain; each that is not null takes that domain's indicator.
    HRESULT AppendBodyInError(VEKBody* body, VEKError* error, VEKGuiGraphicAttributeSet* attributes = nullptr,
                              const VEKPathElement* path = nullptr, const VEKListPtrVEKMathPoint* points = nullptr);

    /// Each diagnosis becomes a nested container that shows its faulty bodies.
    HRESULT Append(VEKYRTDiagnosis* diagnosis, VEKGuiGraphicAttributeSet* attributes = nullptr,
                   const VEKPathElement* path = nullptr);
    HRESULT Append(const VEKListPtrVEKYRTDiagnosis& diagnoses, VEKGuiGraphicAttributeSet* attributes = nullptr,
                   const VEKPathElement* path = nullptr);
    HRESULT AppendDiagnosis(VEKYRTDiagnosis* diagnosis, VEKGuiGraphicAttributeSet* attributes = nullptr,
                            const VEKPathElement* path = nullptr);
    HRESULT AppendDiagnoses(const VEKListPtrVEKYRTDiagnosis& diagnoses, VEKGuiGraphicAttributeSet* attributes = nullptr,
                            const VEKPathElement* path = nullptr);

    /// The next three clear the record's outer-box flag. The first two show the message's title.
    HRESULT Append(const VEKMathAxis& axis, const VEKString& key, VEKGuiGraphicAttributeSet* attributes = nullptr);
    HRESULT Append(const VEKMathPlane& plane, const VEKString& key, VEKGuiGraphicAttributeSet* attributes = nullptr,
                   int mode = PlaneAsArrows);
    HRESULT Append(const VEKMathPoint& point, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp,
                   VEKGuiGraphicAttributeSet* attributes = nullptr);

    /// The arrows show the curve's orientation. With ArrowsOnly the text is not shown.
    HRESULT AppendCurve(VEKBody* body, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp,
                        VEKGuiGraphicAttributeSet* attributes = nullptr, const VEKPathElement* path = nullptr,
                        int mode = CurveOnly);

    /// Indicators on the feature's domains, without a highlight.
    HRESULT AppendIndicator(const VEKISpecObject_var& feature, const VEKString& key,
                            const VEKListValVEKUnicodeString* texts = nullptr,
                            VEKGuiGraphicAttributeSet* attributes = nullptr);

    /// Shares the caller's representation. Null is a failure.
    HRESULT AppendExternalRep(VEK3DRep* rep);

    // Feature labels. Making one replaces the contextual menu by the entries that expand and collapse all labels.

    /// These three are the highlights above with labels for indicators; the diagnostic is a label's second text.
    HRESULT AppendBodyAndIndicator(VEKBody* body, const VEKString& key,
                                   const VEKListValVEKUnicodeString* texts = nullptr,
                                   VEKGuiGraphicAttributeSet* attributes = nullptr,
                                   const VEKPathElement* path = nullptr);
    HRESULT AppendCellAndIndicator(VEKCell* cell, const VEKString& key,
                                   const VEKListValVEKUnicodeString* texts = nullptr,
                                   VEKGuiGraphicAttributeSet* attributes = nullptr,
                                   const VEKPathElement* path = nullptr);
    HRESULT AppendCellInError(VEKCell* cell, VEKError* error, VEKGuiGraphicAttributeSet* attributes = nullptr,
                              const VEKPathElement* path = nullptr);

    /// One label on the first feature, which opens on the names of all; E_FAIL when that feature has no geometry.
    /// A B-rep feature is labelled in the warning colour and gets a highlight as a second entry. The record receives
    /// the label's offsets, icon and colours. The path is not used, here or by AppendPointIndicator.
    HRESULT AppendFeaturesIndicator(const VEKListValVEKISpecObject_var& features, const VEKUnicodeString& text,
                                    VEKGuiGraphicAttributeSet* attributes = nullptr,
                                    const VEKPathElement* path = nullptr, VEKBoolean removeEnabled = VEKFalse,
                                    VEKBoolean replaceEnabled = VEKFalse);
    HRESULT AppendFeatureIndicator(const VEKISpecObject_var& feature, const VEKUnicodeString& text,
                                   VEKGuiGraphicAttributeSet* attributes = nullptr,
                                   const VEKPathElement* path = nullptr, VEKBoolean removeEnabled = VEKFalse,
                                   VEKBoolean replaceEnabled = VEKFalse);
    HRESULT AppendPointIndicator(const VEKMathPoint& point, const VEKUnicodeString& text,
                                 const VEKUnicodeString& secondText, VEKGuiGraphicAttributeSet* attributes = nullptr,
                                 const VEKPathElement* path = nullptr);

    // What the father subscribes to. All are null in a container that found no editor.

    VEKKFLUIActivateNotification* GetActivateNotification() const { return _activateNotification.Get(); }
    VEKKFLUIContextNotification* GetContextNotification() const { return _contextNotification.Get(); }
    VEKKFLUIEditNotification* GetEditNotification() const { return _editNotification.Get(); }

    /// Adds entries to the labels' contextual menu, and takes entries out.
    void SetContextualMenu(const VEKGuiContextualMenuData& data) { _menuData = _menuData | data; }
    void RemoveContextualMenu(const VEKGuiContextualMenuData& data) { _menuData = _menuData - data; }

    /// The place, from 1 to 8, that keeps a label clear of the others on its point; 0 until it is placed.
    HRESULT GetLocationOfRep(int& oSlot) const;
    HRESULT SetLocationOfRep(int slot);

    // A form with an index works on that entry, and fails when there is none. A mode without one reaches all entries.
    // Only labels keep a location, texts and attributes.

    virtual HRESULT SetShowMode(VEKBoolean show);
    virtual HRESULT SetShowMode(int index, VEKBoolean show);
    virtual HRESULT SetHighlightMode(VEKBoolean highlight);
    virtual HRESULT SetHighlightMode(int index, VEKBoolean highlight);
    virtual HRESULT SetPickMode(VEKBoolean pick);
    virtual HRESULT SetPickMode(int index, VEKBoolean pick);
    virtual HRESULT SetExpandedMode(int index, VEKBoolean expand);
    virtual HRESULT SetExpandedMode(VEKBoolean expand);

protected:
    virtual HRESULT SetReferenceSpec(const VEKISpecObject_var& feature);

public:
    /// Moves the label to that feature. A B-rep label that gets a feature with a body takes its own colours back.
    virtual HRESULT SetReferenceSpec(int index, const VEKISpecObject_var& feature);

protected:
    virtual HRESULT SetReferenceSpecs(const VEKListValVEKISpecObject_var* features);

public:
    /// Moves the label to the first feature; an empty list removes the entry.
    virtual HRESULT SetReferenceSpecs(int index, const VEKListValVEKISpecObject_var& features);

protected:
    virtual HRESULT GetReferenceSpec(VEKISpecObject_var& oFeature);

public:
    virtual HRESULT GetReferenceSpec(int index, VEKISpecObject_var& oFeature);

protected:
    virtual HRESULT SetLocationPoint(const VEKMathPoint& point);

public:
    virtual HRESULT SetLocationPoint(int index, const VEKMathPoint& point);
    virtual HRESULT GetLocationPoint(VEKMathPoint& oPoint);
    virtual HRESULT GetLocationPoint(int index, VEKMathPoint& oPoint);

protected:
    virtual HRESULT SetFirstText(const VEKUnicodeString& text);

public:
    /// An empty text, first or second, leaves the former one.
    virtual HRESULT SetFirstText(int index, const VEKUnicodeString& text);

protected:
    virtual HRESULT SetSecondText(const VEKUnicodeString& text);

public:
    virtual HRESULT SetSecondText(int index, const VEKUnicodeString& text);

protected:
    virtual HRESULT SetGraphicProperties(VEKGuiGraphicAttributeSet& attributes);

public:
    virtual HRESULT SetGraphicProperties(int index, VEKGuiGraphicAttributeSet& attributes);

protected:
    virtual HRESULT Refresh();

    void SendToFather(VEKNotification* notification) { SendNotification(GetFather(), notification); }

    static VEKKFLUIRepManager _KFLUIRepManager; // NOLINT(bugprone-reserved-identifier): its exported name

    VEKWeak<VEKISO> _iso;
    VEKRef<VEK4x4Matrix> _matrix;
    VEKWeak<VEKViewer> _viewer;
    VEKWeak<VEKXSO> _watchedSet; ///< The editor's highlighted set, which labels keep themselves out of.
    VEKRef<VEKKFLUIRepRemoveNotification> _removeNotification;

private:
    class Appender;

    void Open(VEKFrmEditor* editor);
    void CloseList();
    void OnEditorClose(const VEKEvent& event);

    HRESULT SetModeOfAll(HRESULT (VEKKFLUIRep::*setter)(VEKBoolean), VEKBoolean mode);
    template <class Parameter, class Argument>
    HRESULT CallEntry(int index, HRESULT (VEKKFLUIRep::*operation)(Parameter), Argument& argument);

    void AttachTo(const VEKISpecObject_var& feature);
    void DropBRepLook(int index, const VEKISpecObject_var& feature);
    static VEKMathPoint ComputePosition(const VEKISpecObject_var& feature);

    void ListenTo(VEKKFLUIRep& label);
    void ReceiveNotif(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData key);
    void ExpandAllLabels(VEKNotification* request);
    void OfferMenu(VEKCommand* label, VEKNotification* request);
    void ContextualMenuSelection(VEKCommand* entry, VEKNotification* chosen, VEKCommandClientData toLaunch);

    VEKWeak<VEKFrmEditor> _editor;
    std::optional<VEKList<VEKWeak<VEKKFLUIRep>>> _entries;
    VEKRef<VEKKFLUIActivateNotification> _activateNotification;
    VEKRef<VEKKFLUIContextNotification> _contextNotification;
    VEKRef<VEKKFLUIEditNotification> _editNotification;
    int _locationSlot = 0;
    VEKISpecObject_var _referenceFeature;
    int _referenceStamp = 0;
    VEKGuiContextualMenuData _menuData;
    VEKGuiContextualMenuData _offeredMenuData; ///< Keeps what the open menu launches, should the data change meanwhile.
    VEKCallback _editorCloseSubscription = 0;
    std::optional<VEKGuiGraphicAttributeSet> _savedAttributes; ///< The caller's, while a B-rep label hides them.
    VEKWeak<VEKKFLUIRep> _bRepHighlight;
};
