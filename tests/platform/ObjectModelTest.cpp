/*
 * Checks how an object is asked for an interface and which object answers: a separate extension, a
 * conditional one, or a component itself. Small classes are entered in the dictionary by the
 * macros between the two namespaces, keyed by class name or late type, and the tests look them up
 * through VEKVar handles. Counts of live objects and values that grow on each call show whether an
 * extension is shared, kept or freed. The last tests cover errors on bad positions, text positions
 * and event subscriptions.
 */
#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <foundation/VEKEventSubscriber.h>
#include <foundation/VEKList.h>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ICounter : public VEKBaseUnknown
{
    VEK_INTERFACE(ICounter, VEKBaseUnknown);
    virtual int Next() = 0;
};

template <class Class>
class TIE_ICounter final : public VEKTie<ICounter, Class>
{
    int Next() override { return this->Target().Next(); }
};

class ILit : public VEKBaseUnknown
{
    VEK_INTERFACE(ILit, VEKBaseUnknown);
};

class Lamp : public VEKEventSubscriber
{
    VEK_CLASS(Lamp, VEKEventSubscriber);

    // The late type lets objects of one class answer different interfaces. Without a name the
    // object has none and is looked up by its class alone.
    explicit Lamp(const char* lateType = nullptr) { SetLateType(lateType ? &VEKLateType::Named(lateType) : nullptr); }

    bool on = false;
};

class DeskLamp : public Lamp
{
    VEK_CLASS(DeskLamp, Lamp);
};

struct LitWhileOn : VEKExtension<ILit, Lamp>
{
    // This is asked again on each look-up, so the answer for one lamp can change during its life.
    static bool Offers(Lamp& lamp) { return lamp.on; }
};

class Meter : public VEKBaseUnknown
{
    VEK_DECLARE_CLASS(Meter);
    int Next() { return ++_count; }

private:
    // The count lives in the extension, so a second call that gives 2 proves the same extension
    // answered.
    int _count = 0;
};

class Constant : public ICounter
{
    VEK_DECLARE_CLASS(Constant);
    int Next() override { return 7; }
};

// The key is a late type, so a Lamp made without it does not offer ICounter.
VEK_IMPLEMENT_CLASS(Meter, VEKMetaKind::DataExtension, VEKBaseUnknown, "Metered");
VEK_IMPLEMENT_COMPONENT(Constant, ICounter);

} // namespace

VEK_EXTEND(LitWhileOn, "Lamp");
VEK_REGISTER_TIE(ICounter, Meter);
VEK_REGISTER_BOA(ICounter, Constant);
VEK_REGISTER_COMPONENT(Constant);

namespace {

TEST(ObjectModel, AnExtensionIsMadeOnceAndLivesAsLongAsAnyInterfaceOfItsObject)
{
    const long before = VEKBaseUnknown::CountLiveObjects();
    VEKRef lamp = VEKMake<Lamp>("Metered");
    const VEKWeak<Lamp> watched = lamp.Get();
    // This handle is gone at the end of the statement, but the extension it caused to be made must
    // stay with the lamp.
    EXPECT_EQ(VEKVar<ICounter>(lamp)->Next(), 1);

    VEKVar<ICounter> counter = lamp;
    EXPECT_EQ(counter.Get(), CreateTIEICounterMeter(lamp.Get()));
    // The two handles hold different pointers, an interface and the lamp, yet compare equal
    // because they belong to one object.
    EXPECT_EQ(counter, VEKBaseUnknown_var(lamp));
    // From here the interface handle alone keeps the lamp alive, and through it the lamp can still
    // be reached.
    lamp = nullptr;
    EXPECT_EQ(counter->Next(), 2);
    EXPECT_EQ(VEKVar<Lamp>(counter).Get(), watched.Get());

    counter = nullptr;
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), before);
}

TEST(ObjectModel, LookUpFollowsClassParentsLateTypeAncestorsAndConditions)
{
    const VEKRef lamp = VEKMake<Lamp>("FinelyMetered");
    EXPECT_FALSE(VEKVar<ICounter>(lamp));
    VEKLateType::Named("FinelyMetered").SetParent(&VEKLateType::Named("Metered"));
    EXPECT_TRUE(VEKVar<ICounter>(lamp)) << "the earlier miss must be forgotten";
    EXPECT_FALSE(VEKVar<DeskLamp>(lamp));

    const VEKRef desk = VEKMake<DeskLamp>();
    // The row is keyed by Lamp, so a DeskLamp finds it through its parent class. Ending on false
    // shows that an earlier success is not remembered either.
    for (const bool on : {false, true, false}) {
        desk->on = on;
        EXPECT_EQ(static_cast<bool>(VEKVar<ILit>(desk)), on);
    }
}

TEST(ObjectModel, AComponentMadeByNameAnswersItselfAndAFailureLeavesNothing)
{
    const long before = VEKBaseUnknown::CountLiveObjects();
    // The component exists but does not answer ILit, so whatever was made for the request must be
    // freed again.
    EXPECT_FALSE(VEKInstantiateComponent<ILit>("Constant"));
    EXPECT_FALSE(VEKInstantiateComponent<ICounter>("Unknown"));
    EXPECT_EQ(VEKBaseUnknown::CountLiveObjects(), before);

    const VEKVar counter = VEKInstantiateComponent<ICounter>("Constant");
    EXPECT_EQ(counter->Next(), 7);
    // A component that implements the interface itself is answered directly, with no tie in
    // between.
    EXPECT_EQ(counter.GetImpl(), counter.Get());
}

/// A component that answers ILit through its own row; `spelling` picks how it says that it has no late type.
template <int spelling>
class Shy : public ILit
{
public:
    using VEKSelf = Shy;
    static constexpr const char* noLateType[] = {"VEKNull", "VEKnull", "VekNull"};

    static VEKMetaClass* MetaObject()
    {
        // The static is made once for each instance of the template, under the names Shy0, Shy1
        // and Shy2, so the rows do not collide.
        static VEKMetaClass* const meta =
            fct_RetrieveMetaObject(("Shy" + std::to_string(spelling)).c_str(), VEKMetaKind::Component,
                                   VEKBaseUnknown::MetaObject(), noLateType[spelling], VEK_FRAMEWORK, sizeof(Shy));
        return meta;
    }
    VEKMetaClass* GetMetaObject() const override { return MetaObject(); }

    static VEKBaseUnknown* Create(VEKBaseUnknown* object) { return ToCreateBOA<Shy>(object); }
};

TEST(ObjectModel, EachSpellingOfNoLateTypeKeysTheRowByTheClassName)
{
    // Constructing the rows is what registers them, so they must come before the look-ups although
    // the array is never read.
    [[maybe_unused]] const VEKFillDictionary rows[] = {{Shy<0>::MetaObject(), ILit::MetaObject(), &Shy<0>::Create},
                                                       {Shy<1>::MetaObject(), ILit::MetaObject(), &Shy<1>::Create},
                                                       {Shy<2>::MetaObject(), ILit::MetaObject(), &Shy<2>::Create}};
    const auto answersItself = [](VEKBaseUnknown* object) { return VEKVar<ILit>(object).Get() == object; };
    EXPECT_TRUE(answersItself(VEKMake<Shy<0>>().Get()));
    EXPECT_TRUE(answersItself(VEKMake<Shy<1>>().Get()));
    EXPECT_TRUE(answersItself(VEKMake<Shy<2>>().Get()));
}

TEST(ObjectModel, AnEmptyHandleAndABadPositionRaiseThePlatformsError)
{
    EXPECT_THROW(VEKVar<ICounter>()->Next(), VEKError);
    VEKRawCollint list{4, 5};
    // The list has two values and positions start at 1, so -1, 0 and 3 are all outside. The failed
    // calls must leave the list unchanged.
    for (const int position : {-1, 0, 3}) {
        EXPECT_THROW(list[position], VEKError);
        EXPECT_THROW(list.RemovePosition(position), VEKError);
    }
    EXPECT_THROW(list.InsertAt(4, 9), VEKError);
    // Inserting one past the last position appends, while 4 would leave a gap and is refused.
    list.InsertAt(3, 6);
    EXPECT_THAT(list, ElementsAre(4, 5, 6));
    // Position 0 is never valid, so it can stand for not found.
    EXPECT_EQ(list.Locate(9), 0);
}

TEST(ObjectModel, TextPositionsCountCharacters)
{
    const VEKUnicodeString text = "é→\nend";
    // The first two characters take 2 and 3 bytes in UTF-8. Counting bytes would give 9 and put
    // the line break at 5; counting characters from 0 gives 6 and 2.
    EXPECT_EQ(text.GetLengthInChar(), 6);
    EXPECT_EQ(text.SearchSubString("\n"), 2);
    EXPECT_EQ(text.SubString(1, 1), "→");
    EXPECT_EQ(text.SubString(9), "");
}

TEST(Events, ASubscriptionEndsWithItsSubscriberAndMayBeRemovedDuringADispatch)
{
    Lamp publisher;
    Lamp first;
    Lamp second;
    VEKRef third = VEKMake<Lamp>();
    std::vector<int> calls;
    // While ON is being dispatched, this removes the second subscription and destroys the third
    // subscriber, so neither may still be called. The second's subscription to OFF is another
    // event and stays, hence 1 and then 4.
    first.AddCallback(&publisher, "ON", [&](const VEKEvent&) {
        calls.push_back(1);
        second.RemoveCallbacksOn(&publisher, "ON");
        third = nullptr;
    });
    second.AddCallback(&publisher, "ON", [&](const VEKEvent&) { calls.push_back(2); });
    third->AddCallback(&publisher, "ON", [&](const VEKEvent&) { calls.push_back(3); });
    second.AddCallback(&publisher, "OFF", [&](const VEKEvent&) { calls.push_back(4); });

    publisher.GetCallbackManager().DispatchCallbacks("ON");
    publisher.GetCallbackManager().DispatchCallbacks("OFF");
    EXPECT_THAT(calls, ElementsAre(1, 4));
}

} // namespace
