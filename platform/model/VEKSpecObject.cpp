/*
 * Holds a feature's attribute values and the pointings between features, and works out from them
 * what has to be rebuilt. The public setters end in Insert and Erase, which call Edit before they
 * write and then keep the back links, the value marks and the update state in step. A change of an
 * input outdates the feature and spreads along _users to those that point to it. Update goes the
 * other way: inputs first, then the type's build function. A removed feature keeps its attributes
 * but holds no values and accepts none.
 */
#include <model/VEKSpecObject.h>

#include <foundation/VEKScopeExit.h>
#include <model/VEKContainer.h>

#include <unordered_set>

namespace {

bool IsPointing(VEKAttrKind kind)
{
    return kind == VEKAttrSpecObject || kind == VEKAttrComponent;
}

bool IsOfKind(const VEKAttrValue& value, VEKAttrKind kind)
{
    switch (kind) {
    case VEKAttrBoolean: return std::holds_alternative<bool>(value);
    case VEKAttrInteger: return std::holds_alternative<int>(value);
    case VEKAttrDouble: return std::holds_alternative<double>(value);
    case VEKAttrString: return std::holds_alternative<VEKUnicodeString>(value);
    default: return std::holds_alternative<VEKBaseUnknown_var>(value);
    }
}

bool IsEmptyObject(const VEKAttrValue& value)
{
    // For a value of another kind get_if gives null, so a 0 or a false does not count as empty.
    const auto* object = std::get_if<VEKBaseUnknown_var>(&value);
    return object && !*object;
}

/// No two updates get the same stamp, even with a roll-back between them.
int NextStamp()
{
    static int last = 0;
    return ++last;
}

} // namespace

VEKSpecObject::~VEKSpecObject()
{
    // The targets' _users would otherwise go on naming an owner that is gone.
    UnlinkAll();
}

void VEKSpecObject::Instantiate(const VEKStartUp& startUp, VEKContainer& container, long rank)
{
    _startUp = &startUp;
    _container = &container;
    _rank = rank;
    SetLateType(&VEKLateType::Named(startUp.type.Str()));
    // One empty slot for each attribute of the type, in the same order, so that one number finds
    // both the slot and its definition.
    _state.attributes.resize(startUp.attributes.size());
}

// To be called before a write to the state, not after it: the container must still see the old
// values, which a VEKModelMark copies. Callers avoid it when nothing will change.
VEKSpecObject::State& VEKSpecObject::Edit()
{
    if (_container)
        _container->BeforeChange(*this);
    return _state;
}

bool VEKSpecObject::IsSubTypeOf(const VEKUnicodeString& type) const
{
    return GetLateType()->IsSubTypeOf(type.Str());
}

VEKIContainer_var VEKSpecObject::GetFeatContainer() const
{
    return _container.Get();
}

VEKISpecAttrAccess& VEKSpecObject::Attributes() const
{
    return *VEKQuery<VEKISpecAttrAccess>(this);
}

void VEKSpecObject::SetName(const VEKUnicodeString& name)
{
    Edit().name = name;
}

void VEKUjoSwapAutoNaming(VEKBaseUnknown* first, VEKBaseUnknown* second)
{
    VEKSpecObject* one = VEKQuery<VEKSpecObject>(first);
    VEKSpecObject* other = VEKQuery<VEKSpecObject>(second);
    if (!one || !other)
        return;
    const VEKUnicodeString name = one->GetName();
    one->SetName(other->GetName());
    other->SetName(name);
}

// Attributes

HRESULT VEKSpecObject::AddAttribute(const VEKUnicodeString& name, VEKAttrKind kind, VEKAttrKind elementKind)
{
    if (IsRemoved() || name.IsEmpty() || FindAttribute(name) != NoAttribute)
        return E_FAIL;
    const bool list = kind == VEKAttrList;
    const VEKAttrKind held = list ? elementKind : kind;
    // The type's build function knows nothing of the new attribute, so only a pointing counts as an input.
    State& state = Edit();
    // The definition and the slot are appended together, or Definition would pair the numbers
    // wrongly.
    state.added.push_back({name, held, list, !IsPointing(held)});
    state.attributes.emplace_back();
    return S_OK;
}

std::size_t VEKSpecObject::FindAttribute(const VEKAttrKey& key) const
{
    for (std::size_t attribute = 0; attribute < _state.attributes.size(); ++attribute)
        if (Definition(attribute).name == key.GetName())
            return attribute;
    return NoAttribute;
}

const VEKAttrDefinition& VEKSpecObject::Definition(std::size_t attribute) const
{
    // The type's own definitions are shared, and so likely to be in the cache.
    const std::vector<VEKAttrDefinition>& ofType = _startUp->attributes;
    // Added attributes are numbered after those of the type: with 3 in the type, attribute 4 is
    // added[1].
    return attribute < ofType.size() ? ofType[attribute] : _state.added[attribute - ofType.size()];
}

// A clear bit proves that there are no values without touching the slot. Attributes from
// MarkedAttributes on have no bit, so for them the answer is true and the caller has to look at
// the values.
bool VEKSpecObject::MayHoldValues(std::size_t attribute) const
{
    return attribute >= MarkedAttributes || (_state.valuated >> attribute & 1) != 0;
}

/// After every change of the attribute's values.
void VEKSpecObject::MarkValues(std::size_t attribute)
{
    if (attribute >= MarkedAttributes)
        return;
    // The one must be 64 bits wide: an int could not be shifted far enough for the higher
    // attributes.
    const std::uint64_t bit = std::uint64_t{1} << attribute;
    if (_state.attributes[attribute].values.empty())
        _state.valuated &= ~bit;
    else
        _state.valuated |= bit;
}

bool VEKSpecObject::HasAttribute(const VEKAttrKey& key) const
{
    return FindAttribute(key) != NoAttribute;
}

std::size_t VEKSpecObject::CountValues(const VEKAttrKey& key) const
{
    const std::size_t attribute = FindAttribute(key);
    return attribute != NoAttribute && MayHoldValues(attribute) ? _state.attributes[attribute].values.size() : 0;
}

const VEKAttrValue* VEKSpecObject::GetValue(const VEKAttrKey& key, int index) const
{
    const std::size_t attribute = FindAttribute(key);
    if (attribute == NoAttribute || !MayHoldValues(attribute))
        return nullptr;
    const VEKAttrValues& values = _state.attributes[attribute].values;
    // Lists count from 1, single values from 0. An index below the first turns into a huge offset
    // in the cast, and so fails the size test like one past the end.
    const auto offset = static_cast<std::size_t>(Definition(attribute).list ? index - 1 : index);
    return offset < values.size() ? &values[offset] : nullptr;
}

HRESULT VEKSpecObject::SetValue(const VEKAttrKey& key, VEKAttrValue value, int index)
{
    const std::size_t attribute = FindAttribute(key);
    if (attribute == NoAttribute)
        return E_FAIL;
    const bool list = Definition(attribute).list;
    const std::size_t size = _state.attributes[attribute].values.size();
    // This comes before Accepts, which would refuse a pointing without a target. In a list an
    // empty object is refused.
    if (!list && IsEmptyObject(value))
        return Unset(key);
    if (index < 0 || static_cast<std::size_t>(index) > (list ? size : 0) || !Accepts(attribute, value))
        return E_FAIL;

    // In a list, index 0 appends and the others replace. With 3 values, index 0 gives offset 3,
    // index 2 gives offset 1, and index 4 has been refused above.
    const std::size_t offset = !list ? 0 : index == 0 ? size : static_cast<std::size_t>(index - 1);
    if (offset < size) {
        // Setting the same value again must not outdate the feature and its users.
        if (_state.attributes[attribute].values[offset] == value)
            return S_OK;
        Erase(attribute, offset);
    }
    Insert(attribute, std::move(value), offset);
    return S_OK;
}

HRESULT VEKSpecObject::InsertValue(const VEKAttrKey& key, VEKAttrValue value, int position)
{
    const std::size_t attribute = FindAttribute(key);
    // Position 1 is the front; a position past the end is accepted, and Insert brings it down to
    // the end.
    if (attribute == NoAttribute || !Definition(attribute).list || position < 1 || !Accepts(attribute, value))
        return E_FAIL;
    Insert(attribute, std::move(value), static_cast<std::size_t>(position - 1));
    return S_OK;
}

HRESULT VEKSpecObject::Unset(const VEKAttrKey& key)
{
    const std::size_t attribute = FindAttribute(key);
    if (attribute == NoAttribute)
        return E_FAIL;
    while (const std::size_t size = _state.attributes[attribute].values.size())
        Erase(attribute, size - 1);
    return S_OK;
}

HRESULT VEKSpecObject::ReplaceInput(const VEKAttrKey& key, const VEKISpecObject_var& newInput,
                                    const VEKISpecObject_var& oldInput)
{
    const std::size_t attribute = FindAttribute(key);
    // DependsOn counts a feature as depending on itself, so this refuses the feature as its own
    // input as well as longer loops.
    if (attribute == NoAttribute || Definition(attribute).kind != VEKAttrSpecObject || !newInput ||
        newInput->IsRemoved() || Of(newInput)->DependsOn(this))
        return E_FAIL;

    HRESULT result = E_FAIL;
    for (std::size_t offset = 0; offset < _state.attributes[attribute].values.size(); ++offset) {
        // Every occurrence is replaced at its own place in the list; the result stays E_FAIL when
        // there was none.
        if (oldInput == TargetOf(attribute, _state.attributes[attribute].values[offset])) {
            Erase(attribute, offset);
            Insert(attribute, VEKBaseUnknown_var(newInput), offset);
            result = S_OK;
        }
    }
    return result;
}

bool VEKSpecObject::Accepts(std::size_t attribute, const VEKAttrValue& value) const
{
    const VEKAttrKind kind = Definition(attribute).kind;
    if (IsRemoved() || !IsOfKind(value, kind))
        return false;
    if (!IsPointing(kind))
        return true;
    const VEKSpecObject* target = TargetOf(attribute, value);
    if (!target || target->IsRemoved())
        return false;
    // The walk starts at this feature, so it can be neither its own component nor that of one of
    // its descendants. A loop of fathers would keep this walk from ending.
    if (kind == VEKAttrComponent)
        for (const VEKSpecObject* ancestor = this; ancestor; ancestor = ancestor->_father)
            if (ancestor == target)
                return false;
    return true;
}

VEKSpecObject* VEKSpecObject::TargetOf(std::size_t attribute, const VEKAttrValue& value) const
{
    return IsPointing(Definition(attribute).kind) ? Of(std::get<VEKBaseUnknown_var>(value)) : nullptr;
}

void VEKSpecObject::Insert(std::size_t attribute, VEKAttrValue value, std::size_t offset)
{
    // A component has one father, so it leaves the old one first. That may be this feature and
    // this very list: moving A to offset 2 in [A, B] first leaves [B], and the limit to the size
    // below then gives [B, A].
    if (Definition(attribute).kind == VEKAttrComponent)
        TargetOf(attribute, value)->LeaveFather();
    VEKAttrValues& values = Edit().attributes[attribute].values;
    // Link reads the value, so it has to come before the move.
    Link(attribute, value);
    values.insert(std::min(offset, values.size()), std::move(value));
    MarkValues(attribute);
    AttributeChanged(attribute);
}

void VEKSpecObject::Erase(std::size_t attribute, std::size_t offset)
{
    VEKAttrValues& values = Edit().attributes[attribute].values;
    // The back link goes while the value still holds its target; erasing the value may release it.
    Unlink(attribute, values[offset]);
    values.erase(offset);
    MarkValues(attribute);
    AttributeChanged(attribute);
}

// Erases one pointing, the last in the attribute that leads to the target. The attribute must hold
// one, which the callers know from the target's _users.
void VEKSpecObject::Forget(std::size_t attribute, const VEKSpecObject& target)
{
    const VEKAttrValues& values = _state.attributes[attribute].values;
    std::size_t offset = values.size();
    while (offset > 0 && TargetOf(attribute, values[offset - 1]) != &target)
        --offset;
    Erase(attribute, offset - 1);
}

// Pointings

void VEKSpecObject::Link(std::size_t attribute, const VEKAttrValue& value)
{
    VEKSpecObject* target = TargetOf(attribute, value);
    if (!target)
        return;
    // There is one entry for each pointing, not for each owner: a list that holds a target twice
    // adds two, and Unlink takes them away one at a time.
    target->_users.push_back({this, attribute});
    if (Definition(attribute).kind == VEKAttrComponent)
        target->_father = this;
}

void VEKSpecObject::Unlink(std::size_t attribute, const VEKAttrValue& value)
{
    VEKSpecObject* target = TargetOf(attribute, value);
    if (!target)
        return;
    target->_users.erase(std::ranges::find(target->_users, User{this, attribute}));
    if (Definition(attribute).kind == VEKAttrComponent)
        target->_father = nullptr;
}

// Rebuilds the back links from the state as it stands, without Edit and without outdating anyone.
// It must follow an UnlinkAll of the former state, or links would be doubled.
void VEKSpecObject::LinkAll()
{
    for (std::size_t attribute = 0; attribute < _state.attributes.size(); ++attribute)
        for (const VEKAttrValue& value : _state.attributes[attribute].values)
            Link(attribute, value);
}

void VEKSpecObject::UnlinkAll()
{
    for (std::size_t attribute = 0; attribute < _state.attributes.size(); ++attribute)
        for (const VEKAttrValue& value : _state.attributes[attribute].values)
            Unlink(attribute, value);
}

void VEKSpecObject::LeaveFather()
{
    const auto father =
        std::ranges::find_if(_users, [](User user) { return user.Definition().kind == VEKAttrComponent; });
    if (father != _users.end())
        father->owner->Forget(father->attribute, *this);
}

HRESULT VEKSpecObject::GetPointings(VEKListPtrVEKSpecPointing& oPointings) const
{
    if (IsRemoved())
        return E_FAIL;
    for (const User& user : _users)
        oPointings.Append(VEKSpecPointing(user.owner, user.Definition().name));
    return S_OK;
}

VEKAttrKey VEKSpecObject::GetChildrenKey() const
{
    // The order matters: a feature with both attributes gives the first, and one with neither
    // gives an empty key.
    for (const VEKAttrKey& key :
         {VEKKeySetMechMod::GetKeyMechanicalFeature_FtrList(), VEKKeySetMechMod::GetKeyComponent()})
        if (FindAttribute(key) != NoAttribute)
            return key;
    return {};
}

VEKListValVEKISpecObject_var VEKSpecObject::GetChildren() const
{
    return Attributes().GetSpecObjects(GetChildrenKey());
}

VEKListValVEKISpecObject_var VEKSpecObject::GetInputs() const
{
    VEKListValVEKISpecObject_var inputs;
    for (std::size_t attribute = 0; attribute < _state.attributes.size(); ++attribute)
        if (const VEKAttrDefinition& definition = Definition(attribute);
            IsPointing(definition.kind) && !definition.neutral)
            for (const VEKAttrValue& value : _state.attributes[attribute].values)
                inputs.Append(std::get<VEKBaseUnknown_var>(value));
    return inputs;
}

bool VEKSpecObject::DependsOn(const VEKISpecObject_var& feature) const
{
    std::vector<const VEKSpecObject*> waiting{this};
    // Keeps an input shared by several features from being walked twice, and lets the search end
    // when the inputs form a loop.
    std::unordered_set<const VEKSpecObject*> seen{this};
    while (!waiting.empty()) {
        const VEKSpecObject* next = waiting.back();
        waiting.pop_back();
        if (feature == next)
            return true;
        for (const VEKISpecObject_var& input : next->GetInputs())
            if (seen.insert(Of(input)).second)
                waiting.push_back(Of(input));
    }
    return false;
}

// Removal

void VEKSpecObject::Remove()
{
    if (IsRemoved())
        return;
    // The father's reference may be the last one, and it goes when the users forget this feature.
    const VEKRef<VEKSpecObject> alive = VEKShare(this);
    for (std::size_t attribute = 0; attribute < _state.attributes.size(); ++attribute) {
        const VEKAttrValues& values = _state.attributes[attribute].values;
        // The child's removal makes its users forget it, this feature included, so the list
        // shrinks with each turn until it is empty.
        while (Definition(attribute).kind == VEKAttrComponent && !values.empty())
            TargetOf(attribute, values.back())->Remove();
    }
    _container->BeforeRemoval(*this);
    // Forget erases the value and with it the entry in _users, which ends the loop. The users
    // whose attribute is not neutral are outdated on the way.
    while (!_users.empty())
        _users.back().owner->Forget(_users.back().attribute, *this);
    Edit();
    Clear();
    _container->Enlist(*this);
}

void VEKSpecObject::Clear()
{
    // Unlinking reads the values, so it goes before they are cleared. The slots themselves stay,
    // still matching their definitions.
    UnlinkAll();
    for (Attribute& attribute : _state.attributes)
        attribute.values.clear();
    _state.valuated = 0;
    _state.removed = true;
}

// Update

void VEKSpecObject::AttributeChanged(std::size_t attribute)
{
    if (!Definition(attribute).neutral)
        InputChanged();
}

void VEKSpecObject::InputChanged()
{
    // The error told of the former inputs. Testing first spares an Edit when there is none.
    if (_state.error)
        Edit().error.reset();
    // A group has no update state of its own: it passes the change straight on to its users, and
    // IsUpToDate asks its members.
    if (_startUp->group)
        OutdateUsers();
    else
        SetUpToDate(false);
}

void VEKSpecObject::OutdateUsers()
{
    for (const User& user : _users)
        user.owner->AttributeChanged(user.attribute);
}

void VEKSpecObject::SetUpToDate(bool upToDate)
{
    // A feature already out of date has told its users before, so the spreading stops here. As the
    // flag is set before the users are told, a loop of pointings that comes back to this feature
    // ends too.
    if (_state.upToDate == upToDate)
        return;
    Edit().upToDate = upToDate;
    if (!upToDate)
        OutdateUsers();
}

bool VEKSpecObject::IsUpToDate(VEKISpecObject_var* oOutdated) const
{
    // The search stops at the first member out of date, which is the one reported. When all are up
    // to date, oOutdated is left as it was.
    if (_startUp->group)
        return std::ranges::all_of(GetInputs(), [&](const auto& member) { return member->IsUpToDate(oOutdated); });
    if (!_state.upToDate && oOutdated)
        *oOutdated = const_cast<VEKSpecObject*>(this);
    return _state.upToDate;
}

void VEKSpecObject::Update()
{
    if (IsRemoved() || IsUpToDate())
        return;
    // The flag is still set when updating the inputs leads back here, which shows a loop that the
    // setters let through.
    if (_updating)
        throw VEKError(GetName() + " depends on itself.");
    const VEKRef<VEKSpecObject> alive = VEKShare(this);
    _updating = true;
    // Clears the flag when an exception leaves as well; otherwise the next update would report a
    // loop.
    const VEKScopeExit done([this] { _updating = false; });
    try {
        UpdateInputs();
        Build();
    } catch (const VEKError& error) {
        // A copy is kept for later questions while the exception goes on to the caller. The
        // feature stays out of date, so the next Update tries again.
        Edit().error = std::make_shared<VEKError>(error);
        throw;
    }
    // Written last, because attributes set by the build may have outdated the feature again. The
    // users are not told: they became out of date with this feature and have their own updates to
    // run.
    State& state = Edit();
    state.error.reset();
    state.upToDate = true;
    state.stamp = NextStamp();
}

void VEKSpecObject::Build()
{
    if (_startUp->build)
        _startUp->build(*this);
}

/// One input in error does not keep the others from being updated.
void VEKSpecObject::UpdateInputs()
{
    std::exception_ptr firstError;
    // GetInputs returns its own list of handles, so an update that changes attributes does not
    // disturb the loop.
    for (const VEKISpecObject_var& input : GetInputs()) {
        try {
            input->Update();
        } catch (const VEKError&) {
            // The first error is the one passed on, once all inputs have had their turn; Update
            // then records it for this feature too. An exception of another type ends the loop at
            // once.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}
