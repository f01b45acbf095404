#include <foundation/VEKLateType.h>

#include <foundation/Registry.h>
#include <foundation/VEKError.h>

#include <algorithm>

VEKLateType& VEKLateType::Named(std::string_view name)
{
    auto& types = VEKRegistry::Get().lateTypes;
    auto found = types.find(name);
    if (found == types.end())
        found = types.emplace(name, std::make_unique<VEKLateType>(name)).first;
    return *found->second;
}

void VEKLateType::SetParent(const VEKLateType* parent)
{
    if (parent == _parent)
        return;
    if (parent && parent->IsSubTypeOf(_name))
        throw VEKError("The late type " + _name + " cannot descend from itself.");
    _parent = parent;
    ForgetAnswers();
}

bool VEKLateType::IsSubTypeOf(std::string_view name) const
{
    return _name == name || (_parent && _parent->IsSubTypeOf(name));
}

const VEKDictionaryRow& VEKLateType::AddRow(const VEKDictionaryRow& row)
{
    ForgetAnswers();
    // An earlier row stays allocated: objects keep their facets under its address.
    return **_rows.insert(_rows.begin(), std::make_unique<VEKDictionaryRow>(row));
}

void VEKLateType::ForgetAnswers()
{
    for (VEKLateType* type : std::exchange(VEKRegistry::Get().typesWithAnswers, {})) {
        type->_memo = {};
        type->_otherMemos.clear();
    }
}

const VEKDictionaryRow* VEKLateType::FindRow(const VEKMetaClass& wanted) const
{
    const VEKDictionaryRow* derived = nullptr;
    for (const auto& row : _rows) {
        if (row->interface == &wanted)
            return row.get();
        if (!derived && row->interface->IsAKindOf(&wanted))
            derived = row.get();
    }
    if (derived)
        return derived;
    return _parent ? _parent->FindRow(wanted) : nullptr;
}

void VEKLateType::SelectMemo(const VEKMetaClass& objectClass)
{
    if (_memo.objectClass == &objectClass)
        return;
    if (!_memo.objectClass) {
        VEKRegistry::Get().typesWithAnswers.push_back(this);
        _memo.objectClass = &objectClass;
        return;
    }
    auto other = std::ranges::find(_otherMemos, &objectClass, &Memo::objectClass);
    if (other == _otherMemos.end())
        other = _otherMemos.insert(other, {&objectClass, {}});
    std::swap(_memo, *other);
}

VEKLateType::Answer VEKLateType::ResolveAndRemember(const VEKMetaClass& objectClass, const VEKMetaClass& wanted)
{
    SelectMemo(objectClass);
    _memo.answers.resize(std::max(_memo.answers.size(), wanted.GetIndex() + 1));
    Answer& answer = _memo.answers[wanted.GetIndex()];
    if (answer.known)
        return answer;

    answer.known = true;
    answer.itself = &wanted == VEKBaseUnknown::MetaObject() || objectClass.IsAKindOf(&wanted);
    if (answer.itself)
        return answer;
    answer.row = FindRow(wanted);
    for (const VEKMetaClass* meta = &objectClass; meta && !answer.row; meta = meta->GetParent())
        answer.row = meta->AsLateType().FindRow(wanted);
    return answer;
}
