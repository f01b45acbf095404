// The Append family of the container. Each operation is one sentence to an Appender.

#include "Appender.h"

// Saying supplies the key and its texts, and ShowFeature ends the chain with the result. The
// Appender is a temporary that lives until the return expression is done, so it must not be kept
// for a second operation.
HRESULT VEKKFLUIRep::Append(const VEKISpecObject_var& feature, const VEKString& key,
                            const VEKListValVEKUnicodeString* texts, VEKGuiGraphicAttributeSet* attributes,
                            const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Saying(key, texts).ShowFeature(feature);
}

// Without Saying the Appender is given no key, so the feature is shown with no message asked for.
HRESULT VEKKFLUIRep::Append(const VEKISpecObject_var& feature, VEKGuiGraphicAttributeSet* attributes,
                            const VEKPathElement* path)
{
    return Appender(*this, attributes, path).ShowFeature(feature);
}

// Differs from the feature form only in its last step; the message is set up the same way.
HRESULT VEKKFLUIRep::Append(VEKBody* body, const VEKString& key, const VEKListValVEKUnicodeString* texts,
                            VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Saying(key, texts).ShowBody(body);
}

// The error takes the place of key and texts, so a chain uses either Reporting or Saying, not
// both.
HRESULT VEKKFLUIRep::Append(VEKBody* body, VEKError* error, VEKGuiGraphicAttributeSet* attributes,
                            const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Reporting(error).ShowBody(body);
}

HRESULT VEKKFLUIRep::Append(VEKBody* body, VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path)
{
    return Appender(*this, attributes, path).ShowBody(body);
}

// The cell forms mirror the body forms one for one. A change to one set usually belongs in the
// other too.
HRESULT VEKKFLUIRep::Append(VEKCell* cell, const VEKString& key, const VEKListValVEKUnicodeString* texts,
                            VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Saying(key, texts).ShowCell(cell);
}

HRESULT VEKKFLUIRep::Append(VEKCell* cell, VEKError* error, VEKGuiGraphicAttributeSet* attributes,
                            const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Reporting(error).ShowCell(cell);
}

HRESULT VEKKFLUIRep::Append(VEKCell* cell, VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path)
{
    return Appender(*this, attributes, path).ShowCell(cell);
}

// Adds the given points to the chain before the body is shown. Modifiers such as At have to come
// before the Show call, because that call does the work and returns the result.
HRESULT VEKKFLUIRep::AppendBodyInError(VEKBody* body, VEKError* error, VEKGuiGraphicAttributeSet* attributes,
                                       const VEKPathElement* path, const VEKListPtrVEKMathPoint* points)
{
    return Appender(*this, attributes, path).Reporting(error).At(points).ShowBody(body);
}

// A second name for AppendDiagnosis, kept without logic of its own so that both behave alike.
HRESULT VEKKFLUIRep::Append(VEKYRTDiagnosis* diagnosis, VEKGuiGraphicAttributeSet* attributes,
                            const VEKPathElement* path)
{
    return AppendDiagnosis(diagnosis, attributes, path);
}

HRESULT VEKKFLUIRep::Append(const VEKListPtrVEKYRTDiagnosis& diagnoses, VEKGuiGraphicAttributeSet* attributes,
                            const VEKPathElement* path)
{
    return AppendDiagnoses(diagnoses, attributes, path);
}

// Wraps the pointer in a list of one, so single and multiple diagnoses take the same path. A null
// pointer is not filtered out here; it arrives as the list's one element.
HRESULT VEKKFLUIRep::AppendDiagnosis(VEKYRTDiagnosis* diagnosis, VEKGuiGraphicAttributeSet* attributes,
                                     const VEKPathElement* path)
{
    return AppendDiagnoses({diagnosis}, attributes, path);
}

HRESULT VEKKFLUIRep::AppendDiagnoses(const VEKListPtrVEKYRTDiagnosis& diagnoses, VEKGuiGraphicAttributeSet* attributes,
                                     const VEKPathElement* path)
{
    // The single place in this family that passes a fourth argument: diagnoses start from the
    // Error attribute set, while the other operations leave the Appender's default.
    return Appender(*this, attributes, path, VEKGuiGraphicAttributeSet::Error).ShowDiagnoses(diagnoses);
}

// An axis is pure mathematics with no place in the feature tree, so there is no path to hand over,
// and the key comes without texts.
HRESULT VEKKFLUIRep::Append(const VEKMathAxis& axis, const VEKString& key, VEKGuiGraphicAttributeSet* attributes)
{
    return Appender(*this, attributes).Saying(key).ShowAxis(axis);
}

// The mode goes to ShowPlane as it comes, without a check of its range.
HRESULT VEKKFLUIRep::Append(const VEKMathPlane& plane, const VEKString& key, VEKGuiGraphicAttributeSet* attributes,
                            int mode)
{
    return Appender(*this, attributes).Saying(key).ShowPlane(plane, mode);
}

// The text and short help are passed ready to show, so no key is needed and the chain has no
// Saying step.
HRESULT VEKKFLUIRep::Append(const VEKMathPoint& point, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp,
                            VEKGuiGraphicAttributeSet* attributes)
{
    return Appender(*this, attributes).ShowPoint(point, text, shortHelp);
}

// Takes finished texts like the point form, but a path as well. The mode is again passed on
// unchecked.
HRESULT VEKKFLUIRep::AppendCurve(VEKBody* body, const VEKUnicodeString& text, const VEKUnicodeString& shortHelp,
                                 VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path, int mode)
{
    return Appender(*this, attributes, path).ShowCurve(body, text, shortHelp, mode);
}

// Ends in ShowMessageOn instead of ShowFeature, which is all that separates it from the keyed
// Append of a feature.
HRESULT VEKKFLUIRep::AppendIndicator(const VEKISpecObject_var& feature, const VEKString& key,
                                     const VEKListValVEKUnicodeString* texts, VEKGuiGraphicAttributeSet* attributes)
{
    return Appender(*this, attributes).Saying(key, texts).ShowMessageOn(feature);
}

// The caller brings a finished representation, so no attributes are passed along with it.
HRESULT VEKKFLUIRep::AppendExternalRep(VEK3DRep* rep)
{
    return Appender(*this, nullptr).ShowExternal(rep);
}

// WithLabels is the one difference from the keyed Append of a body. It must stand before ShowBody,
// which ends the chain.
HRESULT VEKKFLUIRep::AppendBodyAndIndicator(VEKBody* body, const VEKString& key,
                                            const VEKListValVEKUnicodeString* texts,
                                            VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Saying(key, texts).WithLabels().ShowBody(body);
}

HRESULT VEKKFLUIRep::AppendCellAndIndicator(VEKCell* cell, const VEKString& key,
                                            const VEKListValVEKUnicodeString* texts,
                                            VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Saying(key, texts).WithLabels().ShowCell(cell);
}

// Asks for labels in addition to the error. AppendBodyInError takes points instead and does not
// ask for labels, so the two are not exact counterparts.
HRESULT VEKKFLUIRep::AppendCellInError(VEKCell* cell, VEKError* error, VEKGuiGraphicAttributeSet* attributes,
                                       const VEKPathElement* path)
{
    return Appender(*this, attributes, path).Reporting(error).WithLabels().ShowCell(cell);
}

// One text serves the whole list of features, and the two flags apply to all of them alike.
HRESULT VEKKFLUIRep::AppendFeaturesIndicator(const VEKListValVEKISpecObject_var& features, const VEKUnicodeString& text,
                                             VEKGuiGraphicAttributeSet* attributes, const VEKPathElement*,
                                             VEKBoolean removeEnabled, VEKBoolean replaceEnabled)
{
    return Appender(*this, attributes).LabelFeatures(features, text, removeEnabled, replaceEnabled);
}

// Uses the list form with one element, so the rules for removal and replacement stay in a single
// place.
HRESULT VEKKFLUIRep::AppendFeatureIndicator(const VEKISpecObject_var& feature, const VEKUnicodeString& text,
                                            VEKGuiGraphicAttributeSet* attributes, const VEKPathElement* path,
                                            VEKBoolean removeEnabled, VEKBoolean replaceEnabled)
{
    return AppendFeaturesIndicator({feature}, text, attributes, path, removeEnabled, replaceEnabled);
}

// A bare point has no feature behind it, so there are no flags for removing or replacing one.
HRESULT VEKKFLUIRep::AppendPointIndicator(const VEKMathPoint& point, const VEKUnicodeString& text,
                                          const VEKUnicodeString& secondText, VEKGuiGraphicAttributeSet* attributes,
                                          const VEKPathElement*)
{
    return Appender(*this, attributes).LabelPoint(point, text, secondText);
}
