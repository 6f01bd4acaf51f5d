#pragma once

#include <array>
#include <memory>
#include <string>

#include "animation/RowSetTransitions.h"
#include "animation/overrides/AnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation/presenters/IAnimatorSetProvider.h"
#include "animation_tables/animators/clips/DogAnimatorOverride.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/clips/AttackAnimationClip.h"
#include "animation_tables/enums/animators/states/DogAnimatorState.h"
#include "animation_tables/factories/by_key/IDogAttackAnimationClipsByStatesFactory.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "persons/attack/parameters/RowAttackParameters.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"

// The dog's animator binding beside its state handlers: where its commands lead from the run set, its bites, and
// the variant it loads.
namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations {

using DogState = Generated::Enums::Animators::States::DogAnimatorState;

// From the run an attack is the bite in the attack set, a fail the struck dog's fail set.
class DogRunSetTransitions final : public Core::Animations::RowSetTransitions<DogRunSetTransitions, DogState> {
public:
    using Parameter = Generated::Enums::Animators::Parameters::AnimatorParameter;
    static constexpr DogState Set = DogState::RunSet;
    static constexpr std::array Routes{Core::Animations::SetRoute<DogState>{Parameter::Attack, DogState::AttackSet},
                                       Core::Animations::SetRoute<DogState>{Parameter::Fail, DogState::FailSet}};
};

class DogAnimatorSetTransitionInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<DogRunSetTransitions>();
    }
};

// The dog is never fought, so it has no fighting attack set.
class ZombieDogAnimatorSetProvider final : public virtual Core::Animations::Presenters::IAnimatorSetProvider<DogState>,
                                           public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Core::Animations::Presenters::IAnimatorSetProvider<DogState>>;

    DogState GetAttackFightingSet() override { throw Platform::Engine::NotImplementedError(); }
};

// The standing bite of the kill set.
class BiteAttackParameters final : public Attack::Parameters::RowAttackParameters<BiteAttackParameters> {
public:
    static constexpr Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::Bite,
        .animationDelay = 0.14F,
        .animationGap = 0.0F,
        .hitPlace = Hits::HitPlace::Head,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

// The bite at a run, of the attack set and of the fail set.
class BiteInRunAttackParameters final : public Attack::Parameters::RowAttackParameters<BiteInRunAttackParameters> {
public:
    static constexpr Attack::Parameters::AttackParametersRow Row{
        .key = Generated::Enums::Animators::Clips::AttackAnimationClip::BiteInRun,
        .animationDelay = 0.1F,
        .animationGap = 0.45F,
        .hitPlace = Hits::HitPlace::Head,
        .hitSound = Audio::FightingSoundKind::BiteNeck,
        .bloodyHitSound = Audio::FightingSoundKind::BiteNeck};
};

// The dog's one variant, "Zombie"; a variant's controller is its member name followed by "DogOverride".
class DogAnimatorControllerProvider final
    : public Core::Animations::Overrides::AnimatorControllerProvider<DogState,
                                                                     Generated::Animators::Clips::DogAnimatorOverride> {
public:
    using Inject =
        Platform::DI::Args<std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader>,
                           std::shared_ptr<Generated::Factories::ByKey::IDogAttackAnimationClipsByStatesFactory>,
                           std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController>>;

    DogAnimatorControllerProvider(
        std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerLoader> animatorControllerLoader,
        std::shared_ptr<Generated::Factories::ByKey::IDogAttackAnimationClipsByStatesFactory> clipsByStatesFactory,
        std::shared_ptr<Core::Animations::Overrides::IAnimatorOverridesController> animatorOverridesController);

    // From the clip table of the current variant; its failures are the factory's and the table's.
    Generated::Enums::Animators::Clips::AttackAnimationClip GetClip(DogState state) override;

protected:
    Generated::Animators::Clips::DogAnimatorOverride DefaultAnimatorOverride() const override {
        return Generated::Animators::Clips::DogAnimatorOverride::Zombie;
    }
    std::string OverrideNameSuffix() const override { return "DogOverride"; }

private:
    std::shared_ptr<Generated::Factories::ByKey::IDogAttackAnimationClipsByStatesFactory> _clipsByStatesFactory;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Dogs::Animations
