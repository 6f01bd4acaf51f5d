/*
 * Builds a person's dependency scope from the real health, damage and hit installers, with
 * recording fakes for animation and sound around them. The fixture sets up a small scene: a hobo
 * with its hit effect components, and the scope on the same object. One test resolves services and
 * checks which object answers for which interface. The other sends a blow through the hit receiver
 * and reads the loss back from the health provider. Their numbers come from the two hobo classes:
 * 150 health and 20 damage per blow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/DamagePerHitInstaller.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/EnemyHealthMaxValueProvider.h"
#include "persons/health/health/HealthInstaller.h"
#include "persons/health/health/IDeathProvider.h"
#include "persons/health/health/IHealthProvider.h"
#include "persons/health/hits/HitImpactEffectController.h"
#include "persons/health/hits/HittableInstaller.h"
#include "persons/health/hits/IHittable.h"
#include "persons/health/hits/PersonHitEffectController.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/persons/health/hits/HitFakes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingSounds.h"
#include "tests/support/fakes/ScriptedAnimationPresenter.h"

namespace {

namespace Health = Kavu::Brask::Gameplay::Items::Persons::Health;
namespace Damage = Kavu::Brask::Gameplay::Items::Persons::Damage;
namespace Hits = Kavu::Brask::Gameplay::Items::Persons::Hits;
namespace Registrars = Kavu::Brask::Core::DI::Registrars;
using Kavu::Brask::Core::DI::Installers::KavuInstaller;

// Supplies the starting health of 150. EnemyHealthMaxValueProvider, registered beside it, takes
// the full scale from the start, so the first test finds 150 for both CurrentValue and MaxValue.
class HoboHealth : public virtual Health::IHealthMaxValue, public virtual Kavu::Platform::Engine::Managed {
public:
    using Interfaces = Kavu::Platform::DI::List<Health::IHealthMaxValue>;
    std::int32_t MaxValue() const override { return 150; }
};

// The kind's own blow of 20. It is registered as IDamagePerHitFactoryImpl but asked for as
// IDamagePerHitFactory, so the first test casts the resolved object back to this class to prove
// which factory answered.
class HoboDamagePerHitFactory : public virtual Damage::IDamagePerHitFactoryImpl,
                                public virtual Kavu::Platform::Engine::Managed {
public:
    using Interfaces = Kavu::Platform::DI::List<Damage::IDamagePerHitFactoryImpl>;
    std::shared_ptr<Damage::IDamagePerHit> Create() override { return std::make_shared<Damage::DamagePerHit>(20); }
};

// What the rest of a person scope and the scene above it give the health parts.
class SurroundingsInstaller : public KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        // The audio controller, HoboHealth and EnemyHealthMaxValueProvider match the three things
        // a HealthProvider is constructed from. The animation presenter is what logs the HitReact
        // that the second test looks for.
        registrar.RegisterSingleton<Kavu::Testing::ScriptedAnimationPresenter>()
            .RegisterSingleton<Kavu::Testing::RecordingFightingSoundPresenter>()
            .RegisterSingleton<
                Kavu::Testing::RecordingAudioController<Kavu::Brask::Gameplay::Audio::FightingSoundKind>>()
            .RegisterSingleton<HoboHealth>()
            .RegisterSingleton<Health::EnemyHealthMaxValueProvider>();
    }
};

class HoboKindInstaller : public KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<HoboDamagePerHitFactory>();
    }
};

// The health parts in the order a person scope lists them: health early, damage last in the recipe, then the
// kind's own installers.
struct HoboScope : public Kavu::Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<SurroundingsInstaller>()
            .RegisterInstaller<Health::HealthInstaller>()
            .RegisterInstaller<Damage::DamagePerHitInstaller>()
            .RegisterInstaller<Hits::HittableInstaller>()
            .RegisterInstaller<HoboKindInstaller>();
    }
};

class PersonHealthScopeTest : public Kavu::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const auto hobo = Engine().CreateScene("Level")->CreateChild("Hobo");
        const auto body = hobo->CreateChild("Body")->AddComponent<Hits::HitImpactEffectController>();
        hobo->AddComponent<Hits::PersonHitEffectController>([&](Hits::PersonHitEffectController& c) {
            // One impact controller serves as head, body and legs, so none of the three places is
            // left null.
            c._head = body;
            c._body = body;
            c._legs = body;
        });
        // The scope goes on last, when the hit components are already on the hobo.
        scope = hobo->AddComponent<HoboScope>();
    }

    std::shared_ptr<HoboScope> scope;
};

TEST_F(PersonHealthScopeTest, OneProviderAnswersForHealthAndDeathAndThePlainFactoryIsTheKindsOwn) {
    const auto health = scope->Resolve<Health::IHealthProvider>();
    // SameObject compares identity across different interface types. With two separate providers,
    // a blow could lower one health while death is read from the other.
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(health, scope->Resolve<Health::IDeathProvider>()));
    EXPECT_TRUE(Kavu::Platform::Engine::SameObject(health, scope->Resolve<Health::IDeathProviderImpl>()));
    EXPECT_EQ(health->CurrentValue(), 150);
    EXPECT_EQ(health->MaxValue(), 150);

    const auto plain = scope->Resolve<Damage::IDamagePerHitFactory>();
    EXPECT_NE(std::dynamic_pointer_cast<HoboDamagePerHitFactory>(plain), nullptr);
    const auto none = scope->Resolve<Damage::INoDamagePerHitFactory>();
    const auto death = scope->Resolve<Damage::IDeathDamagePerHitFactory>();
    // UseHealth takes the current health and returns what is left: of 40, the no-damage blow
    // leaves 40 and the death blow 0.
    EXPECT_EQ(none->Create()->UseHealth(40), 40);
    EXPECT_EQ(death->Create()->UseHealth(40), 0);
    EXPECT_NE(none->Create(), none->Create());
    // The plain, no-damage and death factories also count as IDamagePerHitFactory, which makes
    // three, although a single resolve gives the hobo's own.
    EXPECT_EQ(scope->ResolveAll<Damage::IDamagePerHitFactory>().size(), 3u);
}

TEST_F(PersonHealthScopeTest, TheHitReceiverTakesHealthFromTheScopesProvider) {
    const auto hittable = scope->Resolve<Hits::IHittableImpl>();
    // The returned task is dropped without waiting, so the next check holds only if the damage is
    // taken before HitAsync first suspends: 150 - 20 = 130.
    static_cast<void>(hittable->HitAsync(
        Hits::HitParameters(Kavu::Testing::TestAttackParameters({.place = Hits::HitPlace::Undefined}), 0,
                            scope->Resolve<Damage::IDamagePerHitFactory>()->Create(), true)));
    EXPECT_EQ(scope->Resolve<Health::IHealthProvider>()->CurrentValue(), 130);
    ExpectLogged({"animator", "AnimationPresenter", "HitReact", {}});
}

}  // namespace
