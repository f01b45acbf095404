#pragma once

#include <model/VEKISpecAttrAccess.h>
#include <quorlith/menus/VEKGuiContextualMenuData.h>

class VEKDlgDialog;
class VEKKFLUIFrameDirection;
class VEKKFLUISelector;
class VEKKFLUISelectorMulti;

namespace sample {

/// Where a field stands: in a panel, for one attribute of a feature.
struct FieldPlace
{
    VEKDlgDialog* panel;
    VEKISpecObject_var feature;
    const char* attribute;
    VEKGuiContextualMenuData menu;
};

/// Keeps one input of a feature and its widget in step. The panel owns the widget.
class Field
{
public:
    virtual ~Field() = default;

    virtual VEKKFLUISelector& Widget() const = 0;
    virtual bool IsEmpty() const { return !_feature->IsValuated(_attribute); }
    /// Whether the next pick is for this field too.
    virtual bool TakesSeveral() const { return false; }

    /// The user has picked a feature for it.
    virtual void Take(const VEKISpecObject_var& picked) = 0;
    /// The user has removed something in the widget.
    virtual void TakeRemoval() = 0;
    /// Makes the widget show what the feature holds.
    virtual void Show() = 0;

protected:
    explicit Field(const FieldPlace& place) : _feature(place.feature), _attribute(place.attribute) {}

    VEKISpecAttrAccess_var _feature;
    const char* _attribute;
};

/// One feature, in a selector.
class SingleField : public Field
{
public:
    explicit SingleField(const FieldPlace& place);

    VEKKFLUISelector& Widget() const override { return *_selector; }
    void Take(const VEKISpecObject_var& picked) override;
    void TakeRemoval() override { Take(nullptr); }
    void Show() override;

private:
    VEKKFLUISelector* _selector;
};

/// A list of features, in a multi selector. Picking a member again takes it out.
class ListField : public Field
{
public:
    explicit ListField(const FieldPlace& place);

    VEKKFLUISelector& Widget() const override;
    bool IsEmpty() const override { return _feature->GetListSize(_attribute) == 0; }
    bool TakesSeveral() const override { return true; }
    void Take(const VEKISpecObject_var& picked) override;
    void TakeRemoval() override { StoreList(); }
    void Show() override;

private:
    VEKListValVEKISpecObject_var ShownList() const;
    void StoreList();

    VEKKFLUISelectorMulti* _selector;
};

/// A direction feature that the attribute aggregates, in a direction frame. A new one runs along Z.
class DirectionField : public Field
{
public:
    explicit DirectionField(const FieldPlace& place);

    VEKKFLUISelector& Widget() const override;
    bool IsEmpty() const override;
    void Take(const VEKISpecObject_var& picked) override;
    /// The frame has changed the direction itself.
    void TakeRemoval() override {}
    void Show() override;

private:
    VEKISpecObject_var _direction;
    VEKKFLUIFrameDirection* _frame;
};

} // namespace sample
