/*
 * Gives the player tests collaborators whose answers and timing the test controls. Slow operations
 * return the task of a CompletionSource, so the code that awaits them stays suspended until the
 * test completes the source. FakePerson queues a new source for each call, while the other fakes
 * reuse one public source for all their pending calls. Answers are mostly public fields that a
 * test sets directly, and calls worth checking go through Write into the current engine's record.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "animation/IAnimatorStateAwaiter.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "app/scores/IAward.h"
#include "app/upgrades/upgradables/values/UpgradeValue.h"
#include "core/di/instances/IInstanceSetter.h"
#include "gameplay/positioning/IFallPresenter.h"
#include "gameplay/positioning/ISceneObjectController.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "persons/ICameraLookAtAndFollowTransform.h"
#include "persons/fightings/ICanFight.h"
#include "persons/path_items/IPersonImplFactory.h"
#include "persons/player/IPlayerRunner.h"
#include "persons/player/weapons/IWeaponController.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/Event.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Enum.h"
#include "tests/support/stubs/PersonStub.h"

// Fakes of the parts the player and its scope services use. Those the facade forwards to write
// `animator <fake> <operation> [fields]`, so one ordered sequence shows which part was asked when, beside the
// engine's own animator and audio records.
namespace Kavu::Testing::PlayerFakes {

namespace Gameplay = Brask::Gameplay;
namespace Persons = Brask::Gameplay::Items::Persons;
using PlayerState = Brask::Generated::Enums::Animators::States::PlayerAnimatorState;
using Platform::Async::CompletedTask;
using Platform::Async::CompletionSource;
using Platform::Async::Task;

// The fakes keep no log of their own: the entry goes to whichever HeadlessEngine is current at the
// moment of the call.
inline void Write(const char* subject, const std::string& verb, Platform::Engine::LogFields fields = {}) {
    Platform::Engine::HeadlessEngine::Current().Record("animator", subject, verb, std::move(fields));
}

// Spells the flag out, because std::to_string would turn it into 1 or 0.
inline std::string Text(bool value) {
    return value ? "true" : "false";
}

class Award : public virtual Brask::Application::Scores::IAward, public virtual Platform::Engine::Managed {
public:
    explicit Award(std::int32_t score) : _score(score) {}
    std::int32_t Score() const override { return _score; }

private:
    std::int32_t _score;
};

// A person core whose handling loop passes an item when the test says so; `alive` and `kind` are the test's.
class FakePerson : public PersonStub {
public:
    using AwardTask = Task<std::shared_ptr<Brask::Application::Scores::IAward>>;

    Gameplay::Items::ItemKind ItemKind() const override { return kind; }
    bool IsAlive() const override { return alive; }
    float Distance() const override { return distance; }
    bool BackwardDirection() const override { return backward; }
    // A constant separate from the score given to Pass, so a test can tell the person's own score
    // from that of a passed item.
    std::int32_t Score() const override { return 77; }
    // Each call queues its own source, so several steps may be pending together and are ended in
    // the order they were asked for.
    AwardTask AwaitNextItemPassedAsync() override {
        Write("Person", "AwaitNextItemPassedAsync");
        _passes.emplace_back();
        return _passes.back().GetTask();
    }

    // Ends the oldest pending handling step with an item worth `score`.
    std::shared_ptr<Brask::Application::Scores::IAward> Pass(std::int32_t score) {
        auto award = std::make_shared<Award>(score);
        auto pass = TakePass();
        // The source has already left the queue here. If completing it resumes a loop that at once
        // asks for the next item, the new source is queued without disturbing this one.
        pass.TrySetResult(award);
        // Handed back so the test can check that this very object comes out at the other end.
        return award;
    }
    // Ends the oldest pending step with an error instead of an item. Like Pass, it needs a step to
    // be pending.
    void Fail(std::exception_ptr error) { TakePass().TrySetException(std::move(error)); }
    bool HasPendingPass() const { return !_passes.empty(); }

    Gameplay::Items::ItemKind kind = Gameplay::Items::ItemKind::Player;
    bool alive = true;
    float distance = 0.0f;
    bool backward = false;

private:
    // Calling front() or pop_front() on an empty deque is undefined, so HasPendingPass() must be
    // true before Pass or Fail. The source is moved out before its slot is removed, which keeps it
    // usable afterwards.
    CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>> TakePass() {
        auto pass = std::move(_passes.front());
        _passes.pop_front();
        return pass;
    }

    // The oldest request is at the front; new ones are added at the back.
    std::deque<CompletionSource<std::shared_ptr<Brask::Application::Scores::IAward>>> _passes;
};

class FakePersonImplFactory : public virtual Persons::PathItems::IPersonImplFactory,
                              public virtual Platform::Engine::Managed {
public:
    // Returns the same person at every call. The requested kind is only logged and not copied to
    // person->kind, which stays Player unless the test changes it.
    std::shared_ptr<Persons::PathItems::IPerson> Create(
        const Gameplay::Spawning::PathItems::Factories::Persons::PersonParameters& parameters,
        Gameplay::Items::ItemKind itemKind) override {
        Write("PersonImplFactory", "Create",
              {{"kind", Platform::Text::EnumName(itemKind)}, {"distance", std::to_string(parameters.Distance())}});
        return person;
    }

    std::shared_ptr<FakePerson> person = std::make_shared<FakePerson>();
};

class FakeStateProvider : public virtual Brask::Core::Animations::IAnimatorStateProvider<PlayerState>,
                          public virtual Platform::Engine::Managed {
public:
    // All three views look at one event that nothing in this class raises, so subscribing works
    // but no state change is ever announced.
    Platform::Engine::EventView<PlayerState> StateStarted() override { return Platform::Engine::EventView(_event); }
    Platform::Engine::EventView<PlayerState> StateFinished() override { return Platform::Engine::EventView(_event); }
    Platform::Engine::EventView<PlayerState> StateAnimationFinished() override {
        return Platform::Engine::EventView(_event);
    }
    // Starting a state does not move CurrentState(); that changes only when the test assigns
    // `current`.
    void StartState(PlayerState) override {}
    void FinishAnimation(PlayerState) override {}
    void TryFirePreviousStateFinishedEvent() override {}
    PlayerState CurrentState() const override { return current; }
    void Initialize() override { Write("StateProvider", "Initialize"); }

    PlayerState current = PlayerState{};

private:
    Platform::Engine::Event<PlayerState> _event;
};

class FakeStateAwaiter : public virtual Brask::Core::Animations::IAnimatorStateAwaiter<PlayerState>,
                         public virtual Platform::Engine::Managed {
public:
    // Whatever state is asked for, the caller waits on the same source, so completing `started`
    // releases every such wait. The state asked for is visible only in the record.
    Task<> AwaitForStateStart(PlayerState state) override {
        Write("StateAwaiter", "AwaitForStateStart", {{"state", Platform::Text::EnumName(state)}});
        return started.GetTask();
    }
    // Waits for an animation's end are over at once and leave no record, so only the wait for a
    // start can hold the code back.
    Task<> AwaitForStateAnimationFinish(PlayerState) override { return CompletedTask(); }
    Task<> AwaitForStateAnimationFinish(PlayerState, Platform::Async::CancellationToken) override {
        return CompletedTask();
    }
    Task<> AwaitForAnyStateAnimationFinish(std::vector<PlayerState>, Platform::Async::CancellationToken) override {
        return CompletedTask();
    }

    CompletionSource<> started;
};

class FakeFall : public virtual Gameplay::IFallPresenterImpl, public virtual Platform::Engine::Managed {
public:
    // The record is written when the fall begins; the task stays pending until the test completes
    // `landed`.
    Task<> FallAsync(Gameplay::GroundSubLevel subLevel, std::int32_t change) override {
        Write("Fall", "FallAsync",
              {{"subLevel", Platform::Text::EnumName(subLevel)}, {"change", std::to_string(change)}});
        return landed.GetTask();
    }

    CompletionSource<> landed;
};

class FakeLookAt : public virtual Persons::ICameraLookAtAndFollowTransformImpl,
                   public virtual Platform::Engine::Managed {
public:
    std::shared_ptr<Platform::Engine::Transform> CameraLookAtAndFollowTransform() const override { return target; }

    // Null until the test assigns it, and the getter returns it as it stands.
    std::shared_ptr<Platform::Engine::Transform> target;
};

class FakeSceneObject : public virtual Gameplay::ISceneObjectController, public virtual Platform::Engine::Managed {
public:
    // Shares ownership of the object, which keeps the reference returned by Transform() valid for
    // this fake's lifetime. The object must not be null, since Transform() dereferences it.
    explicit FakeSceneObject(std::shared_ptr<Platform::Engine::SceneObject> object) : _object(std::move(object)) {}

    // Only records the request; the wrapped object's own active state is left as it was.
    void SetSceneObjectActive(bool value) override {
        Write("SceneObject", "SetSceneObjectActive", {{"value", Text(value)}});
    }
    Platform::Engine::Transform& Transform() override { return _object->Transform(); }

private:
    std::shared_ptr<Platform::Engine::SceneObject> _object;
};

class FakeWeapon : public virtual Persons::Players::Weapons::IWeaponController,
                   public virtual Platform::Engine::Managed {
public:
    void ShowRoadSign(bool) override {}
    void ShowSaw(bool) override {}
    // Follows the public field alone: neither showing nor removing a weapon changes it.
    bool HasWeapon() const override { return hasWeapon; }
    void RemoveWeapon() override {}

    bool hasWeapon = false;
};

class FakeCanFight : public virtual Persons::Fightings::ICanFightImpl, public virtual Platform::Engine::Managed {
public:
    Task<> GoToFightingAsync(float distance) override {
        return Done("GoToFightingAsync", {{"distance", std::to_string(distance)}});
    }
    // Logs the rival's distance as read at the call, so the rival must not be null.
    Task<> GoToFightingAsync(std::shared_ptr<const Gameplay::IHasDistanceAndDirection> rival) override {
        return Done("GoToFightingAsync", {{"rival", std::to_string(rival->Distance())}});
    }
    // The three overloads share one verb and differ by their fields: "distance", "rival", or none
    // for this one.
    Task<> GoToFightingAsync() override { return Done("GoToFightingAsync"); }
    Task<> FinishFightingAsync() override { return Done("FinishFightingAsync"); }

    CompletionSource<> done;

private:
    // All four operations wait on the same `done`, so completing it ends going to the fight and
    // finishing it alike. A test that needs them apart has to assign a new source in between.
    Task<> Done(const char* verb, Platform::Engine::LogFields fields = {}) {
        Write("CanFight", verb, std::move(fields));
        return done.GetTask();
    }
};

class FakeRunner : public virtual Persons::Players::IPlayerRunnerImpl, public virtual Platform::Engine::Managed {
public:
    Task<> RunAsync(bool lookBack) override {
        Write("Runner", "RunAsync", {{"lookBack", Text(lookBack)}});
        return ran.GetTask();
    }
    // Logs no field, which keeps it distinct from RunAsync(false), whose entry carries lookBack as
    // "false".
    Task<> RunAsync() override {
        Write("Runner", "RunAsync");
        return ran.GetTask();
    }

    CompletionSource<> ran;
};

class FakeItemSetter
    : public virtual Brask::Core::DI::Instances::IInstanceSetter<Gameplay::Spawning::PathItems::IItem<>>,
      public virtual Platform::Engine::Managed {
public:
    void Set(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> instance) override {
        Write("ItemSetter", "Set");
        set = std::move(instance);
    }
    // Records the call but does not store the item, so `set` holds what the last Set received.
    void SetReached(std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>>) override {
        Write("ItemSetter", "SetReached");
    }

    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<>> set;
};

// Counts the reads, so a test tells a value read once from one read at every use.
template <class TUpgradable>
class FakeUpgradable : public virtual TUpgradable, public virtual Platform::Engine::Managed {
public:
    // Changes the number inside the shared value object instead of replacing the object, so
    // whoever kept the pointer sees the new number.
    void Upgrade(std::int32_t delta) override { value->SetValue(value->Value() + delta); }
    // Returns the live object and not a snapshot. The count covers fetches of the object, not
    // calls to its Value(), so a reader that fetches once and keeps the pointer counts as one
    // read.
    std::shared_ptr<Brask::Application::Upgrades::Upgradables::Values::IUpgradeValue> GetValue() override {
        ++reads;
        return value;
    }

    // Held by its concrete type so that a test can call SetValue directly; it starts at 0.
    std::shared_ptr<Brask::Application::Upgrades::Upgradables::Values::UpgradeValue> value =
        std::make_shared<Brask::Application::Upgrades::Upgradables::Values::UpgradeValue>(0);
    int reads = 0;
};

// Wraps the target in a provider that does not keep it alive. The test must hold its own
// shared_ptr, because once the target is gone the provider returns null.
template <class T>
Platform::DI::Func<T> Reader(const std::shared_ptr<T>& target) {
    return Platform::DI::Func<T>([weak = std::weak_ptr(target)] { return weak.lock(); });
}

}  // namespace Kavu::Testing::PlayerFakes
