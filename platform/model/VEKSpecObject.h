#pragma once

#include <foundation/VEKError.h>
#include <model/VEKAttrValues.h>
#include <model/VEKISpecAttrAccess.h>
#include <model/VEKStartUp.h>
#include <model/VEKVisPropertiesValues.h>

#include <map>
#include <memory>

class VEKContainer;

/// The object behind every feature. Those who define a type of feature see it, in their build function and as the
/// object of their extensions (`VEKExtension<Interface, VEKSpecObject>`); everybody else uses its interfaces.
class VEK_API VEKSpecObject : public VEKISpecObject
{
    VEK_CLASS(VEKSpecObject, VEKISpecObject);

    /// Visual properties by type and geometry.
    using VisLayer = std::map<std::pair<VEKVisPropertyType, int>, VEKVisPropertiesValues>;

    VEKSpecObject() = default;
    VEKSpecObject(const VEKSpecObject&) = delete;
    ~VEKSpecObject() override;

    /// The object behind an interface; null when it is not a feature.
    template <class Interface>
    static VEKSpecObject* Of(const VEKVar<Interface>& object)
    {
        return VEKQuery<VEKSpecObject>(object.GetImpl());
    }

    VEKUnicodeString GetType() const override { return _startUp->type; }
    bool IsSubTypeOf(const VEKUnicodeString& type) const override;
    VEKUnicodeString GetName() const override { return _state.name; }
    VEKISpecObject_var GetFather() const override { return _father; }
    VEKIContainer_var GetFeatContainer() const override;
    bool IsRemoved() const override { return _state.removed; }
    bool IsUpToDate(VEKISpecObject_var* oOutdated = nullptr) const override;
    void SetUpToDate(bool upToDate) override;
    void Update() override;
    int GetUpdateStamp() const override { return _state.stamp; }
    HRESULT AddAttribute(const VEKUnicodeString& name, VEKAttrKind kind,
                         VEKAttrKind elementKind = VEKAttrInteger) override;
    HRESULT GetPointings(VEKListPtrVEKSpecPointing& oPointings) const override;

    const VEKStartUp& GetStartUp() const { return *_startUp; }
    VEKContainer* GetContainer() const { return _container; }
    VEKISpecAttrAccess& Attributes() const;
    void SetName(const VEKUnicodeString& name);
    const VEKError* GetUpdateError() const { return _state.error.get(); }

    /// Takes the feature and all that it aggregates out of the model. Those that pointed to them lose that input.
    void Remove();

    /// The list attribute that holds the feature's children; empty when it can have none.
    VEKAttrKey GetChildrenKey() const;
    VEKListValVEKISpecObject_var GetChildren() const;

    /// What its pointings designate, less the neutral ones.
    VEKListValVEKISpecObject_var GetInputs() const;
    /// True for the feature itself too.
    bool DependsOn(const VEKISpecObject_var& feature) const;

    const VisLayer& GetVisProperties() const { return _state.visProperties; }
    VisLayer& EditVisProperties() { return Edit().visProperties; }
    /// This layer hides the other. It is no part of the model: a roll-back leaves it alone.
    VisLayer& TemporaryVisProperties() { return _temporaryVisProperties; }

    // What VEKISpecAttrAccess, VEKIDescendants and VEKIReplace are made of.
    bool HasAttribute(const VEKAttrKey& key) const;
    /// How many values the attribute holds; 0 also for an unknown key.
    std::size_t CountValues(const VEKAttrKey& key) const;
    const VEKAttrValue* GetValue(const VEKAttrKey& key, int index) const;
    HRESULT SetValue(const VEKAttrKey& key, VEKAttrValue value, int index);
    /// The position counts from 1; one past the end appends.
    HRESULT InsertValue(const VEKAttrKey& key, VEKAttrValue value, int position);
    HRESULT Unset(const VEKAttrKey& key);
    HRESULT ReplaceInput(const VEKAttrKey& key, const VEKISpecObject_var& newInput, const VEKISpecObject_var& oldInput);

protected:
    /// Runs the build function of the feature's type.
    virtual void Build();

private:
    friend class VEKContainer;
    friend class VEKModelMark;

    /// What the type defines is read from the type, where it is shared.
    struct Attribute
    {
        VEKAttrValues values;
    };

    /// All that a roll-back restores.
    struct State
    {
        /// A bit for each of the first attributes, set while it holds a value: an empty one is read without visiting
        /// its values, which stand apart from the feature. A walk over many features asks mostly for empty lists.
        std::uint64_t valuated = 0;
        std::vector<Attribute> attributes;
        int stamp = 0;
        bool upToDate = false;
        bool removed = true;
        VEKUnicodeString name;
        VisLayer visProperties;
        std::shared_ptr<const VEKError> error;
        std::vector<VEKAttrDefinition> added; ///< The definitions of the attributes past those of the type.
    };

    /// The other end of a pointing. The owner holds this feature, and takes the link back before it lets go.
    struct User
    {
        VEKSpecObject* owner;
        std::size_t attribute;

        bool operator==(const User&) const = default;
        const VEKAttrDefinition& Definition() const { return owner->Definition(attribute); }
    };

    static constexpr std::size_t NoAttribute = static_cast<std::size_t>(-1);
    static constexpr std::size_t MarkedAttributes = 64;

    void Instantiate(const VEKStartUp& startUp, VEKContainer& container, long rank);
    State& Edit();
    void Clear();

    std::size_t FindAttribute(const VEKAttrKey& key) const;
    /// False only when the attribute is known to be empty.
    bool MayHoldValues(std::size_t attribute) const;
    void MarkValues(std::size_t attribute);
    const VEKAttrDefinition& Definition(std::size_t attribute) const;
    bool Accepts(std::size_t attribute, const VEKAttrValue& value) const;
    VEKSpecObject* TargetOf(std::size_t attribute, const VEKAttrValue& value) const;
    void Insert(std::size_t attribute, VEKAttrValue value, std::size_t offset);
    void Erase(std::size_t attribute, std::size_t offset);
    void Forget(std::size_t attribute, const VEKSpecObject& target);
    void LeaveFather();

    void Link(std::size_t attribute, const VEKAttrValue& value);
    void Unlink(std::size_t attribute, const VEKAttrValue& value);
    void LinkAll();
    void UnlinkAll();

    void AttributeChanged(std::size_t attribute);
    void InputChanged();
    void OutdateUsers();
    void UpdateInputs();

    // What a walk over many features reads stands first, beside the object's header.
    const VEKStartUp* _startUp = nullptr;
    VEKSpecObject* _father = nullptr;
    VEKWeak<VEKContainer> _container;
    long _rank = 0;
    State _state;
    VisLayer _temporaryVisProperties;
    std::vector<User> _users;
    bool _updating = false;
};
