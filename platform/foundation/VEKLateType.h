#pragma once

#include <foundation/VEKMetaClass.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VEKBaseUnknown;

/// Makes, or finds again, the facet through which an object answers one interface.
using VEKFacetFunction = VEKBaseUnknown* (*)(VEKBaseUnknown* object);

/// Says whether this very object answers the interface now.
using VEKFacetCondition = bool (*)(VEKBaseUnknown* object);

/// One row of the dictionary: objects of a late type answer an interface through a class.
struct VEKDictionaryRow
{
    const VEKMetaClass* implementation = nullptr;
    const VEKMetaClass* interface = nullptr;
    VEKFacetFunction create = nullptr;
    VEKFacetCondition condition = nullptr;

    /// Where the facet stood in the last object asked. Objects of one type tend to gain theirs in the same order.
    mutable std::size_t lastPosition = 0;
};

/// A type known by its name alone, to which any library may add interfaces. It is never destroyed.
class VEK_API VEKLateType
{
public:
    /// The type of that name, made on the first call.
    static VEKLateType& Named(std::string_view name);

    /// For Named, which keeps types unique.
    explicit VEKLateType(std::string_view name) : _name(name) {}

    const std::string& GetName() const { return _name; }

    /// A type answers the interfaces of its ancestors too, unless it has a row of its own for them.
    void SetParent(const VEKLateType* parent);
    const VEKLateType* GetParent() const { return _parent; }
    bool IsSubTypeOf(std::string_view name) const;

    /// A later row for the same interface takes the place of the earlier one.
    const VEKDictionaryRow& AddRow(const VEKDictionaryRow& row);

    struct Answer
    {
        const VEKDictionaryRow* row = nullptr;
        bool known = false;
        bool itself = false;
    };

    /// How an object of this type and of that class answers an interface. Each question is worked out once.
    Answer Resolve(const VEKMetaClass& objectClass, const VEKMetaClass& wanted)
    {
        const std::size_t index = wanted.GetIndex();
        if (_memo.objectClass == &objectClass && index < _memo.answers.size() && _memo.answers[index].known)
            return _memo.answers[index];
        return ResolveAndRemember(objectClass, wanted);
    }

private:
    struct Memo
    {
        const VEKMetaClass* objectClass = nullptr;
        std::vector<Answer> answers;
    };

    Answer ResolveAndRemember(const VEKMetaClass& objectClass, const VEKMetaClass& wanted);
    void SelectMemo(const VEKMetaClass& objectClass);
    const VEKDictionaryRow* FindRow(const VEKMetaClass& wanted) const;
    static void ForgetAnswers();

    Memo _memo;
    std::vector<Memo> _otherMemos; // Objects of one late type nearly always have one class.
    std::string _name;
    const VEKLateType* _parent = nullptr;
    std::vector<std::unique_ptr<VEKDictionaryRow>> _rows;
};
