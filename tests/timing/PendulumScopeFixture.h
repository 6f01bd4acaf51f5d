/*
 * Builds a small container around the timing bar, so tests can resolve the launcher without a
 * whole player scope. SetUp starts the engine, makes a scene object to hang the installers on,
 * registers the balance and the reaction upgrade, runs the two installers and builds. Tests steer
 * the upgrade through the fake held by the fixture, and TearDown undoes the steps in reverse.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/upgrades/upgradables/IUpgradable.h"
#include "app/upgrades/upgradables/values/UpgradeValue.h"
#include "core/di/registrars/KavuInstallerRegistrar.h"
#include "persons/health/balances/UpgradeBalance.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Func.h"
#include "platform/engine/Scene.h"
#include "tests/support/EngineFixture.h"
#include "timing/installations/PendulumLauncherInstaller.h"
#include "timing/pendulum/kinds/PendulumFactoryInstaller.h"

namespace Kavu::Testing {

// The reaction upgrade at a value the test sets.
class FakeReactionUpgradable : public virtual Brask::Application::Upgrades::Upgradables::IReactionUpgradable,
                               public virtual Platform::Engine::Managed {
public:
    // Adds to the current value with no limit of its own: from 2, a delta of 3 asks for 5.
    void Upgrade(std::int32_t delta) override { value->SetValue(value->Value() + delta); }
    // Hands out the same object on each call, so a change made through the value member is seen by
    // code that fetched it earlier.
    std::shared_ptr<Brask::Application::Upgrades::Upgradables::Values::IUpgradeValue> GetValue() override {
        return value;
    }

    std::shared_ptr<Brask::Application::Upgrades::Upgradables::Values::UpgradeValue> value =
        std::make_shared<Brask::Application::Upgrades::Upgradables::Values::UpgradeValue>(0);
};

// What a player spawner scope holds of the timing bar: the bar factory with its kinds, the launcher, the reaction
// upgrade the fight bars read and the landed upgrade balance.
class PendulumScopeFixture : public EngineFixture {
protected:
    // The base goes first because the scene below is made on its engine.
    void SetUp() override {
        EngineFixture::SetUp();
        const auto holder = Engine().CreateScene("Gameplay")->CreateChild("PlayerSpawnerScope");
        Platform::DI::ContainerBuilder builder;
        builder.Register<Brask::Gameplay::Items::Persons::Balances::UpgradeBalance>(Platform::DI::Lifetime::Singleton)
            .AsInterfaces();
        // Held weakly so that the container does not keep the fixture's fake alive. A test should
        // change reaction->value and not assign a new reaction: the container would still look for
        // the old object and get null once that is gone.
        const std::weak_ptr<FakeReactionUpgradable> weakReaction = reaction;
        builder.RegisterValue<Platform::DI::Func<Brask::Application::Upgrades::Upgradables::IReactionUpgradable>>(
            [weakReaction](Platform::DI::IResolver&) {
                // The outer lambda runs for the container, the inner one each time the resulting
                // Func is called, so the lock is taken anew at each use.
                return Platform::DI::Func<Brask::Application::Upgrades::Upgradables::IReactionUpgradable>(
                    [weakReaction] { return weakReaction.lock(); });
            });
        Brask::Core::DI::Registrars::KavuInstallerRegistrar(
            Brask::Core::DI::Installers::KavuInstallerParameters(builder, holder->Transform()))
            .RegisterInstaller<Brask::Generated::Factories::ByKey::PendulumFactoryInstaller>()
            .RegisterInstaller<Brask::Gameplay::Timings::Installations::PendulumLauncherInstaller>();
        container = builder.Build();
    }

    // The container is disposed while the engine still exists. A derived fixture should drop what
    // it resolved before calling this.
    void TearDown() override {
        container->Dispose();
        container.reset();
        EngineFixture::TearDown();
    }

    std::shared_ptr<FakeReactionUpgradable> reaction = std::make_shared<FakeReactionUpgradable>();
    std::shared_ptr<Platform::DI::Container> container;
};

}  // namespace Kavu::Testing
