// The interfaces that every feature answers, whatever its type.

#include <foundation/VEKEventSubscriber.h>
#include <model/LifeCycleObject.h>
#include <model/VEKContainer.h>
#include <model/VEKIAlias.h>
#include <model/VEKIDescendants.h>
#include <model/VEKIIcon.h>
#include <model/VEKILinkableObject.h>
#include <model/VEKIModelEvents.h>
#include <model/VEKINewDescendants.h>
#include <model/VEKIRedrawEvent.h>
#include <model/VEKIReplace.h>
#include <model/VEKISpecScan.h>
#include <model/VEKIUpdateError.h>
#include <model/VEKSpecObject.h>

namespace {

// Base of the classes below. Each implements one interface by forwarding to the feature that
// Impl() answers, and declares no fields of its own, so the state stays in the feature.
template <class Interface>
using OnFeature = VEKExtension<Interface, VEKSpecObject>;

class AttrAccess : public OnFeature<VEKISpecAttrAccess>
{
public:
    // The key is the name itself, handed back once the feature is known to have the attribute;
    // otherwise the key is empty.
    VEKAttrKey GetAttrKey(const VEKAttrKey& name) const override
    {
        return Impl().HasAttribute(name) ? name : VEKAttrKey();
    }
    // An attribute that exists but holds no value is not valuated.
    bool IsValuated(const VEKAttrKey& key) const override { return GetListSize(key) > 0; }
    int GetListSize(const VEKAttrKey& key) const override { return static_cast<int>(Impl().CountValues(key)); }
    HRESULT Unset(const VEKAttrKey& key) override { return Impl().Unset(key); }
    const VEKAttrValue* GetValue(const VEKAttrKey& key, int index) const override
    {
        return Impl().GetValue(key, index);
    }
    HRESULT SetValue(const VEKAttrKey& key, VEKAttrValue value, int index) override
    {
        return Impl().SetValue(key, std::move(value), index);
    }
};

// Filters its own copy of the list, which callers move in. When the type name finds no metaobject,
// `wanted` is null and everything is removed, so the answer is empty and not unfiltered. Null
// entries go too, before FindInterface could be called on them.
VEKListValVEKISpecObject_var KeepThoseOfType(VEKListValVEKISpecObject_var features, const char* type)
{
    const VEKMetaClass* wanted = VEKFindMetaObject(type);
    features.RemoveIf(
        [&](const VEKISpecObject_var& feature) { return !wanted || !feature || !feature->FindInterface(wanted); });
    return features;
}

// Depth first, each feature ahead of its own children, and without the starting father: if A has
// children B and C, and B has child D, the list is B, D, C. The recursion relies on no feature
// being its own descendant.
void AppendTree(const VEKSpecObject& father, VEKListValVEKISpecObject_var& tree)
{
    for (const VEKISpecObject_var& child : father.GetChildren()) {
        tree.Append(child);
        AppendTree(*VEKSpecObject::Of(child), tree);
    }
}

class Descendants : public OnFeature<VEKIDescendants>
{
public:
    // The feature must have a key for its children, since the methods below use that key without
    // testing it.
    static bool Offers(VEKSpecObject& feature) { return static_cast<bool>(feature.GetChildrenKey()); }

    int GetNumberOfChildren() const override { return Impl().Attributes().GetListSize(Impl().GetChildrenKey()); }
    VEKISpecObject_var GetChildAtPosition(int position) const override
    {
        return Impl().Attributes().GetSpecObject(Impl().GetChildrenKey(), position);
    }
    int GetPosition(const VEKISpecObject_var& child) const override { return Impl().GetChildren().Locate(child); }

    // Covers the whole tree below the feature, not just its direct children. Filtering comes after
    // the walk, so a match below a feature of another type is still found. Results are added to
    // whatever `oChildren` already holds.
    void GetAllChildren(const char* type, VEKListValVEKISpecObject_var& oChildren) const override
    {
        VEKListValVEKISpecObject_var tree;
        AppendTree(Impl(), tree);
        oChildren.Append(KeepThoseOfType(std::move(tree), type));
    }

    HRESULT Append(const VEKISpecObject_var& child) override
    {
        // Positions count from 1, so with three children the new one goes in at 4.
        return AddChildAtPosition(child, GetNumberOfChildren() + 1);
    }
    HRESULT AddChildAtPosition(const VEKISpecObject_var& child, int position) override
    {
        return Impl().InsertValue(Impl().GetChildrenKey(), VEKBaseUnknown_var(child), position);
    }
};

class NewDescendants : public OnFeature<VEKINewDescendants>
{
public:
    static bool Offers(VEKSpecObject& feature) { return Descendants::Offers(feature); }

    // Looks at a single list and does not descend, unlike GetAllChildren. An empty `list` key
    // selects the feature's children.
    VEKListValVEKISpecObject_var GetChildren(const char* type, const VEKAttrKey& list) const override
    {
        return KeepThoseOfType(Impl().Attributes().GetSpecObjects(list ? list : Impl().GetChildrenKey()), type);
    }
};

// The alias is the feature's name and has no storage of its own, so setting it renames the
// feature.
class Alias : public OnFeature<VEKIAlias>
{
public:
    VEKUnicodeString GetAlias() const override { return Impl().GetName(); }
    void SetAlias(const VEKUnicodeString& alias) override { Impl().SetName(alias); }
};

class Icon : public OnFeature<VEKIIcon>
{
public:
    // The icon belongs to the start-up and not to the single feature; an empty icon name means
    // that the interface is not offered.
    static bool Offers(VEKSpecObject& feature) { return !feature.GetStartUp().icon.IsEmpty(); }

    void GetIconName(VEKUnicodeString& oName) const override { oName = Impl().GetStartUp().icon; }
};

// Subscribers receive the address of the caller's own notification, not a copy made here.
class ModelEvents : public OnFeature<VEKIModelEvents>
{
public:
    void Dispatch(VEKNotification& event) override { Impl().GetCallbackManager().DispatchCallbacks(Event, &event); }
};

// Both requests go out without data, through the same callback manager as ModelEvents. No tree is
// walked here: RedrawTreeEvent only tells subscribers that the descendants are meant as well.
class Redrawing : public OnFeature<VEKIRedrawEvent>
{
public:
    void Redraw() override { Impl().GetCallbackManager().DispatchCallbacks(RedrawEvent); }
    void RedrawTree() override { Impl().GetCallbackManager().DispatchCallbacks(RedrawTreeEvent); }
};

class UpdateError : public OnFeature<VEKIUpdateError>
{
public:
    const VEKError* GetError() const override { return Impl().GetUpdateError(); }
};

class Linkable : public OnFeature<VEKILinkableObject>
{
public:
    VEKDocument* GetDocument() const override
    {
        // A feature may have no container, and then it has no document either.
        const VEKContainer* container = Impl().GetContainer();
        return container ? container->GetDocument() : nullptr;
    }
};

class Scan : public OnFeature<VEKISpecScan>
{
public:
    VEKISpecObject_var GetFather() const override { return Impl().GetFather(); }
    VEKListValVEKISpecObject_var GetPointingFeatures() const override
    {
        VEKListValVEKISpecObject_var features;
        // One feature can point here through several attributes. It is listed once, at its first
        // appearance, whereas GetPointingAttributes keeps every pointing.
        for (const VEKSpecPointing& pointing : GetPointingAttributes())
            if (!features.Contains(pointing.GetAccess()))
                features.Append(pointing.GetAccess());
        return features;
    }
    VEKListPtrVEKSpecPointing GetPointingAttributes() const override
    {
        VEKListPtrVEKSpecPointing pointings;
        Impl().GetPointings(pointings);
        return pointings;
    }
};

class Replacing : public OnFeature<VEKIReplace>
{
public:
    HRESULT Replace(const VEKUnicodeString& attribute, const VEKISpecObject_var& newFeature,
                    const VEKISpecObject_var& oldFeature) override
    {
        // The new feature comes before the old one. Both have the same type, so the compiler would
        // not notice a swap.
        return Impl().ReplaceInput(attribute, newFeature, oldFeature);
    }
};

class LifeCycle : public OnFeature<LifeCycleObject>
{
public:
    // LifeCycleObject promises that a second removal does nothing; with no test here,
    // VEKSpecObject::Remove has to keep that promise.
    void Remove() override { Impl().Remove(); }
};

constexpr const char* AnyFeature = "VEKSpecObject";

// The classes above are local to this namespace, so these lines are what ties them to features. A
// new extension needs its own line here.
VEK_EXTEND(AttrAccess, AnyFeature);
VEK_EXTEND(Descendants, AnyFeature);
VEK_EXTEND(NewDescendants, AnyFeature);
VEK_EXTEND(Alias, AnyFeature);
VEK_EXTEND(Icon, AnyFeature);
VEK_EXTEND(ModelEvents, AnyFeature);
VEK_EXTEND(Redrawing, AnyFeature);
VEK_EXTEND(UpdateError, AnyFeature);
VEK_EXTEND(Linkable, AnyFeature);
VEK_EXTEND(Scan, AnyFeature);
VEK_EXTEND(Replacing, AnyFeature);
VEK_EXTEND(LifeCycle, AnyFeature);

} // namespace
