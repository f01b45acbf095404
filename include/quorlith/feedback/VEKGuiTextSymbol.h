#pragma once

#include <commands/VEKCommand.h>
#include <foundation/VEKList.h>
#include <math/VEKMathDirection.h>
#include <math/VEKMathPoint.h>
#include <quorlith/feedback/VEKKFLUIFeedbackNotifications.h>
#include <scene/VEKColorMap.h>

class VEK3DCustomRep;
class VEK3DManipulator;
class VEKGuiCommandStackFrame;
class VEKGuiTextSymbolManager;
class VEKISO;
class VEKIUdfComparisonWindow;
class VEKRejDisplayer;
class VEKWyd3DISO;

/// The 3D label that an input widget attaches to its feature: an arrowhead, a leader and a name, of constant size.
///
/// It has no father in the command tree, and sends its notifications straight to the command and the frame it was
/// given. Its owner ends it by RequestDelayedDestruction. In a part-comparison window it may carry a twin on the
/// feature's counterpart, which follows it in text, colour, highlight, picking, showing and ending.
class QUORLITH_API VEKGuiTextSymbol : public VEKCommand
{
    VEK_DECLARE_CLASS(VEKGuiTextSymbol);

    /// A null set stands for the current editor's. With `interaction` the label also answers double clicks, right
    /// clicks and the passing pointer; with `marker` 1 it marks its point; with `placement` it keeps clear of the
    /// other labels on that point.
    VEKGuiTextSymbol(VEKCommand* father, VEKISO* iso, int highlight, int interaction, int marker,
                     VEKGuiCommandStackFrame* frame, VEKBoolean placement);
    ~VEKGuiTextSymbol() override;

    /// The object is a feature or a B-rep element. With `compute` the label also moves there, takes the object's
    /// name unless it has a text, and is drawn.
    void SetReferenceSpec(const VEKBaseUnknown_var& object, int compute);
    void GetReferenceSpec(VEKBaseUnknown_var& oObject) const { oObject = _reference; }

    /// Whatever the owner wants to find the label by.
    void SetId(const VEKBaseUnknown_var& id) { _id = id; }
    VEKBaseUnknown_var GetId() const { return _id; }

    /// These five show at the next Refresh.
    void AssociateText(const VEKUnicodeString& text);
    void SetLocationPoint(const VEKMathPoint& point);
    void SetDirection(const VEKMathDirection& direction);
    /// From 1 to 8: 3, 4, 7 and 8 have the text on the left, and 5 to 8 a longer leader.
    void SetFormatOfText(int format) { _format = format; }
    void SetColor(unsigned int color);

    VEKUnicodeString GetAssociatedText() const { return _text; }
    void GetLocationPoint(VEKMathPoint& oPoint) const { oPoint = _location; }
    void GetDirection(VEKMathDirection& oDirection) const { oDirection = _direction; }
    int GetFormatOfText() const { return _format; }

    void SetHighlight(int highlight);
    void SetNoPick(unsigned int noPick);
    void Show();
    void Hide();

    /// Draws the label anew, at its feature's new place when the feature was updated.
    void Refresh();

    /// Gives the label a twin when the current window compares two parts; it shows from the next SetReferenceSpec.
    void SetDisplayBothSideForPartComparison(int on);

    static HRESULT ComputePosition(const VEKISpecObject_var& feature, VEKMathPoint& point, VEKMathDirection& direction);

    VEKKFLUIActivateNotification* GetActivateNotification() const { return _activateNotification.Get(); }
    VEKKFLUIContextNotification* GetContextNotification() const { return _contextNotification.Get(); }
    VEKKFLUIEditNotification* GetEditNotification() const { return _editNotification.Get(); }

    /// Takes the label out of the viewer, until it is given a place again.
    void Destroy();
    void RequestDelayedDestruction() override;

private:
    void CreateManipulator();
    void CleanArrows();
    void ChangeISO(VEKISO* iso);
    void TranslationNotif(VEKCommand* sender, VEKNotification* notification, VEKCommandClientData key);
    void ReportContext(VEKNotification* notification);
    void SendToFatherAndFrame(VEKNotification* notification);
    void ShowPointerOver(bool over);

    void AttachToReference();
    void FollowReference();
    void MoveTo(const VEKISpecObject_var& feature);
    void PairWithTwin(const VEKISpecObject_var& feature);
    void EndTwin();
    bool IsOnBRepElement() const;
    VEKRef<VEK3DCustomRep> BuildRep(unsigned color) const;
    void Display(VEKRef<VEK3DCustomRep> rep);

    static VEKGuiTextSymbolManager _TextSymbolManager; // NOLINT(bugprone-reserved-identifier): its exported name

    VEKRef<VEKKFLUIEditNotification> _editNotification;
    VEKRef<VEKKFLUIActivateNotification> _activateNotification;
    VEKRef<VEKKFLUIContextNotification> _contextNotification;
    VEKBaseUnknown_var _id;
    VEKMathPoint _location;
    VEKMathDirection _direction{0, 0, -1};
    VEKWeak<VEK3DManipulator> _manipulator;
    VEKWeak<VEK3DCustomRep> _rep;
    VEKWeak<VEKCommand> _father;
    VEKWeak<VEKCommand> _frame;
    VEKRef<VEKWyd3DISO> _holder;
    VEKWeak<VEKISO> _iso;
    unsigned int _referenceStamp = 0;
    VEKRef<VEKRejDisplayer> _displayer;
    VEKBaseUnknown_var _reference;
    VEKUnicodeString _text;
    bool _interactive;
    bool _highlighted;
    bool _marked;
    bool _shown = true;
    unsigned int _color = VEKColorMap::Error;
    unsigned int _noPick = 0;
    VEKWeak<VEKIUdfComparisonWindow> _comparisonWindow;
    VEKWeak<VEKGuiTextSymbol> _twin;
    int _format = 1;
    bool _placed;
};

/// Owns nothing.
using VEKListPtrVEKGuiTextSymbol = VEKList<VEKGuiTextSymbol*>;
