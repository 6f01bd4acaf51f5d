#pragma once

#include <memory>
#include <vector>

#include "animation/overrides/IAnimatorControllerProvider.h"
#include "animation_tables/animators/clips/ScorpionBossAnimatorOverride.h"
#include "enemies/EnemyFacade.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/bosses/scorpion/IScorpion.h"
#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "enemies/bosses/scorpion/chasers/IScorpionBossChaser.h"
#include "enemies/bosses/scorpion/path_items/ITopOfBuildingPositioner.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/scorpion_bosses/ScorpionBossParameters.h"
#include "persons/IPersonPresenter.h"
#include "persons/fightings/ICanFight.h"
#include "persons/player/IPlayer.h"
#include "platform/di/Func.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems {

// The parts of the boss's scope that each boss it makes shares, written once for the factory and the facade.
struct ScorpionParts {
    Platform::DI::Func<Players::IPlayer> playerFunc;
    std::shared_ptr<Core::Animations::Overrides::IAnimatorControllerProvider<
        Generated::Animators::Clips::ScorpionBossAnimatorOverride>>
        animatorControllerProvider;
    std::shared_ptr<Presenters::IScorpionBossPresenter> scorpionBossPresenter;
    std::shared_ptr<Chasers::IScorpionBossChaserImpl> chaser;
    std::shared_ptr<Fightings::ICanFightImpl> canFightImpl;
    std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
        fightingPendulumKindProviderImpl;
    std::shared_ptr<IPersonPresenterImpl> personPresenter;
};

// The scorpion boss. It stands where its parameters put it as soon as it exists; its destruction and its scripted
// moves are its chaser's, so once issued it is never destroyed; every start of its item loop first brings it into
// play; and a fight against it takes the animator variant of its charge and the player's weapon.
class Scorpion final : public EnemyFacade,
                       public virtual IScorpion,
                       public virtual Spawning::PathItems::IItem<
                           Spawning::PathItems::Factories::ScorpionBosses::ScorpionBossParameters> {
public:
    using Parameters = Spawning::PathItems::Factories::ScorpionBosses::ScorpionBossParameters;

    Scorpion(const Parameters& parameters, ScorpionParts parts, IEnemyPathItemImplFactory& enemyPathItemImplFactory,
             ITopOfBuildingPositioner& topOfBuildingPositioner);

    void Destroy() override;
    void DenyDestroy() override;
    Platform::Async::Task<> ChaseBehindAsync() override;
    Platform::Async::Task<> FightAsync() override;
    Platform::Async::Task<> InteractWithHydrantAsync() override;

    bool IsElectric() const override;
    bool IsOnTopOfBuilding() const override;
    Platform::Async::Task<> RageAsync() override;
    Platform::Async::Task<> ShowEffectAsync() override;
    void ShowElectricSurface(bool enabled) override;
    Platform::Async::Task<> TurnOffElectricAsync() override;

    Platform::Async::Task<> GoToFightingAsync(float distance) override;
    // Electric while still charged, else Bo for an armed player and NoBo for an unarmed one.
    Platform::Async::Task<> GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) override;
    Platform::Async::Task<> GoToFightingAsync() override;
    Platform::Async::Task<> FinishFightingAsync() override;
    Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>& timings) override;

    Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> AwaitNextItemPassedAsync() override;
    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Factories::Persons::PersonParameters parameters) override;
    Platform::Async::Task<> ReUseAsync(Parameters parameters) override;

private:
    Platform::Async::Task<std::shared_ptr<Application::Scores::IAward>> PlayThenPassAsync();

    ScorpionParts _parts;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Bosses::Scorpion::PathItems
