/*
 * Times a dynamic_cast as the baseline, then interface queries that hit or miss, then
 * notifications answered directly or after climbing a chain of fathers. Objects are built before
 * the timed loops, so that setup stays out of the figures. Query checks its answer before timing
 * and Notify counts deliveries afterwards; either reports an error rather than a figure for the
 * wrong work. Metaobjects and extensions are registered once and shared by later runs.
 */
#include <commands/VEKCommand.h>
#include <foundation/VEKDictionary.h>

#include <benchmark/benchmark.h>

#include <array>

// The baseline's classes have external linkage, as the classes of a real program do.
namespace baseline {

struct Root
{
    virtual ~Root() = default;
};
struct Side
{
    virtual ~Side() = default;
};
struct Middle : Root
{};
// Side is no base of Root, so going from Root to Side is a cross cast, which has to search the
// complete object at run time.
struct Leaf : Middle, Side
{};

} // namespace baseline

namespace {

/// The unit in which every other benchmark is stated.
void DynamicCast(benchmark::State& state)
{
    baseline::Leaf leaf;
    baseline::Root* root = &leaf;
    for ([[maybe_unused]] auto iteration : state) {
        // Hides what root points to; otherwise the compiler could settle the cast ahead of the
        // loop.
        benchmark::DoNotOptimize(root);
        benchmark::DoNotOptimize(dynamic_cast<baseline::Side*>(root));
    }
}
BENCHMARK(DynamicCast)->Name("Baseline/DynamicCast");

// Numbers 0 to 19 are answered, so Query<19> hits and Query<20> misses.
constexpr int answeredInterfaces = 20;

template <int number>
class Numbered : public VEKBaseUnknown
{
public:
    using VEKSelf = Numbered;

    static VEKMetaClass* MetaObject()
    {
        static VEKMetaClass* const meta = Retrieve();
        return meta;
    }
    VEKMetaClass* GetMetaObject() const override { return MetaObject(); }

private:
    [[gnu::noinline]] static VEKMetaClass* Retrieve()
    {
        return fct_RetrieveMetaObject(("Numbered" + std::to_string(number)).c_str(), VEKMetaKind::Interface,
                                      VEKBaseUnknown::MetaObject(), "VEKNull", VEK_FRAMEWORK, 0);
    }
};

class Versatile : public VEKBaseUnknown
{
    VEK_CLASS(Versatile, VEKBaseUnknown);

    Versatile() { GainInterfaces(std::make_integer_sequence<int, answeredInterfaces>()); }

private:
    template <int... numbers>
    void GainInterfaces(std::integer_sequence<int, numbers...>)
    {
        // Static, so only the first object extends the class; the queries below run for each
        // object, after the extensions exist.
        [[maybe_unused]] static const bool extended = (VEKExtend<VEKExtension<Numbered<numbers>>>(ClassName()) && ...);
        (VEKQuery<Numbered<numbers>>(this), ...);
    }
};

template <int number>
void Query(benchmark::State& state)
{
    Versatile versatile;
    VEKBaseUnknown* object = &versatile;
    if (static_cast<bool>(VEKVar<Numbered<number>>(object)) != (number < answeredInterfaces))
        state.SkipWithError("the query does not answer as the benchmark assumes");
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(object);
        const VEKVar<Numbered<number>> handle = object;
        benchmark::DoNotOptimize(handle.Get());
    }
}
BENCHMARK(Query<answeredInterfaces - 1>)->Name("Query/Hit");
BENCHMARK(Query<answeredInterfaces>)->Name("Query/Miss");

class Counter : public VEKCommand
{
public:
    void Count(VEKCommand*, VEKNotification*, VEKCommandClientData) { ++received; }

    benchmark::IterationCount received = 0;
};

template <std::size_t fathers>
void Notify(benchmark::State& state)
{
    VEKCommand sender;
    VEKNotification notification;
    // Notify<4> makes five counters: the notification is sent to chain[0], and only chain[4], four
    // fathers up, has the callback.
    std::array<Counter, fathers + 1> chain;
    for (std::size_t i = 1; i < chain.size(); ++i)
        chain[i - 1].SetFather(&chain[i]);
    chain.back().AddAnalyseNotificationCB(&sender, &notification, &Counter::Count);

    for ([[maybe_unused]] auto iteration : state)
        sender.SendNotification(&chain.front(), &notification);
    if (chain.back().received != state.iterations())
        state.SkipWithError("a notification was lost");
}
BENCHMARK(Notify<0>)->Name("Notify/Direct");
BENCHMARK(Notify<4>)->Name("Notify/Climb4");

} // namespace
