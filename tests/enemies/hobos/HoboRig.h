/*
 * Gives tests of the hobo a controllable body, state waits, chaser provider and container.
 * ReachingHobo answers the requests for an attack gap from a distance and direction set by the
 * test, and real gap code decides when the player is in reach. HoboRigFixture registers that hobo
 * with the scripted attacks and animations, lets the test add its own services, builds the
 * container and then publishes the player. The fakes log what is asked of them, so that tests can
 * check order as well as outcome.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation_tables/enums/animators/states/HoboAnimatorState.h"
#include "app/audio/controllers/IAudioController.h"
#include "enemies/chasers/IChaserPositioner.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/positioning/IJumpProvider.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "gameplay/spawning/deactivation/IChaserProvider.h"
#include "persons/attack/gaps/IAttackGapAwaiter.h"
#include "persons/attack/gaps/IAttackGapAwaiterFactory.h"
#include "platform/text/Enum.h"
#include "core/di/instances/IInstanceSetter.h"
#include "tests/enemies/EnemyRig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

// The hobo's side of the enemy rig: a hobo standing where the test puts it, whose attack reaches are per set or
// state and waited for through the real gap awaiter (a 5 ms poll); its state waits, chaser provider, placing, jump
// and fight sounds, all recording on the `animator` channel.
namespace Kavu::Testing::Enemies::Hobos {

using HoboState = Brask::Generated::Enums::Animators::States::HoboAnimatorState;

// Serves gap waits in two ways: directly through the Await methods, or through an awaiter bound to
// one set that the Create methods return. Both end in Reached, so the outcome is the same and only
// the log tells them apart.
class ReachingHobo : public virtual Persons::Attack::Gaps::IAttackGapAwaiterFactory<HoboState>,
                     public virtual Platform::Engine::Managed {
    // First: the gap awaiter below is made from them.
    std::shared_ptr<Brask::Gameplay::VelocityProvider> _velocity =
        std::make_shared<Brask::Gameplay::VelocityProvider>();
    std::shared_ptr<Brask::Gameplay::DistanceProvider> _distance =
        std::make_shared<Brask::Gameplay::DistanceProvider>();

public:
    using HitPlacesPtr = std::shared_ptr<Persons::Attack::Parameters::IHitPlaces>;
    using Interfaces = Platform::DI::List<Persons::Attack::Gaps::IAttackGapAwaiterFactory<HoboState>>;

    // Moves the hobo at once. The gap code reads the same two providers, so a wait already in
    // progress is judged by the new place and direction. `backward` is true for a hobo that stands
    // ahead of the player and faces back at it.
    void Stand(float distance, bool backward) {
        _distance->SetDistance(distance);
        _velocity->SetBackwardDirection(backward);
    }
    float Distance() const { return _distance->Distance(); }

    Async::Task<HitPlacesPtr> AwaitGapAsync(HoboState set,
                                            std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override {
        return Await(set, std::move(target), true);
    }
    // Differs from AwaitGapAsync only in the logged `velocity=false`; the wait itself is the same.
    // A test can therefore check which variant was asked for, but not a difference in timing.
    Async::Task<HitPlacesPtr> AwaitGapNoVelocityAsync(
        HoboState set, std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override {
        return Await(set, std::move(target), false);
    }
    // Logs `Create` now and nothing when a wait on the returned awaiter begins; `Await` is logged
    // only for the direct calls.
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> Create(HoboState set) override {
        return MakeAwaiter(set, true);
    }
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> CreateNoVelocity(HoboState set) override {
        return MakeAwaiter(set, false);
    }

    // Looked up with at(), which throws for a missing key, so a test must enter a reach for each
    // set whose gap will be awaited or matched.
    std::map<HoboState, float> reach;
    // Handed to the waiting code when a gap is reached. It is read at that moment, so a test may
    // replace it while the wait is still running.
    HitPlacesPtr hitPlaces =
        std::make_shared<RigHitPlaces>(Persons::Hits::HitPlace::Head, Persons::Hits::HitPlace::Head);
    // Public so that a test can register this same object in its container. Code that waits for a
    // gap of its own, without naming a set, then follows the position given to Stand as well.
    std::shared_ptr<Brask::Gameplay::Gaps::GapAwaiter> gapAwaiter = std::make_shared<Brask::Gameplay::Gaps::GapAwaiter>(
        std::make_shared<Brask::Gameplay::Gaps::GapCalculatorImpl>(_velocity, _distance));

private:
    class Awaiter : public virtual Persons::Attack::Gaps::IAttackGapAwaiter {
    public:
        // Holds the hobo by shared pointer, so an awaiter keeps its hobo alive for as long as
        // someone keeps the awaiter.
        Awaiter(std::shared_ptr<ReachingHobo> hobo, HoboState set) : _hobo(std::move(hobo)), _set(set) {}

        Async::Task<HitPlacesPtr> AwaitGapAsync(std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override {
            return _hobo->Reached(_set, std::move(target));
        }
        // Answers for the present moment, without waiting or logging. It uses the same reach as
        // the wait, so both agree on what counts as in reach.
        bool IsGapMatch(const Brask::Gameplay::IHasDistance& target) const override {
            return _hobo->gapAwaiter->IsGapMatch(_hobo->reach.at(_set), target);
        }

    private:
        std::shared_ptr<ReachingHobo> _hobo;
        HoboState _set;
    };

    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> MakeAwaiter(HoboState set, bool velocity) {
        Record("AttackGap", "Create",
               {{"set", Platform::Text::EnumName(set)}, {"velocity", velocity ? "true" : "false"}});
        // The bases are virtual, and a static cast cannot go down from a virtual base, hence the
        // dynamic one. The hobo must already be owned by a shared pointer, as shared_from_this
        // requires.
        return std::make_shared<Awaiter>(std::dynamic_pointer_cast<ReachingHobo>(shared_from_this()), set);
    }
    Async::Task<HitPlacesPtr> Await(HoboState set, std::shared_ptr<const Brask::Gameplay::IHasDistance> target,
                                    bool velocity) {
        Record("AttackGap", "Await",
               {{"set", Platform::Text::EnumName(set)}, {"velocity", velocity ? "true" : "false"}});
        return Reached(set, std::move(target));
    }
    // The common end of both ways: waits until the target is within the reach of `set`, logs
    // `Reached`, then returns the hit places. The log entry comes before the caller resumes, so in
    // a sequence it stands ahead of the blow that follows.
    Async::Task<HitPlacesPtr> Reached(HoboState set, std::shared_ptr<const Brask::Gameplay::IHasDistance> target) {
        auto inReach = gapAwaiter->AwaitGapAsync(reach.at(set), std::move(target));
        co_await inReach;
        Record("AttackGap", "Reached", {{"set", Platform::Text::EnumName(set)}});
        co_return hitPlaces;
    }

};

// Records `animator StateAwaiter <AwaitForStateStart|AwaitForStateAnimationFinish> state=<member>`; the test
// reports starts and finishes.
class HoboStateAwaiter : public virtual Brask::Core::Animations::IAnimatorStateAwaiter<HoboState>,
                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Brask::Core::Animations::IAnimatorStateAwaiter<HoboState>>;

    // The index operator creates the source on first use, so it does not matter whether the test
    // reports the start before or after it is awaited. A state once reported stays started, and a
    // later wait for it ends at once until DropPending clears the map.
    Async::Task<> AwaitForStateStart(HoboState state) override {
        Record("StateAwaiter", "AwaitForStateStart", {{"state", Platform::Text::EnumName(state)}});
        return _starts[state].GetTask();
    }
    Async::Task<> AwaitForStateAnimationFinish(HoboState state) override {
        return AwaitForStateAnimationFinish(state, {});
    }
    // The token is not looked at: cancelling it does not end this wait. Only Finish completes it,
    // or DropPending abandons it.
    Async::Task<> AwaitForStateAnimationFinish(HoboState state, Async::CancellationToken) override {
        Record("StateAwaiter", "AwaitForStateAnimationFinish", {{"state", Platform::Text::EnumName(state)}});
        return _finishes[state].GetTask();
    }
    // Throws, so a test whose code takes this route fails visibly and does not hang on a wait that
    // nobody would end.
    Async::Task<> AwaitForAnyStateAnimationFinish(std::vector<HoboState>, Async::CancellationToken) override {
        throw Platform::Engine::NotImplementedError();
    }

    void Start(HoboState state) { _starts[state].TrySetResult(); }
    void Finish(HoboState state) { _finishes[state].TrySetResult(); }
    // Abandons every start and finish still awaited: a test that ends mid-flow leaves no coroutine of the actions
    // waiting here, which would keep the actions (and, through them, this fake) alive in a cycle.
    void DropPending() {
        _starts.clear();
        _finishes.clear();
    }

private:
    // One source per state, shared by all the waits for that state. Starts and finishes are kept
    // apart, so reporting a start never ends a wait for the finish.
    std::map<HoboState, Async::CompletionSource<>> _starts;
    std::map<HoboState, Async::CompletionSource<>> _finishes;
};

// Holds a chaser when `stored`; records `animator ChaserProvider Get avoidPercent=<n> issued=<bool>`.
class RigChaserProvider
    : public virtual Brask::Gameplay::Spawning::Deactivation::IChaserProvider<Persons::Enemies::Hobos::Chasers::IHoboChaser>,
      public virtual Platform::Engine::Managed {
public:
    using Chaser = Persons::Enemies::Hobos::Chasers::IHoboChaser;
    using Interfaces = Platform::DI::List<Brask::Gameplay::Spawning::Deactivation::IChaserProvider<Chaser>>;

    void StartChasing(std::shared_ptr<Chaser> chaser) override { _chaser = std::move(chaser); }
    void StopChasing() override { _chaser.reset(); }
    // Lends the chaser without giving it up: it stays held until StopChasing or until another one
    // replaces it. `avoidPercent` is only logged and no chance is applied, so the outcome depends
    // solely on whether a chaser is held.
    Brask::Gameplay::Spawning::Deactivation::IssueChaserResult<Chaser> Get(std::int32_t avoidPercent) override {
        Record("ChaserProvider", "Get",
               {{"avoidPercent", std::to_string(avoidPercent)}, {"issued", _chaser ? "true" : "false"}});
        // The flag and the pointer always agree: true with a chaser, false with null.
        return Brask::Gameplay::Spawning::Deactivation::IssueChaserResult<Chaser>(_chaser != nullptr, _chaser);
    }

private:
    std::shared_ptr<Chaser> _chaser;
};

// A scene's slot of the current T, read through Func<T> as the hobo reads its score provider or its balances.
template <class T>
void RegisterSlot(Platform::DI::ContainerBuilder& builder) {
    // A singleton, so that the setter a test resolves and the reader behind the function work on
    // the same slot.
    builder.Register<Brask::Core::DI::Instances::InstanceProvider<T>>(Platform::DI::Lifetime::Singleton).AsInterfaces();
    // Registers a function and not the current T, so the value is looked up at each call and may
    // be set or replaced after the container has been built.
    builder.RegisterValue<Platform::DI::Func<T>>([](Platform::DI::IResolver& resolver) {
        return Brask::Core::DI::Instances::InstanceReaders<T, T>::MakeFunc(resolver);
    });
}

// A hobo scope of the rig: the current player's slot, scripted attacks and animations and the reaching hobo, then
// what the test adds; the player is published once built.
class HoboRigFixture : public EngineFixture {
protected:
    // Has to be called by the derived test, after the engine fixture's SetUp. `add` runs once,
    // between the rig's own registrations and the build, which is the last moment at which
    // services can be added.
    void Build(const std::function<void(Platform::DI::ContainerBuilder&)>& add) {
        Platform::DI::ContainerBuilder builder;
        builder.SetOrigin("Hobo (HoboScope)");
        RegisterPlayerSlot(builder);
        builder.RegisterInstance<ScriptedAttacks>(attacks).AsInterfaces();
        builder.RegisterInstance<ScriptedAnimationPresenter>(animations).AsInterfaces();
        builder.RegisterInstance<ReachingHobo>(hobo).AsInterfaces();
        add(builder);
        container = builder.Build();
        // The setter comes from the container, so the player can be published only after the
        // build. Until then a read of the current player finds an empty slot.
        container->Resolve<Brask::Core::DI::Instances::IInstanceSetter<Persons::Players::IPlayer>>()->Set(player);
    }
    void TearDown() override {
        // The container is null when a test never called Build, and `disposed` is for a test that
        // has already disposed it.
        if (container && !disposed) {
            container->Dispose();
        }
        EngineFixture::TearDown();
    }

    std::shared_ptr<ScriptedAttacks> attacks = std::make_shared<ScriptedAttacks>();
    std::shared_ptr<ScriptedAnimationPresenter> animations = std::make_shared<ScriptedAnimationPresenter>();
    std::shared_ptr<ReachingHobo> hobo = std::make_shared<ReachingHobo>();
    std::shared_ptr<MovingPlayer> player = std::make_shared<MovingPlayer>();
    std::shared_ptr<Platform::DI::Container> container;
    bool disposed = false;
};

}  // namespace Kavu::Testing::Enemies::Hobos
