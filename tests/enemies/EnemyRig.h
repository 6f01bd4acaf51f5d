#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/IKavuAnimator.h"
#include "core/di/instances/InstanceProvider.h"
#include "core/di/instances/InstanceReaders.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "enemies/sounds/IEnemyAnimationSoundController.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/DistanceProvider.h"
#include "gameplay/positioning/HasDistanceAndDirection.h"
#include "gameplay/positioning/VelocityProvider.h"
#include "gameplay/positioning/gaps/GapAwaiter.h"
#include "gameplay/positioning/gaps/GapCalculatorImpl.h"
#include "gameplay/positioning/gaps/GapInterval.h"
#include "gameplay/scene/GameplayMode.h"
#include "persons/attack/gaps/IFightingAttackGapAwaiterFactory.h"
#include "persons/attack/presenters/ICanAttack.h"
#include "persons/player/IPlayer.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Func.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"
#include "tests/support/stubs/PlayerStub.h"

// The enemy rig: a player that moves on the virtual clock, attacks whose stages the test completes, an enemy that
// waits for its reach through the real gap awaiter, recording sounds, scripted action sets behind real by-key
// factories, and a slot that publishes the current player as the scenes do. Everything records on the `animator`
// channel, so a test reads one ordered log with virtual timestamps.
namespace Kavu::Testing::Enemies {

namespace Async = Platform::Async;
namespace Persons = Brask::Gameplay::Items::Persons;
namespace Scenarios = Persons::Players::Reached::Kinds::Enemies::Scenarios;

inline void Record(const std::string& subject, const std::string& verb, Platform::Engine::LogFields fields = {}) {
    Platform::Engine::HeadlessEngine::Current().Record("animator", subject, verb, std::move(fields));
}

// The player, put somewhere and moving at a set speed along its direction from then on; its distance follows the
// engine's clock, so a real gap awaiter sees it come closer frame by frame.
class MovingPlayer : public PlayerStub {
public:
    void Put(float distance, float speed, bool backward = false) {
        _start = distance;
        _speed = speed;
        _backward = backward;
        _startUs = Platform::Engine::HeadlessEngine::Current().NowUs();
    }

    float Distance() const override {
        const float seconds =
            static_cast<float>(Platform::Engine::HeadlessEngine::Current().NowUs() - _startUs) / 1'000'000.0F;
        return _start + (_backward ? -_speed : _speed) * seconds;
    }
    bool BackwardDirection() const override { return _backward; }
    float Velocity() const override { return _speed; }
    float GetDistanceAtGap(float gap, bool behind) const override {
        return Brask::Gameplay::HasDistanceAndDirection(_backward, Distance()).GetDistanceAtGap(gap, behind);
    }
    std::int32_t GroundLevel() const override { return groundLevel; }
    Brask::Gameplay::Items::ItemKind ItemKind() const override { return Brask::Gameplay::Items::ItemKind::Player; }
    bool IsAlive() const override { return alive; }
    bool HasWeapon() const override { return hasWeapon; }

    bool alive = true;
    bool hasWeapon = false;
    std::int32_t groundLevel = 0;

private:
    float _start = 0.0F;
    float _speed = 0.0F;
    bool _backward = false;
    std::int64_t _startUs = 0;
};

// One attack whose five stages the test completes.
struct ScriptedAttack {
    Async::CompletionSource<> hit;
    Async::CompletionSource<> canBeDodged;
    Async::CompletionSource<> finished;
    Async::CompletionSource<> started;
    Async::CompletionSource<> hitReactFinished;

    Persons::Attack::Presenters::AttackTasks Tasks() const {
        return {hit.GetTask(), canBeDodged.GetTask(), finished.GetTask(), started.GetTask(),
                hitReactFinished.GetTask()};
    }
};

// Records `animator CanAttack <Attack|AttackNoHit|Kill>` and hands out a scripted attack per call.
class ScriptedAttacks : public virtual Persons::Attack::Presenters::ICanAttackImpl,
                        public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Persons::Attack::Presenters::ICanAttackImpl>;

    Persons::Attack::Presenters::AttackTasks Attack(std::shared_ptr<Persons::Damage::IDamagePerHit>) override {
        return Start("AttackWithDamage");
    }
    Persons::Attack::Presenters::AttackTasks Attack() override { return Start("Attack"); }
    Persons::Attack::Presenters::AttackTasks AttackNoHit() override { return Start("AttackNoHit"); }
    Async::Task<> AwaitDodgeAsync() override { return Start("AwaitDodge").CanBeDodged(); }
    Persons::Attack::Presenters::AttackTasks Kill() override { return Start("Kill"); }

    ScriptedAttack& Last() { return *attacks.back(); }

    std::vector<std::shared_ptr<ScriptedAttack>> attacks;

private:
    Persons::Attack::Presenters::AttackTasks Start(const std::string& verb) {
        Record("CanAttack", verb);
        attacks.push_back(std::make_shared<ScriptedAttack>());
        return attacks.back()->Tasks();
    }
};

// Records `animator EnemySound <Run|Disappointment|Stop>`.
class RecordingEnemySounds : public virtual Persons::Enemies::Sounds::IEnemyAnimationSoundController,
                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Persons::Enemies::Sounds::IEnemyAnimationSoundController>;

    void Run() override { Record("EnemySound", "Run"); }
    void Disappointment() override { Record("EnemySound", "Disappointment"); }
    void Stop() override { Record("EnemySound", "Stop"); }
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
};

struct RigHitPlaces : public virtual Persons::Attack::Parameters::IHitPlaces {
    RigHitPlaces(Persons::Hits::HitPlace place, Persons::Hits::HitPlace placeToDodge)
        : place(place), placeToDodge(placeToDodge) {}

    Persons::Hits::HitPlace HitPlace() const override { return place; }
    Persons::Hits::HitPlace HitPlaceToDodge() const override { return placeToDodge; }

    Persons::Hits::HitPlace place;
    Persons::Hits::HitPlace placeToDodge;
};

// An enemy standing at a distance, facing a way, whose next fighting attack reaches `reach`: the wait is the real
// gap awaiter's (a 5 ms poll), and records `animator Reach Reached` when it ends.
class ReachingEnemy : public virtual Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory,
                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Persons::Attack::Gaps::IFightingAttackGapAwaiterFactory>;

    void Stand(float distance, bool backward) {
        _distance->SetDistance(distance);
        _velocity->SetBackwardDirection(backward);
    }

    Async::Task<std::shared_ptr<Persons::Attack::Parameters::IHitPlaces>> AwaitGapAsync(
        std::shared_ptr<const Brask::Gameplay::IHasDistance> target) override {
        auto reached = _gapAwaiter->AwaitGapAsync(reach, std::move(target));
        co_await reached;
        Record("Reach", "Reached");
        co_return hitPlaces;
    }
    std::shared_ptr<Persons::Attack::Gaps::IAttackGapAwaiter> Create() override {
        throw Platform::Engine::NotImplementedError();
    }

    float reach = 2.0F;
    std::shared_ptr<Persons::Attack::Parameters::IHitPlaces> hitPlaces =
        std::make_shared<RigHitPlaces>(Persons::Hits::HitPlace::Head, Persons::Hits::HitPlace::Head);

private:
    std::shared_ptr<Brask::Gameplay::VelocityProvider> _velocity =
        std::make_shared<Brask::Gameplay::VelocityProvider>();
    std::shared_ptr<Brask::Gameplay::DistanceProvider> _distance =
        std::make_shared<Brask::Gameplay::DistanceProvider>();
    std::shared_ptr<Brask::Gameplay::Gaps::GapAwaiter> _gapAwaiter =
        std::make_shared<Brask::Gameplay::Gaps::GapAwaiter>(
            std::make_shared<Brask::Gameplay::Gaps::GapCalculatorImpl>(_velocity, _distance));
};

// One action set whose actions record `animator <Name> <FailAsync|AttackAsync|DodgeAsync>` and stay pending until
// the test ends them; `throwing` makes the next call throw at once, as an action that is not implemented does.
template <class TName>
class ScriptedTimingActions : public virtual Scenarios::ITimingActions, public virtual Platform::Engine::Managed {
public:
    Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> FailAsync() override { return Start("FailAsync", fail); }
    Async::Task<std::shared_ptr<Scenarios::RivalAnimations>> AttackAsync() override {
        return Start("AttackAsync", attack);
    }
    Async::Task<std::shared_ptr<Scenarios::DodgeRivalAnimations>> DodgeAsync() override {
        return Start("DodgeAsync", dodge);
    }

    Async::CompletionSource<std::shared_ptr<Scenarios::RivalAnimations>> fail;
    Async::CompletionSource<std::shared_ptr<Scenarios::RivalAnimations>> attack;
    Async::CompletionSource<std::shared_ptr<Scenarios::DodgeRivalAnimations>> dodge;
    bool throwing = false;

private:
    template <class T>
    Async::Task<T> Start(const std::string& verb, const Async::CompletionSource<T>& source) {
        Record(TName::Name, verb);
        if (std::exchange(throwing, false)) {
            throw Platform::Engine::NotImplementedError();
        }
        return source.GetTask();
    }
};

struct RunnerName {
    static constexpr const char* Name = "RunnerActions";
};
struct FightingName {
    static constexpr const char* Name = "FightingActions";
};
using RunnerActions = ScriptedTimingActions<RunnerName>;
using FightingActions = ScriptedTimingActions<FightingName>;

// A by-key factory of action sets over the rig's two sets; `WithFighting` false is an enemy that is never fought.
template <bool WithFighting>
class RigTimingActionsFactory
    : public Brask::Core::Factories::ByKey::ByKeyFactory<Brask::Gameplay::GameplayMode, Scenarios::ITimingActions>,
      public virtual Brask::Generated::Factories::ByKey::ITimingActionsFactory {
public:
    using Interfaces = Platform::DI::List<Brask::Generated::Factories::ByKey::ITimingActionsFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Brask::Gameplay::GameplayMode, Platform::DI::Impl> ImplementationsByKey() const override {
        std::map<Brask::Gameplay::GameplayMode, Platform::DI::Impl> table{
            {Brask::Gameplay::GameplayMode::Runner, Platform::DI::Impl::Of<RunnerActions>()}};
        if (WithFighting) {
            table.emplace(Brask::Gameplay::GameplayMode::Fighting, Platform::DI::Impl::Of<FightingActions>());
        }
        return table;
    }
};

// Registers the two sets as singletons by their own types and the factory under its interfaces, as a generated
// factory installer does.
template <bool WithFighting>
void RegisterTimingActions(Platform::DI::ContainerBuilder& builder) {
    builder.Register<RunnerActions>(Platform::DI::Lifetime::Singleton).AsSelf();
    builder.Register<FightingActions>(Platform::DI::Lifetime::Singleton).AsSelf();
    builder.Register<RigTimingActionsFactory<WithFighting>>(Platform::DI::Lifetime::Singleton).AsInterfaces();
}

// The scene's slot of the current player, read through Func<IPlayer> as the enemies read it.
inline void RegisterPlayerSlot(Platform::DI::ContainerBuilder& builder) {
    using Persons::Players::IPlayer;
    builder.Register<Brask::Core::DI::Instances::InstanceProvider<IPlayer>>(Platform::DI::Lifetime::Singleton)
        .AsInterfaces();
    builder.RegisterValue<Platform::DI::Func<IPlayer>>([](Platform::DI::IResolver& resolver) {
        return Brask::Core::DI::Instances::InstanceReaders<IPlayer, IPlayer>::MakeFunc(resolver);
    });
}

// An enemy's animator that records `animator Animator <Play|CrossFade> state=<member>` and never moves on by itself.
template <class TAnimatorState>
class RecordingAnimator : public virtual Brask::Core::Animations::IKavuAnimator<TAnimatorState>,
                          public virtual Platform::Engine::Managed {
public:
    using Tasks = std::shared_ptr<Brask::Core::Animations::IAnimatorStateTasks<TAnimatorState>>;

    Tasks Play(TAnimatorState state) override { return Command("Play", state); }
    Tasks CrossFade(TAnimatorState state, bool) override { return Command("CrossFade", state); }
    void EnableMirror(bool) override {}
    void SetParameter(Brask::Generated::Enums::Animators::Parameters::AnimatorParameter) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void SlowMotion(std::int32_t) override {}
    void FinishSlowMotion() override {}

private:
    struct PendingTasks : public Brask::Core::Animations::IAnimatorStateTasks<TAnimatorState> {
        explicit PendingTasks(TAnimatorState state) : state(state) {}
        Async::Task<> Started() const override { return started.GetTask(); }
        Async::Task<> Finished() const override { return finished.GetTask(); }
        TAnimatorState State() const override { return state; }

        TAnimatorState state;
        Async::CompletionSource<> started;
        Async::CompletionSource<> finished;
    };

    Tasks Command(const std::string& verb, TAnimatorState state) {
        Record("Animator", verb, {{"state", Platform::Text::EnumName(state)}});
        return std::make_shared<PendingTasks>(state);
    }
};

// Records `animator StateAwaiter AwaitForStateStart state=<member>`; Start(state) reports that state started.
template <class TAnimatorState>
class ScriptedStateAwaiter : public virtual Brask::Core::Animations::IAnimatorStateAwaiter<TAnimatorState>,
                             public virtual Platform::Engine::Managed {
public:
    Async::Task<> AwaitForStateStart(TAnimatorState state) override {
        Record("StateAwaiter", "AwaitForStateStart", {{"state", Platform::Text::EnumName(state)}});
        return _starts[state].GetTask();
    }
    Async::Task<> AwaitForStateAnimationFinish(TAnimatorState) override {
        throw Platform::Engine::NotImplementedError();
    }
    Async::Task<> AwaitForStateAnimationFinish(TAnimatorState, Async::CancellationToken) override {
        throw Platform::Engine::NotImplementedError();
    }
    Async::Task<> AwaitForAnyStateAnimationFinish(std::vector<TAnimatorState>, Async::CancellationToken) override {
        throw Platform::Engine::NotImplementedError();
    }

    void Start(TAnimatorState state) { _starts[state].TrySetResult(); }

private:
    std::map<TAnimatorState, Async::CompletionSource<>> _starts;
};

}  // namespace Kavu::Testing::Enemies
