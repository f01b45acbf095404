#pragma once

#include "BlendFeedbackColour.h"
#include "ShownRep.h"

#include <scene/VEK3DManipulator.h>
#include <scene/VEKPathElement.h>

class LabelPartRep;
class VEKGuiNewIndicatorData;
class VEKPSO;

/// The feature label: an icon in a disc, a text, and a second section with the features' names and a remove and a
/// replace button, joined to a point by an arrow.
///
/// The second section opens under the pointer, and the little arrow pins it open. When the pointer leaves, the label
/// fades. It can be dragged. Every click becomes a notification to the father; the label never edits the model.
class VEKKFLUINewIndicatorRep final : public ShownRep
{
    VEK_DECLARE_CLASS(VEKKFLUINewIndicatorRep);

    using ShownRep::ShownRep;
    ~VEKKFLUINewIndicatorRep() override;

    /// With features, their names take the place of the second text. It fails the second time.
    HRESULT Init(const VEKMathPoint& point, const VEKUnicodeString& firstText, const VEKUnicodeString& secondText,
                 const VEKGuiGraphicAttributeSet& attributes, const VEKListValVEKISpecObject_var* features = nullptr,
                 bool removeEnabled = false, bool replaceEnabled = false);

    void RequestDelayedDestruction() override;

private:
    using Callback = void (VEKKFLUINewIndicatorRep::*)(VEKCommand*, VEKNotification*, VEKCommandClientData);

    /// What sets one kind of clickable piece apart. The callbacks' data is the position of the piece's feature.
    struct Behaviour
    {
        const char* manipulatorName;
        VEK3DManipulator::Style style;
        Callback preactivate;
        Callback endPreactivate;
        Callback activate;
        bool hasMenu;
    };

    /// A piece of the drawing, which the bag holds, and the manipulator that listens on it.
    struct Piece
    {
        VEKWeak<LabelPartRep> rep;
        VEKWeak<VEK3DManipulator> manipulator;
    };

    struct FeaturePieces
    {
        Piece name;
        Piece remove;
        Piece replace;
    };

    /// What the pointer on a feature's name has lit up.
    struct Preselection
    {
        VEKWeak<LabelPartRep> name;
        VEKWeak<VEKPSO> set;
        VEKRef<VEKPathElement> path;
    };

    static const Behaviour BodyBehaviour;
    static const Behaviour LittleArrowBehaviour;
    static const Behaviour NameBehaviour;
    static const Behaviour RemoveBehaviour;
    static const Behaviour ReplaceBehaviour;

    bool NeedsISO() const override { return false; }
    HRESULT SetExpandedMode(VEKBoolean expand) override;
    HRESULT SetReferenceSpec(const VEKISpecObject_var& feature) override;
    HRESULT SetLocationPoint(const VEKMathPoint& point) override;
    HRESULT GetLocationPoint(VEKMathPoint& oPoint) override;
    HRESULT SetFirstText(const VEKUnicodeString& text) override;
    HRESULT SetSecondText(const VEKUnicodeString& text) override;
    HRESULT SetGraphicProperties(VEKGuiGraphicAttributeSet& attributes) override;
    HRESULT Refresh() override;

    HRESULT Build();
    HRESULT BuildPieces();
    HRESULT BuildFeatureButtons();
    void RemoveFeatureButtons();
    void PrepareButtons();
    template <class Rep>
    HRESULT BuildPiece(Piece& piece, const Behaviour* behaviour, int feature = 0);
    HRESULT Listen(Piece& piece, const Behaviour& behaviour, int feature);
    static void EndPiece(Piece& piece);

    void ApplyAttributes();
    VEKUnicodeString GetFeatureNames() const;
    VEKRef<VEKPathElement> GetPathOfFeature(int position) const;

    void Pin(bool pinned);
    void Enter();
    void Leave();
    void EnterFeaturePiece();
    void LeaveFeaturePiece();
    void ScheduleFadeStep();
    void CancelFade();
    void FadeStep();
    void ShowFade(const LabelFade& fade);
    void BlendLittleArrow(unsigned colorIndex, float factor);
    void PreselectFeature(int position);
    void EndPreselection();
    void HighlightButtons(bool remove, bool replace);
    void Grab();
    void OnWatchedSetChange();

    void OnPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnEndPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnActivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnManipulate(VEKCommand* manipulator, VEKNotification* notification, VEKCommandClientData);
    void OnEdit(VEKCommand*, VEKNotification* notification, VEKCommandClientData);
    void OnContext(VEKCommand*, VEKNotification* notification, VEKCommandClientData);
    void OnLittleArrowPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnLittleArrowEndPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnLittleArrowActivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnNamePreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature);
    void OnNameActivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature);
    void OnRemovePreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnReplacePreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnFeaturePieceEndPreactivate(VEKCommand*, VEKNotification*, VEKCommandClientData);
    void OnRemoveActivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature);
    void OnReplaceActivate(VEKCommand*, VEKNotification*, VEKCommandClientData feature);

    VEKRef<VEKGuiNewIndicatorData> _data;
    Piece _body;
    Piece _littleArrow;
    Piece _arrow;
    bool _pinned = false;
    VEKList<FeaturePieces> _featurePieces;
    VEKListValVEKISpecObject_var _features;
    bool _pointerOnFeaturePiece = false;
    Preselection _preselection;
    ShortHelp _removeHelp;
    ShortHelp _replaceHelp;
    LabelFade _fade = LabelAtRest;
    VEKRef<VEKKFLUIRepReplaceNotification> _replaceNotification;
    VEKGuiGraphicAttributeSet _attributes;
    VEKMathPoint _location;
    VEKCallback _watchedSetSubscription = 0;
};
