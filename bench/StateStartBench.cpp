/*
 * Measures what one animator state start costs in time and allocations, with a bare random roll
 * timed beside it for scale. Fighter wires the animation providers by hand around a single
 * animator: the rows give seven variants their ranges, and the group ties those variants to their
 * source state. A start enters through StateProvider, whose parts share one wrapper, one router
 * and the same rows. Building and warming up a Fighter comes before the first reading of the
 * allocation count, so the reported figure leaves that work out.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "animation/AnimationGroup.h"
#include "animation/AnimationGroupProvider.h"
#include "animation/AnimationGroupTransitionsProviderFactory.h"
#include "animation/AnimationSelectorProvider.h"
#include "animation/AnimatorParametersProvider.h"
#include "animation/AnimatorSetTransitionProvider.h"
#include "animation/AnimatorStateProvider.h"
#include "animation/KavuAnimator.h"
#include "animation/RandomValueToSelectAnimationProvider.h"
#include "animation/TransitionThresholds.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "bench/CountingAllocator.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/utils/GlobalRandom.h"
#include "platform/animation/Animator.h"
#include "platform/animation/NameHash.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace {

namespace Anim = Kavu::Brask::Core::Animations;
namespace Eng = Kavu::Platform::Engine;
using Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;

#define KAVU_BENCH_STATE(X) \
    X(FightSet) X(FightSetA) X(FightSetB) X(FightSetC) X(FightSetD) X(FightSetE) X(FightSetF) X(FightSetG)
KAVU_HASH_ENUM(BenchState, KAVU_BENCH_STATE);
using S = BenchState;

// The destinations only: FightSet is left out because it is the source. The loops and the
// remainder in Fighter use a literal 7, which must change together with this list.
constexpr S Variants[] = {S::FightSetA, S::FightSetB, S::FightSetC, S::FightSetD,
                          S::FightSetE, S::FightSetF, S::FightSetG};

// One variant's share of the fan. Source state and parameter are fixed to the pair that Group also
// returns, so that rows and group describe the same fan.
class Row final : public Anim::TransitionThresholds<S> {
public:
    Row(S destination, std::int32_t lower, std::int32_t upper)
        : _destination(destination), _lower(lower), _upper(upper) {}
    S SourceState() const override { return S::FightSet; }
    S DestinationState() const override { return _destination; }
    AnimatorParameter Parameter() const override { return AnimatorParameter::Attack; }
    std::int32_t LowerThreshold() const override { return _lower; }
    std::int32_t UpperThreshold() const override { return _upper; }

private:
    S _destination;
    std::int32_t _lower;
    std::int32_t _upper;
};

class Group final : public Anim::AnimationGroup<S> {
public:
    Group(std::shared_ptr<Anim::IKavuAnimator<S>> animator,
          std::shared_ptr<Anim::IAnimationSelectorProvider<S>> selectors)
        : AnimationGroup(std::move(animator), std::move(selectors)) {}
    // The span views a namespace-scope array, so it stays valid however long a caller keeps it.
    std::span<const S> DestinationStates() const override { return Variants; }
    S SourceState() const override { return S::FightSet; }
    AnimatorParameter Key() const override { return AnimatorParameter::Attack; }
};

class Groups final : public Kavu::Brask::Core::DI::Enumerable::IEnumerableLazyResolver<Anim::IAnimationGroup<S>> {
public:
    explicit Groups(std::shared_ptr<Anim::IAnimationGroup<S>> group) : _group(std::move(group)) {}
    // Builds a new vector on each call, though its one element is the same shared group.
    std::vector<std::shared_ptr<Anim::IAnimationGroup<S>>> Resolve() override { return {_group}; }

private:
    std::shared_ptr<Anim::IAnimationGroup<S>> _group;
};

// Resolves to an empty list, so the router is composed without any transition tables.
class Tables final
    : public Kavu::Brask::Core::DI::Enumerable::IEnumerableLazyResolver<Anim::IAnimatorSetTransitions<S>> {
public:
    std::vector<std::shared_ptr<Anim::IAnimatorSetTransitions<S>>> Resolve() override { return {}; }
};

// Adds nothing but a constructor: StartState, which the benchmark calls, is inherited.
class StateProvider final : public Anim::AnimatorStateProvider<S> {
public:
    StateProvider(std::shared_ptr<Anim::IKavuAnimatorStates<S>> states,
                  std::shared_ptr<Anim::IAnimatorParametersProvider<S>> parameters,
                  std::shared_ptr<Anim::IAnimatorSetTransitionProvider<S>> router,
                  std::shared_ptr<Anim::IAnimationGroupProvider<S>> groups)
        : AnimatorStateProvider(std::move(states), std::move(parameters), std::move(router), std::move(groups)) {}
};

// One fighter whose attack fan has seven variants, each 1/7 of the rolls, composed as its scope would be.
class Fighter {
public:
    Fighter() {
        auto animator =
            _engine.CreateScene("Bench")->CreateChild("Fighter")->AddComponent<Kavu::Platform::Animation::Animator>();
        auto wrapper = std::make_shared<Anim::KavuNoRootMotionAnimator<S>>(animator);
        std::vector<std::shared_ptr<Anim::ITransitionThresholds<S>>> rows;
        for (std::int32_t i = 0; i < 7; ++i) {
            // Multiplying before dividing spreads the rounding over the rows: the bounds run 0 to
            // 15, 14 to 29 and so on up to 85 to 101, whereas a fixed step of 100 / 7 = 14 would
            // end at 98.
            rows.push_back(std::make_shared<Row>(Variants[i], i * 100 / 7, (i + 1) * 100 / 7 + 1));
        }
        const auto factory = std::make_shared<Anim::AnimationGroupTransitionsProviderFactory<S>>(
            std::make_shared<Anim::RandomValueToSelectAnimationProvider<S>>());
        const auto selectors = std::make_shared<Anim::AnimationSelectorProvider<S>>(rows, factory);
        const auto group = std::make_shared<Group>(wrapper, selectors);
        // The group is started before the first state start. A constructor cannot be a coroutine,
        // so the task is let go instead of awaited.
        group->StartAsync({}).Forget();
        const auto router = std::make_shared<Anim::AnimatorSetTransitionProvider<S>>(
            std::make_shared<Tables>(), Kavu::Platform::Async::CancellationToken());
        // The state provider and the group provider must be given the same router, and the wrapper
        // here is the one the group was built on.
        _provider = std::make_shared<StateProvider>(
            wrapper, std::make_shared<Anim::AnimatorParametersProvider<S>>(rows), router,
            std::make_shared<Anim::AnimationGroupProvider<S>>(std::make_shared<Groups>(group), router));
        // The set is known and every scratch list has grown before the measured starts.
        for (int i = 0; i < 20; ++i) {
            // Twenty starts go round the variants almost three times and end on FightSetF (19 % 7
            // = 5), so the first measured start, FightSetA, is again a change of variant.
            Start(i);
        }
    }

    // Successive values of `i` give successive variants, never the same one twice running. `i`
    // must not be negative, or the remainder would index before the array.
    void Start(int i) { _provider->StartState(Variants[i % 7]); }

private:
    // Declared before the provider, so that it is destroyed after it: the engine outlives the
    // provider's own reference to the composed objects.
    Eng::HeadlessEngine _engine{{10000, 1, {}, false}};
    std::shared_ptr<StateProvider> _provider;
};

// A state start with its re-draw: router, events, the wrapper's completions, one group drawing over seven rows.
void BM_StateStartWithRedraw(benchmark::State& state) {
    Fighter fighter;
    int i = 0;
    // Read only once the fighter is built, which keeps the composition and the warm-up out of the
    // difference below.
    const auto before = Kavu::Bench::AllocationCount();
    for (auto _ : state) {
        fighter.Start(i++);
    }
    // An average over the whole loop: 50 allocations in 100 starts would show as 0.5.
    state.counters["allocs_per_start"] =
        static_cast<double>(Kavu::Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StateStartWithRedraw);

// The bare roll that every draw makes, for the ratio.
void BM_RollAlone(benchmark::State& state) {
    Eng::HeadlessEngine engine{{10000, 1, {}, false}};
    for (auto _ : state) {
        // Keeps the compiler from dropping a roll whose result nobody reads.
        benchmark::DoNotOptimize(Kavu::Brask::Core::Utils::GlobalRandom::Next(100));
    }
}
BENCHMARK(BM_RollAlone);

}  // namespace
