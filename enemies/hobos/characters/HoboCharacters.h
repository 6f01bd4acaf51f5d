/*
 * Builds the four hobo characters from templates that take a character row as their parameter. A
 * row is a type holding constants, member pointers and type names, so choosing a character happens
 * at compile time and no code here switches on a variant. The value classes read the balances
 * through the row's pointers, the installer registers them with the row's own types, and the scope
 * adds that installer to the common hobo ones. The rows can stand below the templates because
 * their members are looked up only when a template is instantiated.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "animation_tables/animators/clips/HoboAnimatorOverride.h"
#include "app/scores/IAward.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuControllerRegistrar.h"
#include "core/di/registrars/IKavuInstallerRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "enemies/hobos/animations/animator_overrides/HoboAnimatorControllerProvider.h"
#include "enemies/hobos/installations/HoboScopes.h"
#include "enemies/sounds/EnemyAnimationSoundController.h"
#include "persons/fightings/HitPlaceDamageProvider.h"
#include "persons/fightings/IHitPlaceDamageProvider.h"
#include "persons/health/balances/IDamagePerHitBalance.h"
#include "persons/health/balances/IHealthBalance.h"
#include "persons/health/balances/IScoreBalance.h"
#include "persons/health/damage/DamagePerHit.h"
#include "persons/health/damage/IDamagePerHitFactory.h"
#include "persons/health/health/IHealthMaxValue.h"
#include "persons/health/hits/HitPlace.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/providers/hobos/HoboFightingPendulumKindProviders.h"

// The four hobo characters are one recipe over a character row: its variant, its balance entries (health, which
// a remote value may replace, damage and award), its fight bar, its hit places and its sound component.

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters {

// Headgut has no head to hurt.
class HeadlessHitPlaceDamageProvider final : public virtual Fightings::IHitPlaceDamageProviderImpl,
                                             public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Fightings::IHitPlaceDamageProviderImpl>;

    // Refuses the head and accepts any other place, so a value added to HitPlace later counts as
    // damageable without a change here.
    bool IsDamageable(Hits::HitPlace hitPlace) const override { return hitPlace != Hits::HitPlace::Head; }
};

// Headgut laughs and lands aloud; its clips' events call these.
class HeadgutAnimationSoundController final : public Sounds::EnemyAnimationSoundController {
public:
    void Laugh();
    void Land();

    // Laugh plays this one and Land the next; neither is given a clip in this class.
    Clip _laughSound;
    Clip _landSound;
};

// Calls the row's PersonEntry on the health balance: for MaraCharacter that is the balance's
// Mara(). This needs IHealthBalance to derive from IPersonBalance, since the pointer is to a
// member of that base.
template <class TCharacter>
class HoboHealthValue final : public virtual Health::IHealthMaxValue, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Health::IHealthMaxValue>;
    using Inject = Platform::DI::Args<Platform::DI::Func<Balances::IHealthBalance>>;

    explicit HoboHealthValue(Platform::DI::Func<Balances::IHealthBalance> healthBalance)
        : _healthBalance(std::move(healthBalance)) {}

    // Read anew every time: a remote value counts from the next read.
    std::int32_t MaxValue() const override { return ((*_healthBalance()).*TCharacter::PersonEntry)(); }

private:
    // Kept as a function, so the balance is resolved at each read and not when this object is
    // built.
    Platform::DI::Func<Balances::IHealthBalance> _healthBalance;
};

// Uses the same PersonEntry as the health value but on the damage balance, so one pointer in the
// row selects both numbers.
template <class TCharacter>
class HoboDamagePerHitFactory final : public virtual Damage::IDamagePerHitFactoryImpl,
                                      public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Damage::IDamagePerHitFactoryImpl, Damage::IDamagePerHitFactory>;
    using Inject = Platform::DI::Args<std::shared_ptr<Balances::IDamagePerHitBalance>>;

    explicit HoboDamagePerHitFactory(std::shared_ptr<Balances::IDamagePerHitBalance> balance)
        : _balance(std::move(balance)) {}

    // Each call reads the balance and wraps the number in a new object. The parentheses around the
    // member access are needed, because a call binds tighter than `.*`.
    std::shared_ptr<Damage::IDamagePerHit> Create() override {
        return std::make_shared<Damage::DamagePerHit>(((*_balance).*TCharacter::PersonEntry)());
    }

private:
    std::shared_ptr<Balances::IDamagePerHitBalance> _balance;
};

// Offered under IAward as well as IAwardImpl, so the score can be asked for through either.
template <class TCharacter>
class HoboAward final : public virtual Application::Scores::IAwardImpl, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Application::Scores::IAwardImpl, Application::Scores::IAward>;
    using Inject = Platform::DI::Args<std::shared_ptr<Balances::IScoreBalance>>;

    explicit HoboAward(std::shared_ptr<Balances::IScoreBalance> balance) : _balance(std::move(balance)) {}

    // Goes through the row's Award and not its PersonEntry, as the score balance has its own set
    // of entries. For HeadgutCharacter this calls IScoreBalance::Headgut.
    std::int32_t Score() const override { return ((*_balance).*TCharacter::Award)(); }

private:
    std::shared_ptr<Balances::IScoreBalance> _balance;
};

// Inherits the constructor and the Inject list, so a change to the base's dependencies needs no
// edit here.
template <class TCharacter>
class HoboCharacterAnimatorControllerProvider final
    : public Animations::AnimatorOverrides::HoboAnimatorControllerProvider {
public:
    using HoboAnimatorControllerProvider::HoboAnimatorControllerProvider;

protected:
    // The one thing that differs between the four providers: BifaceCharacter gives
    // Override::Biface, and the base does the rest.
    Generated::Animators::Clips::HoboAnimatorOverride DefaultAnimatorOverride() const override {
        return TCharacter::Override;
    }
};

// Registers one character's pieces. Four singletons are templates filled in with the row, and two,
// the hit places and the fight bar, are types the row names directly.
template <class TCharacter>
class HoboCharacterInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The sound component goes in as a controller and not with the singletons. For Headgut it is
    // the class with Laugh and Land, for the other three the plain enemy one.
    void RegisterControllers(Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.template RegisterController<typename TCharacter::SoundController>();
    }
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        // For HeadgutCharacter this registers HeadlessHitPlaceDamageProvider and the easy fight
        // bar; for BifaceCharacter it registers the ordinary HitPlaceDamageProvider and the hard
        // bar. A row must name both types or the installer does not compile.
        registrar.template RegisterSingleton<HoboCharacterAnimatorControllerProvider<TCharacter>>()
            .template RegisterSingleton<HoboDamagePerHitFactory<TCharacter>>()
            .template RegisterSingleton<HoboHealthValue<TCharacter>>()
            .template RegisterSingleton<typename TCharacter::HitPlaceDamageProvider>()
            .template RegisterSingleton<typename TCharacter::FightBarProvider>()
            .template RegisterSingleton<HoboAward<TCharacter>>();
    }
};

// A hobo scope with one character's installer added; MaraScope and its siblings differ in nothing
// but the row.
template <class TCharacter>
class HoboCharacterScope final : public Installations::HoboScope {
protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The base call keeps the installers common to all hobos. An override that left it out
        // would register the character's pieces alone.
        HoboScope::RegisterInstallers(registrar);
        registrar.template RegisterInstaller<HoboCharacterInstaller<TCharacter>>();
    }
};

// The character rows.
template <Generated::Animators::Clips::HoboAnimatorOverride TOverride, class TFightBar, class THitPlaces,
          class TSounds, std::int32_t (Balances::IPersonBalance::*TPersonEntry)() const,
          std::int32_t (Balances::IScoreBalance::*TAward)() const>
struct HoboCharacter {
    // Read by HoboCharacterAnimatorControllerProvider as the character's default variant.
    static constexpr auto Override = TOverride;
    // The character's entry in the health and the damage balances alike.
    static constexpr auto PersonEntry = TPersonEntry;
    // Separate from PersonEntry because it points into IScoreBalance, while health and damage
    // share entries of IPersonBalance. The pointer types keep the two template arguments from
    // being given in the wrong order.
    static constexpr auto Award = TAward;
    using FightBarProvider = TFightBar;
    using HitPlaceDamageProvider = THitPlaces;
    using SoundController = TSounds;
};

namespace Bars = Gameplay::Timings::Pendulum::Providers::Hobos;
using Override = Generated::Animators::Clips::HoboAnimatorOverride;
using Balances::IPersonBalance;
using Balances::IScoreBalance;

using MaraCharacter =
    HoboCharacter<Override::Mara, Bars::EasyHoboFightingPendulumKindProvider, Fightings::HitPlaceDamageProvider,
                  Sounds::EnemyAnimationSoundController, &IPersonBalance::Mara, &IScoreBalance::Mara>;
using BifaceCharacter =
    HoboCharacter<Override::Biface, Bars::HardHoboFightingPendulumKindProvider, Fightings::HitPlaceDamageProvider,
                  Sounds::EnemyAnimationSoundController, &IPersonBalance::Biface, &IScoreBalance::Biface>;
using HeadgutCharacter =
    HoboCharacter<Override::Headgut, Bars::EasyHoboFightingPendulumKindProvider, HeadlessHitPlaceDamageProvider,
                  HeadgutAnimationSoundController, &IPersonBalance::Headgut, &IScoreBalance::Headgut>;
using PredatorCharacter =
    HoboCharacter<Override::Predator, Bars::HardHoboFightingPendulumKindProvider, Fightings::HitPlaceDamageProvider,
                  Sounds::EnemyAnimationSoundController, &IPersonBalance::Predator, &IScoreBalance::Predator>;

using MaraScope = HoboCharacterScope<MaraCharacter>;
using BifaceScope = HoboCharacterScope<BifaceCharacter>;
using HeadgutScope = HoboCharacterScope<HeadgutCharacter>;
using PredatorScope = HoboCharacterScope<PredatorCharacter>;
using MaraInstaller = HoboCharacterInstaller<MaraCharacter>;
using BifaceInstaller = HoboCharacterInstaller<BifaceCharacter>;
using HeadgutInstaller = HoboCharacterInstaller<HeadgutCharacter>;
using PredatorInstaller = HoboCharacterInstaller<PredatorCharacter>;

// Each character's pieces by their own names; one template each makes them, as the characters differ only in
// their rows.
using MaraAward = HoboAward<MaraCharacter>;
using BifaceAward = HoboAward<BifaceCharacter>;
using HeadgutAward = HoboAward<HeadgutCharacter>;
using PredatorAward = HoboAward<PredatorCharacter>;
using MaraHealthValue = HoboHealthValue<MaraCharacter>;
using BifaceHealthValue = HoboHealthValue<BifaceCharacter>;
using HeadgutHealthValue = HoboHealthValue<HeadgutCharacter>;
using PredatorHealthValue = HoboHealthValue<PredatorCharacter>;
using MaraDamagePerHitFactory = HoboDamagePerHitFactory<MaraCharacter>;
using BifaceDamagePerHitFactory = HoboDamagePerHitFactory<BifaceCharacter>;
using HeadgutDamagePerHitFactory = HoboDamagePerHitFactory<HeadgutCharacter>;
using PredatorDamagePerHitFactory = HoboDamagePerHitFactory<PredatorCharacter>;
using MaraAnimatorControllerProvider = HoboCharacterAnimatorControllerProvider<MaraCharacter>;
using BifaceAnimatorControllerProvider = HoboCharacterAnimatorControllerProvider<BifaceCharacter>;
using HeadgutAnimatorControllerProvider = HoboCharacterAnimatorControllerProvider<HeadgutCharacter>;
using PredatorAnimatorControllerProvider = HoboCharacterAnimatorControllerProvider<PredatorCharacter>;
// Mara's, Biface's and Predator's sounds are the enemy's own; only Headgut's differ.
using MaraAnimationSoundController = Sounds::EnemyAnimationSoundController;
using BifaceAnimationSoundController = Sounds::EnemyAnimationSoundController;
using PredatorAnimationSoundController = Sounds::EnemyAnimationSoundController;

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::Characters
