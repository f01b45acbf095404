#pragma once

#include <quorlith/feedback/VEKKFLUIRep.h>
#include <quorlith/feedback/VEKSurfacicUINLSMessage.h>

#include <scene/VEKPathElement.h>

class VEKKFLUIShapeRep;

/// One call of the Append family: it is told what to say and in which style, and then shows one thing.
class VEKKFLUIRep::Appender
{
public:
    /// Null attributes stand for the record of that severity.
    Appender(VEKKFLUIRep& container, VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path = nullptr,
             std::uint64_t severity = VEKGuiGraphicAttributeSet::Information);
    Appender(const Appender&) = delete;
    Appender& operator=(const Appender&) = delete;

    Appender& Saying(const VEKString& key, const VEKListValVEKUnicodeString* texts = nullptr);
    Appender& Reporting(VEKError* error);
    /// The message is shown by feature labels instead of old-style indicators.
    Appender& WithLabels();
    Appender& At(const VEKListPtrVEKMathPoint* points);

    HRESULT ShowFeature(const VEKISpecObject_var& feature);
    HRESULT ShowBody(VEKBody* body);
    HRESULT ShowCell(VEKCell* cell);
    HRESULT ShowDiagnoses(const VEKListPtrVEKYRTDiagnosis& diagnoses);
    HRESULT ShowAxis(const VEKMathAxis& axis);
    HRESULT ShowPlane(const VEKMathPlane& plane, int mode);
    HRESULT ShowPoint(const VEKMathPoint& point, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp);
    HRESULT ShowCurve(VEKBody* body, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp, int mode);
    HRESULT ShowMessageOn(const VEKISpecObject_var& feature);
    HRESULT ShowExternal(VEK3DRep* rep);
    HRESULT LabelPoint(const VEKMathPoint& point, const VEKUnicodeString& text, const VEKUnicodeString& secondText);
    HRESULT LabelFeatures(const VEKListValVEKISpecObject_var& features, const VEKUnicodeString& text,
                          bool removeEnabled, bool replaceEnabled);

private:
    /// The texts of an indicator or a label, the entry whose list takes it, and its father.
    struct Note
    {
        VEKUnicodeString text;
        VEKUnicodeString detail;
        VEKKFLUIRep& owner;
        VEKKFLUIRep& father = owner;
    };

    /// A container without a list, or made without an ISO, can show nothing: every call fails before it makes anything.
    bool ShowsNowhere() const { return !_container._entries || !_container._iso; }
    /// The answer when there is nothing to show, or nowhere to show it.
    HRESULT NothingShown() const;

    /// Makes an entry that shows where the container does; null when memory runs out.
    template <class Rep>
    Rep* Make(VEKKFLUIRep& owner, VEKKFLUIRep& father) const;
    template <class Rep>
    Rep* Make() const
    {
        return Make<Rep>(_container, _container);
    }

    void GivePath(VEKKFLUIShapeRep& highlight, std::initializer_list<VEKBaseUnknown*> leaves) const;
    HRESULT ShowDiagnosis(VEKYRTDiagnosis& diagnosis);
    HRESULT NoteOnDomains(const VEKBody& body, const Note& note) const;
    HRESULT NoteAt(const VEKMathPoint& point, const Note& note) const;
    void KeepLabelClose();
    void HighlightBRep(const VEKBody& body) const;

    VEKKFLUIRep& _container;
    VEKGuiGraphicAttributeSet _defaultAttributes;
    VEKGuiGraphicAttributeSet& _attributes;
    std::optional<VEKPathElement> _path;
    VEKSurfacicUINLSMessage _message;
    VEKError* _error = nullptr;
    const VEKListPtrVEKMathPoint* _points = nullptr;
    bool _withLabels = false;
};
