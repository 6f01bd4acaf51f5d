#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/episodes/built/BuiltEpisode.h"
#include "app/episodes/configs/EasyEpisodeConfig.h"
#include "app/episodes/configs/EpisodeConfigFactory.h"
#include "app/episodes/configs/GiantEpisodeConfig.h"
#include "app/episodes/configs/HardEpisodeConfig.h"
#include "app/episodes/configs/ScorpionBoEpisodeConfig.h"
#include "app/episodes/configs/ScorpionEpisodeConfig.h"
#include "app/episodes/configs/ScorpionHydrantEpisodeConfig.h"
#include "app/episodes/configs/TutorialEpisodeConfig.h"
#include "app/episodes/configs/builders/EnemyConstructor.h"
#include "app/episodes/configs/builders/EpisodeConstructorFactory.h"
#include "app/episodes/configs/builders/TrapConstructor.h"
#include "app/keys/IKeysIssuer.h"
#include "app/keys/IKeysProvider.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "core/utils/logs/KavuException.h"
#include "persons/health/balances/IEnemyChanceBalanceFactory.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/text/Enum.h"
#include "tests/support/fakes/RecordingSceneLoader.h"

namespace Kavu::Testing::Episodes {

namespace Base = Brask::Application::Episodes::Configs::Base;
namespace Configs = Brask::Application::Episodes::Configs;
using Brask::Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind;

// Issues a key to the first `keys` props it is asked about.
class CountingKeysIssuer : public Brask::Application::Keys::IKeysIssuer, public Platform::Engine::Managed {
public:
    explicit CountingKeysIssuer(std::int32_t keys) : _keys(keys) {}

    // With two keys the answers are true, true and then false from there on. Refused requests
    // count as asked too, so Asked tells how many props were offered a key, not how many got one.
    bool TryIssue() override {
        ++_asked;
        if (_keys <= 0) {
            return false;
        }
        --_keys;
        return true;
    }

    std::int32_t Asked() const { return _asked; }

private:
    std::int32_t _keys;
    std::int32_t _asked = 0;
};

// Chances by kind and a fixed invincible hobo; an empty table behaves as the scorpion and giant balances do.
class TableBalance : public Brask::Gameplay::Items::Persons::Balances::IEnemyChanceBalance,
                     public Platform::Engine::Managed {
public:
    TableBalance() = default;
    TableBalance(std::map<EnemyKind, std::int32_t> chances, EnemyKind invincibleKind)
        : _chances(std::move(chances)), _invincibleKind(invincibleKind) {}

    std::int32_t GetChance(EnemyKind enemyKind) const override {
        const auto it = _chances.find(enemyKind);
        // A kind missing from the table has no chance of appearing, which is not treated as an
        // error.
        return it == _chances.end() ? 0 : it->second;
    }

    EnemyKind GetNextInvincibleKind() const override {
        // None marks a balance without an invincible enemy, and asking it for one throws instead
        // of returning None as if it were a kind.
        if (_invincibleKind == EnemyKind::None) {
            throw Brask::Core::Utils::Logs::KavuException("Cannot use GetNextInvincibleKind");
        }
        return _invincibleKind;
    }

private:
    std::map<EnemyKind, std::int32_t> _chances;
    EnemyKind _invincibleKind = EnemyKind::None;
};

class TableBalanceFactory : public Brask::Generated::Factories::ByKey::IEnemyChanceBalanceFactory,
                            public Platform::Engine::Managed {
public:
    std::shared_ptr<Brask::Gameplay::Items::Persons::Balances::IEnemyChanceBalance> Create(
        Base::EpisodeKind key) override {
        // Easy and Tutorial share one table. Its chances are 1, 2 and 2, five in total, and the
        // invincible kind is one of those listed.
        if (key == Base::EpisodeKind::Easy || key == Base::EpisodeKind::Tutorial) {
            return std::make_shared<TableBalance>(
                std::map<EnemyKind, std::int32_t>{{EnemyKind::Dog, 1}, {EnemyKind::Mara, 2}, {EnemyKind::Headgut, 2}},
                EnemyKind::Mara);
        }
        if (key == Base::EpisodeKind::Hard) {
            return std::make_shared<TableBalance>(
                std::map<EnemyKind, std::int32_t>{
                    {EnemyKind::Dog, 1}, {EnemyKind::Biface, 2}, {EnemyKind::Predator, 2}},
                EnemyKind::Predator);
        }
        // Any other episode kind gets the empty balance: chance 0 for every enemy, and an
        // exception when the invincible kind is asked for.
        return std::make_shared<TableBalance>();
    }
    bool TryCreate(Base::EpisodeKind key,
                   std::shared_ptr<Brask::Gameplay::Items::Persons::Balances::IEnemyChanceBalance>& balance) override {
        // Create has an answer for each key, so this succeeds even for kinds that have no table of
        // their own.
        balance = Create(key);
        return true;
    }
};

// The real config table over the real builder, in a container of its own, with a recording scene loader. The
// container is made at the first Create, once the test's engine exists.
class ConfigFactory : public Brask::Generated::Factories::ByKey::IEpisodeConfigFactory,
                      public Platform::Engine::Managed {
public:
    std::shared_ptr<Base::IEpisodeConfig> Create(Base::EpisodeKind key) override { return Factory()->Create(key); }
    bool TryCreate(Base::EpisodeKind key, std::shared_ptr<Base::IEpisodeConfig>& implementation) override {
        return Factory()->TryCreate(key, implementation);
    }

    // The loader exists from construction and is the same instance the container hands out, so a
    // test may take it before or after the first Create.
    std::shared_ptr<RecordingSceneLoader> SceneLoader() const { return _sceneLoader; }

private:
    // Builds the container on the first call and returns the same factory afterwards, so the
    // singletons are shared by all configs made through this object.
    std::shared_ptr<Brask::Generated::Factories::ByKey::IEpisodeConfigFactory> Factory() {
        if (_factory == nullptr) {
            namespace DI = Platform::DI;
            namespace Builders = Configs::Builders;
            auto& engine = Platform::Engine::HeadlessEngine::Current();
            // The installers need a transform as their parent, so a scene with a scope object is
            // made in the current engine for them.
            const auto holder = engine.CreateScene("Configs")->CreateChild("ApplicationScope");
            DI::ContainerBuilder builder;
            // Registered under the loader interface, so the real builders receive the recording
            // loader without knowing it.
            builder.RegisterInstance<RecordingSceneLoader>(_sceneLoader).As<Brask::Scenes::Loaders::ISceneLoader>();
            builder.Register<Brask::Application::Episodes::Built::BuiltEpisodeFactory>(DI::Lifetime::Singleton)
                .AsInterfaces();
            builder.Register<Builders::TrapConstructorFactory>(DI::Lifetime::Singleton).AsInterfaces();
            builder.Register<Builders::EnemyConstructorFactory>(DI::Lifetime::Singleton).AsInterfaces();
            builder.Register<Builders::EpisodeConstructorFactory>(DI::Lifetime::Singleton).AsInterfaces();
            // The registrar adds its registrations to the same builder, so it has to run before
            // Build.
            Brask::Core::DI::Registrars::KavuInstallerRegistrar registrar(
                Brask::Core::DI::Installers::KavuInstallerParameters(builder, holder->Transform()));
            registrar.RegisterInstaller<Brask::Generated::Factories::ByKey::EpisodeConfigFactoryInstaller>();
            _container = builder.Build();
            _factory = _container->Resolve<Brask::Generated::Factories::ByKey::IEpisodeConfigFactory>();
        }
        return _factory;
    }

    std::shared_ptr<RecordingSceneLoader> _sceneLoader = std::make_shared<RecordingSceneLoader>();
    // Declared before the factory, so the factory is released first and the container it came from
    // outlives it.
    std::shared_ptr<Platform::DI::Container> _container;
    std::shared_ptr<Brask::Generated::Factories::ByKey::IEpisodeConfigFactory> _factory;
};

// Records what the episode manager asks of its keys providers as `keys KeysProvider#<n> <call>`, n counting the
// providers made; it keeps no counts of its own beyond the collected keys.
class RecordingKeysProvider : public Brask::Application::Keys::IKeysProvider, public Platform::Engine::Managed {
public:
    using DoorState = Brask::Gameplay::Items::Persons::Players::Reached::Kinds::CheckPoints::DoorState;

    RecordingKeysProvider(int number, std::int32_t required, std::int32_t saved)
        : _subject("KeysProvider#" + std::to_string(number)), _required(required), _saved(saved) {
        // Logged from the constructor, so a test sees the required and saved counts of each
        // provider even if nothing else is called on it.
        Record("Create", {{"required", std::to_string(required)}, {"saved", std::to_string(saved)}});
    }

    std::int32_t CollectedCount() const override { return _collected; }
    std::int32_t RequiredCount() const override { return _required; }
    Platform::Engine::EventView<> Collected() override { return Platform::Engine::EventView(_collectedEvent); }
    void Collect() override {
        // Counted before the event is raised, so a subscriber that reads CollectedCount already
        // sees the new key. Collecting is not logged.
        ++_collected;
        _collectedEvent.Raise();
    }
    // Saves nothing and leaves no entry in the log; the collected count stays as it was.
    DoorState Save() override { return DoorState::None; }
    // Goes back to zero without raising the event, so subscribers are not told.
    void ResetCollected() override { _collected = 0; }
    void SetNoKeysMode(bool noKeysMode) override {
        Record("SetNoKeysMode", {{"value", noKeysMode ? "True" : "False"}});
    }
    std::shared_ptr<Brask::Application::Keys::IKeysIssuer> CreateKeysIssuer(Base::EpisodeKind kind) override {
        Record("CreateKeysIssuer", {{"kind", Platform::Text::EnumName(kind)}});
        // An issuer with no keys refuses every prop, so an episode built with this provider has no
        // keys placed by it.
        return std::make_shared<CountingKeysIssuer>(0);
    }
    // Records the call and nothing more: the counts stay the same and the Lost event is not
    // raised.
    void Loose() override { Record("Loose", {}); }
    Platform::Engine::EventView<std::int32_t> Lost() override { return Platform::Engine::EventView(_lost); }
    std::int32_t SavedKeys() const override { return _saved; }

private:
    void Record(const std::string& verb, Platform::Engine::LogFields fields) {
        // Looks up the current engine on each call, so the entry goes to the engine that is
        // running at that moment.
        Platform::Engine::HeadlessEngine::Current().Record("keys", _subject, verb, std::move(fields));
    }

    std::string _subject;
    std::int32_t _required;
    std::int32_t _saved;
    std::int32_t _collected = 0;
    Platform::Engine::Event<> _collectedEvent;
    Platform::Engine::Event<std::int32_t> _lost;
};

class RecordingKeysProviderFactory : public Brask::Application::Keys::IKeysProviderFactory,
                                     public Platform::Engine::Managed {
public:
    std::shared_ptr<Brask::Application::Keys::IKeysProvider> Create(std::int32_t requiredCount,
                                                                    std::int32_t savedCount) override {
        // Incremented before use, so the first provider is KeysProvider#1 and a test can tell the
        // provider of a later episode from an earlier one.
        return std::make_shared<RecordingKeysProvider>(++_made, requiredCount, savedCount);
    }

private:
    int _made = 0;
};

}  // namespace Kavu::Testing::Episodes
