/*
 * Supplies what a scene needs from the application layer when it spawns the real player. An
 * episode manager hands out the gameplay skin and keeps the key count in memory, a loader counts
 * requests for the next episode, and a scope registers these surroundings together with the
 * player's balances and upgrades. The doubles are public fields made before the scope is
 * configured, so a test can hold on to them, adjust them and read them while the scene runs.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/episodes/configs/base/IEpisodeSkin.h"
#include "app/episodes/managers/INextEpisodeLoader.h"
#include "app/keys/IKeysProvider.h"
#include "app/upgrades/upgradables/IUpgradable.h"
#include "core/di/installers/KavuInstallerParameters.h"
#include "persons/health/balances/installations/BalanceInstaller.h"
#include "persons/player/skins/IPlayerSkinPresenter.h"
#include "platform/async/Task.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "reactions/reached/kinds/check_points/DoorState.h"
#include "tests/app/episodes/EpisodeDoubles.h"
#include "tests/gameplay/scene/SceneFakes.h"
#include "tests/integration/GameplaySceneComposition.h"
#include "tests/persons/player/PlayerFakes.h"

namespace Kavu::Testing::Integration {

// The episode dresses the player in the gameplay skin as the player's scope starts. As the application's episode
// manager does, it answers for the episode's keys too: one is required and none is saved, so a check point on the
// path shows one padlock.
class SkinnedEpisodeManager : public SceneFakes::EpisodeManager,
                              public virtual Brask::Application::Episodes::Configs::Base::IEpisodeSkin,
                              public virtual Brask::Application::Keys::IKeysProvider {
public:
    using DoorState = Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState;

    // Hands the presenter's own task back, so whoever awaits the skin waits for the presenter to
    // finish.
    Platform::Async::Task<> ApplySkinAsync(
        std::shared_ptr<Brask::Gameplay::Items::Persons::Players::Skins::IPlayerSkinPresenter> skinPresenter) override {
        return skinPresenter->ApplyGameplaySkinAsync();
    }

    std::int32_t CollectedCount() const override { return _collected; }
    std::int32_t RequiredCount() const override { return 1; }
    std::int32_t SavedKeys() const override { return 0; }
    // Gives a view onto the member event, so the manager must outlive its subscribers' use of it.
    Platform::Engine::EventView<> Collected() override { return Platform::Engine::EventView(_collectedEvent); }
    // Raises the count before the event, so a listener that reads CollectedCount sees the new key
    // included.
    void Collect() override {
        ++_collected;
        _collectedEvent.Raise();
    }
    // Decides the door from the current count and stores nothing. With no key collected 0 >= 1
    // fails and the door is Closed; after one Collect 1 >= 1 holds and it is Unlocked. SavedKeys
    // stays 0 either way.
    DoorState Save() override { return _collected >= RequiredCount() ? DoorState::Unlocked : DoorState::Closed; }
    // Sets the count back without raising Collected, so listeners are not told of the reset.
    void ResetCollected() override { _collected = 0; }
    // Accepted and ignored: the required count stays 1 whatever is passed.
    void SetNoKeysMode(bool) override {}
    std::shared_ptr<Brask::Application::Keys::IKeysIssuer> CreateKeysIssuer(
        Brask::Application::Episodes::Configs::Base::EpisodeKind) override {
        // Makes a new issuer on every call and does not look at the episode kind.
        return std::make_shared<Episodes::CountingKeysIssuer>(0);
    }

private:
    std::int32_t _collected = 0;
    Platform::Engine::Event<> _collectedEvent;
};

// The application's next-episode loader: counts the loads a won boss fight starts.
class CountingNextEpisodeLoader : public virtual Brask::Application::Episodes::Managers::INextEpisodeLoader,
                                  public virtual Platform::Engine::Managed {
public:
    // Completes at once without loading a scene, so the caller's flow goes on and the test can
    // check the count.
    Platform::Async::Task<> LoadNextEpisodeAsync() override {
        ++loads;
        return Platform::Async::CompletedTask();
    }

    // Stays 0 until a load is requested, and a value above 1 reveals a repeated request.
    int loads = 0;
};

// What the application scope gives an episode scene whose spawner spawns the real player: the scene's fakes, the
// balances, a fresh player's upgrades (health 3, damage 1, reaction 0), a keys provider and the next-episode loader.
class PlayerApplicationStandIn : public SceneApplicationStandIn<SkinnedEpisodeManager> {
public:
    // Shortens the fake's type name for the three upgrade fields and for AtLevel.
    template <class TUpgradable>
    using Upgradable = PlayerFakes::FakeUpgradable<TUpgradable>;

    // Shared pointers kept as fields, so the object that a test changes is the one passed on in
    // Configure.
    std::shared_ptr<Upgradable<Brask::Application::Upgrades::Upgradables::IHealthUpgradable>> health =
        AtLevel<Brask::Application::Upgrades::Upgradables::IHealthUpgradable>(3);
    std::shared_ptr<Upgradable<Brask::Application::Upgrades::Upgradables::IDamagePerHitUpgradable>> damage =
        AtLevel<Brask::Application::Upgrades::Upgradables::IDamagePerHitUpgradable>(1);
    std::shared_ptr<Upgradable<Brask::Application::Upgrades::Upgradables::IReactionUpgradable>> reaction =
        AtLevel<Brask::Application::Upgrades::Upgradables::IReactionUpgradable>(0);
    // A keys provider apart from the episode manager, which implements the same interface. This is
    // the one that Configure passes on as IKeysProvider.
    std::shared_ptr<Episodes::RecordingKeysProvider> keys = std::make_shared<Episodes::RecordingKeysProvider>(1, 3, 0);
    std::shared_ptr<CountingNextEpisodeLoader> nextEpisode = std::make_shared<CountingNextEpisodeLoader>();

    void Configure(Platform::DI::ContainerBuilder& builder) override {
        namespace Upgradables = Brask::Application::Upgrades::Upgradables;
        // The scene's own fakes are registered first, and the additions for the player follow.
        SceneApplicationStandIn::Configure(builder);
        // The installer is a temporary: it writes its registrations into the builder during
        // Register and is not needed afterwards.
        Brask::Gameplay::Items::Persons::Balances::Installations::BalanceInstaller(
            Brask::Core::DI::Installers::KavuInstallerParameters(builder, Transform()))
            .Register();
        Reader<Brask::Application::Keys::IKeysProvider>(builder, keys);
        // The three upgrades are passed under separate interfaces, so a consumer asks for health,
        // damage or reaction by type and cannot receive another's level.
        Reader<Upgradables::IHealthUpgradable>(builder, health);
        Reader<Upgradables::IDamagePerHitUpgradable>(builder, damage);
        Reader<Upgradables::IReactionUpgradable>(builder, reaction);
        Reader<Brask::Application::Episodes::Managers::INextEpisodeLoader>(builder, nextEpisode);
    }

private:
    // Static, because it runs in the field initialisers above, while the object is still being
    // constructed.
    template <class TUpgradable>
    static std::shared_ptr<Upgradable<TUpgradable>> AtLevel(std::int32_t level) {
        auto upgradable = std::make_shared<Upgradable<TUpgradable>>();
        // The level is set before the pointer is returned, so it is already in place when
        // Configure passes the upgrade on.
        upgradable->value->SetValue(level);
        return upgradable;
    }
};

}  // namespace Kavu::Testing::Integration
