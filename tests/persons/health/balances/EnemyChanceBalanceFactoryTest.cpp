/*
 * Checks the generated factory that maps an episode kind to its enemy chance balance. The fixture
 * registers the factory's installer in a bare container and resolves the factory from it. The
 * tests then compare the returned objects by identity, since kinds that share a balance must get
 * one object, and cover a key that has no entry.
 */
#include "persons/health/balances/EnemyChanceBalanceFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "persons/health/balances/EasyEnemyChanceBalance.h"
#include "persons/health/balances/EmptyEnemyChanceBalance.h"
#include "persons/health/balances/EnemyChanceBalanceFactoryInstaller.h"
#include "persons/health/balances/HardEnemyChanceBalance.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/KavuExceptionMatch.h"

namespace {

namespace ByKey = Kavu::Brask::Generated::Factories::ByKey;
namespace Balances = Kavu::Brask::Gameplay::Items::Persons::Balances;
namespace DI = Kavu::Platform::DI;
using Kavu::Brask::Application::Episodes::Configs::Base::EpisodeKind;
using Kavu::Platform::Engine::SameObject;

class EnemyChanceBalanceFactoryTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto holder = Engine().CreateScene("Application")->CreateChild("ApplicationBaseScope");
        DI::ContainerBuilder builder;
        // The registrar is a temporary: what stays behind is the registrations it writes into the
        // builder, so this has to run before Build. The holder's transform is passed along as the
        // installers' place in the scene.
        Kavu::Brask::Core::DI::Registrars::KavuInstallerRegistrar(
            Kavu::Brask::Core::DI::Installers::KavuInstallerParameters(builder, holder->Transform()))
            .RegisterInstaller<ByKey::EnemyChanceBalanceFactoryInstaller>();
        container = builder.Build();
        factory = container->Resolve<ByKey::IEnemyChanceBalanceFactory>();
    }
    void TearDown() override {
        // Teardown runs against the order of setup: the factory reference goes first, then the
        // container that made it, and the engine last, so that disposal still finds a running
        // engine.
        factory.reset();
        container->Dispose();
        EngineFixture::TearDown();
    }

    std::shared_ptr<DI::Container> container;
    std::shared_ptr<ByKey::IEnemyChanceBalanceFactory> factory;
};

TEST_F(EnemyChanceBalanceFactoryTest, EachEpisodeKindGetsItsBalanceAndKindsThatShareOneGetTheSameObject) {
    const auto tutorial = factory->Create(EpisodeKind::Tutorial);
    EXPECT_TRUE(SameObject(tutorial, factory->Create(EpisodeKind::Easy)));
    // Resolving the concrete type gives the same object too, so the factory hands out the
    // container's instance and does not build its own.
    EXPECT_TRUE(SameObject(tutorial, container->Resolve<Balances::EasyEnemyChanceBalance>()));
    EXPECT_NE(std::dynamic_pointer_cast<Balances::HardEnemyChanceBalance>(factory->Create(EpisodeKind::Hard)), nullptr);
    const auto scorpion = factory->Create(EpisodeKind::Scorpion);
    EXPECT_NE(std::dynamic_pointer_cast<Balances::EmptyEnemyChanceBalance>(scorpion), nullptr);
    // Together with Scorpion, these kinds share one empty balance; the enum name in the message
    // tells which kind failed.
    for (const auto kind : {EpisodeKind::ScorpionHydrant, EpisodeKind::ScorpionBo, EpisodeKind::Giant}) {
        EXPECT_TRUE(SameObject(scorpion, factory->Create(kind))) << Kavu::Platform::Text::EnumName(kind);
    }
}

TEST_F(EnemyChanceBalanceFactoryTest, NoneHasNoEntry) {
    // The two lookups differ on a missing key: Create throws and names the key in the exception
    // data, while TryCreate returns false and leaves the output pointer null.
    const auto data = Kavu::Testing::ExpectKavuException([this] { factory->Create(EpisodeKind::None); },
                                                         "No implementation for key", {"Origin", "type", "key"});
    EXPECT_EQ(Kavu::Testing::DataValue(data, "key"), "EpisodeKind.None");
    std::shared_ptr<Balances::IEnemyChanceBalance> balance;
    EXPECT_FALSE(factory->TryCreate(EpisodeKind::None, balance));
    EXPECT_EQ(balance, nullptr);
}

}  // namespace
