/*
 * Builds the progress part of the container with its installers and runs a load, some play and a
 * save through it. The services that change during play are not registered as such: each has a
 * slot, and a test publishes the service into it. The live progress provider makes its record from
 * what the slots hold, while the empty one makes a fresh record that takes its health from the
 * published balance. Resolve and Publish need the container that SetUp builds.
 */
#include "app/progresses/installations/ProgressInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/audio/providers/factories/IAudioSettingsProviderFactory.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "app/episodes/playthrough/IPlaythroughProvider.h"
#include "app/progresses/providers/IEmptyProgressProvider.h"
#include "app/progresses/providers/IProgressProvider.h"
#include "app/progresses/storages/IProgressStorage.h"
#include "app/progresses/storages/ProgressFile.h"
#include "app/scores/IScoreProviderFactory.h"
#include "app/upgrades/kinds/DamagePerHitUpgrade.h"
#include "app/upgrades/kinds/HealthUpgrade.h"
#include "app/upgrades/kinds/IUpgradeFactory.h"
#include "app/upgrades/kinds/ReactionUpgrade.h"
#include "app/upgrades/kinds/UpgradeFactoryInstaller.h"
#include "app/upgrades/kinds/UpgradeParameters.h"
#include "app/upgrades/providers/IUpgradeProviderFactory.h"
#include "app/upgrades/providers/UpgradeProvider.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/di/instances/InstanceProvider.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "persons/health/balances/HealthBalance.h"
#include "persons/health/balances/installations/BalanceInstaller.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace App = Kavu::Brask::Application;
namespace Core = Kavu::Brask::Core;
namespace DI = Kavu::Platform::DI;
namespace Balances = Kavu::Brask::Gameplay::Items::Persons::Balances;
using App::Progresses::IGameProgress;
using Kavu::Platform::Engine::SameObject;

// Stands for the episode manager, which answers for the saved keys through its keys interfaces.
class EpisodeManager : public virtual App::Episodes::Managers::IEpisodeManager,
                       public virtual App::Progresses::Episodes::IKeysProgress,
                       public virtual Kavu::Platform::Engine::Managed {
public:
    explicit EpisodeManager(std::int32_t savedKeys) : _savedKeys(savedKeys) {}
    void SelectNextEpisode() override {}
    Kavu::Platform::Async::Task<> LoadEpisodeGameplayAsync(App::Episodes::Configs::Base::EpisodeKind) override {
        return Kavu::Platform::Async::CompletedTask();
    }
    std::shared_ptr<App::Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override { return nullptr; }
    std::int32_t SavedKeys() const override { return _savedKeys; }

private:
    std::int32_t _savedKeys;
};

// The slots the launcher publishes the live services into.
class ServiceSlotsInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterInstanceProviders(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) override {
        Slot<App::Episodes::Managers::IEpisodeManager>(registrar);
        Slot<App::Scores::IScoreProvider>(registrar);
        Slot<App::Progresses::Upgrades::IUpgradeProgress>(registrar);
        Slot<App::Episodes::Playthrough::IPlaythroughProvider>(registrar);
        Slot<App::Audio::Providers::IAudioSettingsProvider>(registrar);
        Slot<App::Upgrades::Upgradables::IHealthUpgradable>(registrar);
        Slot<App::Upgrades::Upgradables::IDamagePerHitUpgradable>(registrar);
        Slot<App::Upgrades::Upgradables::IReactionUpgradable>(registrar);
    }

private:
    template <class T>
    static void Slot(Core::DI::Registrars::IKavuInstanceProviderRegistrar& registrar) {
        // The template keyword is needed because the type that RegisterInstanceProvider returns
        // depends on T.
        registrar.RegisterInstanceProvider<T, Core::DI::Instances::InstanceProvider<T>>().template RegisterFunc<T>();
    }
};

class ProgressInstallerTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The installers are given this object's transform, so the scene has to exist before they
        // are registered.
        const auto holder = Engine().CreateScene("Application")->CreateChild("ApplicationBaseScope");
        DI::ContainerBuilder builder;
        // The registrar is a temporary, so the installers are chained in this one statement; the
        // container is built from the builder only after all four are in.
        Core::DI::Registrars::KavuInstallerRegistrar(
            Core::DI::Installers::KavuInstallerParameters(builder, holder->Transform()))
            .RegisterInstaller<Balances::Installations::BalanceInstaller>()
            .RegisterInstaller<App::Progresses::Installations::ProgressInstaller>()
            .RegisterInstaller<Kavu::Brask::Generated::Factories::ByKey::UpgradeFactoryInstaller>()
            .RegisterInstaller<ServiceSlotsInstaller>();
        _container = builder.Build();
    }
    void TearDown() override {
        // The container goes first, while the engine that its scene object belongs to is still
        // running.
        _container->Dispose();
        _container.reset();
        EngineFixture::TearDown();
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return _container->Resolve<T>();
    }
    template <class T>
    void Publish(std::shared_ptr<T> service) {
        // T has to be the interface the slot was registered for. Callers name it explicitly,
        // because deduction from the argument would give the concrete class.
        Resolve<Core::DI::Instances::IInstanceSetter<T>>()->Set(std::move(service));
    }

    std::shared_ptr<DI::Container> _container;
};

TEST_F(ProgressInstallerTest, PlainProgressProviderIsTheLiveRecordAndTheFreshOneReadsThePublishedHealth) {
    // Both live names lead to one object, and the empty provider is a different one. Nothing is
    // published yet, so resolving them needs no live service.
    EXPECT_TRUE(SameObject(Resolve<App::Progresses::Providers::IProgressProvider>(),
                           Resolve<App::Progresses::Providers::IProgressProviderImpl>()));
    EXPECT_FALSE(SameObject(Resolve<App::Progresses::Providers::IProgressProvider>(),
                            Resolve<App::Progresses::Providers::IEmptyProgressProvider>()));

    // Has to be published before GetProgress is called, since the fresh record takes its health of
    // 95 from here.
    Publish<Balances::IHealthBalance>(std::make_shared<Balances::HealthBalance>(95, 600, 500, 100, 120, 240, 360));
    const auto fresh = Resolve<App::Progresses::Providers::IEmptyProgressProvider>()->GetProgress();
    EXPECT_EQ(fresh->Health()->Value(), 95);
    EXPECT_EQ(fresh->DamagePerHit()->Value(), 33);
    EXPECT_EQ(fresh->Reaction()->Value(), 1);
    EXPECT_EQ(fresh->MusicVolume(), 100);
    EXPECT_EQ(fresh->SoundVolume(), 100);
    // The first record is still held by fresh, so the second cannot land at the same address and
    // unequal pointers prove two objects.
    EXPECT_NE(fresh, Resolve<App::Progresses::Providers::IEmptyProgressProvider>()->GetProgress());
}

TEST_F(ProgressInstallerTest, AStartUpMadeFromTheLoadedProgressSavesWhatTheLiveServicesHold) {
    Publish<Balances::IHealthBalance>(std::make_shared<Balances::HealthBalance>());
    const auto storage = Resolve<App::Progresses::Storages::IProgressStorage>();
    // This test has saved nothing yet, and the score of 600 expected at the end needs this load to
    // start from 0.
    const auto loaded = Await(storage->LoadAsync());

    const auto upgrades = Resolve<App::Upgrades::Providers::IUpgradeProviderFactory>()->Create(loaded);
    const auto score = Resolve<App::Scores::IScoreProviderFactory>()->Create(*loaded);
    const auto audio = Resolve<App::Audio::Providers::Factories::IAudioSettingsProviderFactory>()->Create(*loaded);
    const auto playthrough = Resolve<App::Episodes::Playthrough::IPlaythroughProviderFactory>()->Create(loaded);
    // One provider object fills two slots: the record gets its values through the first, and the
    // health upgrade changes them through the second. The damage and reaction slots stay empty, as
    // only health is bought.
    Publish<App::Progresses::Upgrades::IUpgradeProgress>(upgrades);
    Publish<App::Upgrades::Upgradables::IHealthUpgradable>(upgrades);
    Publish<App::Scores::IScoreProvider>(score);
    Publish<App::Audio::Providers::IAudioSettingsProvider>(audio);
    Publish<App::Episodes::Playthrough::IPlaythroughProvider>(playthrough);
    // The 2 is given to this object alone, so finding 2 saved keys after the save shows that the
    // live record asked it.
    Publish<App::Episodes::Managers::IEpisodeManager>(std::make_shared<EpisodeManager>(2));

    score->UpdateScore(1500);
    const auto health = Resolve<Kavu::Brask::Generated::Factories::ByKey::IUpgradeFactory>()->Create(
        App::Upgrades::Kinds::UpgradeKind::Health);
    // Paying is a step of its own: 1500 - 900 leaves 600, and the Upgrade call below takes nothing
    // more from the score. It is an assert because the later score check means nothing without the
    // payment.
    ASSERT_TRUE(score->TryUseScore(900));
    health->GetUpgradeParameters().Upgrade();
    audio->SetMusicVolume(35);

    // Taken before the next score change, so the saved score must be 600 whatever the live score
    // is by then.
    const auto snapshot = Resolve<App::Progresses::Providers::IProgressProvider>()->GetProgress();
    score->UpdateScore(1);
    Await(storage->SaveAsync(snapshot));

    const auto saved = Await(storage->LoadAsync());
    EXPECT_EQ(saved->Score(), 600) << "the snapshot of the call";
    EXPECT_EQ(saved->Health()->Value(), 90);
    EXPECT_EQ(saved->Health()->Level(), 1);
    EXPECT_EQ(saved->SavedKeys(), 2);
    EXPECT_EQ(saved->MusicVolume(), 35);
    EXPECT_EQ(saved->Playthrough(), App::Episodes::Playthrough::Playthrough::None);
    // Unlike the score, these are shared with the provider, so a purchase made between GetProgress
    // and SaveAsync would show in the snapshot.
    EXPECT_EQ(snapshot->Health(), upgrades->Health()) << "the upgrade values are the live objects";
}

TEST_F(ProgressInstallerTest, TheUpgradeFactoryGivesOneSingletonPerKindAndNothingForNone) {
    namespace Kinds = App::Upgrades::Kinds;
    const auto factory = Resolve<Kavu::Brask::Generated::Factories::ByKey::IUpgradeFactory>();
    // Comparing with a direct Resolve shows that the factory hands out the container's own
    // instance instead of making a new one.
    EXPECT_TRUE(SameObject(factory->Create(Kinds::UpgradeKind::Health), Resolve<Kinds::HealthUpgrade>()));
    EXPECT_TRUE(SameObject(factory->Create(Kinds::UpgradeKind::DamagePerHit), Resolve<Kinds::DamagePerHitUpgrade>()));
    EXPECT_TRUE(SameObject(factory->Create(Kinds::UpgradeKind::Reaction), Resolve<Kinds::ReactionUpgrade>()));
    // A kind without an implementation throws instead of returning null, and the exception data
    // carries the key as type and member name.
    const auto data = Kavu::Testing::ExpectKavuException([&] { factory->Create(Kinds::UpgradeKind::None); },
                                                         "No implementation for key", {"Origin", "type", "key"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "key"), "UpgradeKind.None");
}

}  // namespace
