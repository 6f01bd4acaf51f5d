#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "animation/IKavuAnimator.h"
#include "app/scores/IAward.h"
#include "app/scores/IScoreProvider.h"
#include "enemies/EnemyFacade.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "enemies/IHobo.h"
#include "enemies/deactivation/activators/positioning/IPositioner.h"
#include "enemies/hobos/chasers/IHoboChaser.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "persons/IAnimationSoundController.h"
#include "persons/fightings/ICanFight.h"
#include "platform/di/Func.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems {

// What every hobo of a scope shares, written once for the factory and the facade.
struct HoboParts {
    std::shared_ptr<Deactivation::Activators::Positioning::IPositioner> positioner;
    std::shared_ptr<Chasers::IHoboChaserImpl> hoboChaser;
    std::shared_ptr<Fightings::ICanFightImpl> canFightImpl;
    std::shared_ptr<Core::Animations::IKavuAnimator<>> animator;
    std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl> fightingPendulumKindProviderImpl;
    std::shared_ptr<Application::Scores::IAwardImpl> awardImpl;
    Platform::DI::Func<Application::Scores::IScoreProvider> scoreProviderFunc;
    std::shared_ptr<IAnimationSoundController> animationSoundController;
};

// A hobo on the path: the enemy core, its fight steps and bars, its chaser part (through which it is destroyed, so
// an issued chaser survives), its award, paid only by the finishing kill, and its slow motion.
class Hobo final : public EnemyFacade,
                   public virtual IHobo,
                   public virtual Spawning::PathItems::IItem<Spawning::PathItems::Factories::Enemies::EnemyParameters> {
public:
    using PersonFacade::ReUseAsync;

    Hobo(const Spawning::PathItems::Factories::Enemies::EnemyParameters& parameters,
         IEnemyPathItemImplFactory& enemyPathItemImplFactory, HoboParts parts);

    Platform::Async::Task<> ReUseAsync(Spawning::PathItems::Factories::Enemies::EnemyParameters parameters) override {
        return PersonFacade::ReUseAsync(std::move(parameters));
    }
    void Destroy() override;
    void DenyDestroy() override;
    void ShowScoreAward() override;

    Platform::Async::Task<> GoToFightingAsync(float distance) override;
    Platform::Async::Task<> GoToFightingAsync(std::shared_ptr<const IHasDistanceAndDirection> rival) override;
    Platform::Async::Task<> GoToFightingAsync() override;
    Platform::Async::Task<> FinishFightingAsync() override;
    Gameplay::Timings::Pendulum::PendulumKind IssueNext(const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>& timings) override;

    Platform::Async::Task<> KillPlayerNearChasmAsync() override;
    Platform::Async::Task<> KillPlayerNearDownhillAsync() override;
    Platform::Async::Task<> KillNearPropAsync() override;
    Platform::Async::Task<> KillNearWallAsync() override;
    Platform::Async::Task<> KillNearHoboAsync() override;

    Platform::Async::Task<> PositionAsync(float enemyDistance, std::int32_t groundLevel,
                                          Gameplay::Rotation rotation) override;
    Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _pendulumKind; }
    // The running sound stops and is not started again when the slow motion ends.
    void SlowMotion(std::int32_t percentage) override;
    void FinishSlowMotion() override;

private:
    HoboParts _parts;
    Gameplay::Timings::Pendulum::PendulumKind _pendulumKind;
};

}  // namespace Kavu::Brask::Gameplay::Items::Persons::Enemies::Hobos::PathItems
