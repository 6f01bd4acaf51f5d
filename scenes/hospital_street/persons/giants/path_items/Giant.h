#pragma once

#include <memory>
#include <vector>

#include "animation/presenters/IAnimationPresenter.h"
#include "core/di/instances/IInstanceSetter.h"
#include "enemies/EnemyFacade.h"
#include "enemies/IEnemyPathItemImplFactory.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/enemies/EnemyParameters.h"
#include "persons/IPersonPresenter.h"
#include "persons/fightings/ICanFight.h"
#include "platform/async/Task.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "scenes/hospital_street/persons/giants/IGiant.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"

namespace Kavu::Brask::HospitalStreet::Persons::Giants::PathItems {

using Gameplay::Spawning::PathItems::Factories::Enemies::EnemyParameters;

// The parts of the giant's scope that each giant it makes shares, written once for the factory and the facade.
struct GiantParts {
    std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter;
    std::shared_ptr<Gameplay::Items::Persons::Fightings::ICanFightImpl> canFightImpl;
    std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
        fightingPendulumKindProviderImpl;
    std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl> personPresenter;
};

// The giant boss on the path: its enemy core answers for it, but the giant is also sought by the girl, it is fought
// with its own bars, it comes into play when asked, and its turn toward the player is awaited by the girl. It has
// no award.
class Giant final : public Gameplay::Items::Persons::Enemies::EnemyFacade,
                    public virtual IGiant,
                    public virtual Gameplay::Spawning::PathItems::IItem<EnemyParameters> {
public:
    using PersonFacade::ReUseAsync;

    Giant(const EnemyParameters& parameters, GiantParts parts,
          Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory& enemyPathItemImplFactory);

    // The player and the girl, while the giant lives.
    bool IsDetectableFor(const std::shared_ptr<Gameplay::Items::Persons::PathItems::IPerson>& person) const override;
    // Completes when the turn's animation has finished.
    Platform::Async::Task<> StartTurnAnimationAsync() override;
    Platform::Async::Task<> PlayAsync() override;
    Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override { return _parameters.PendulumKind(); }

    Platform::Async::Task<> GoToFightingAsync(float distance) override;
    Platform::Async::Task<> GoToFightingAsync(std::shared_ptr<const Gameplay::IHasDistanceAndDirection> rival) override;
    Platform::Async::Task<> GoToFightingAsync() override;
    Platform::Async::Task<> FinishFightingAsync() override;
    Gameplay::Timings::Pendulum::PendulumKind IssueNext(
        const std::vector<Gameplay::Timings::Pendulum::Timings::Timing>& timings) override;

    // The spawner's parameters are the person's; the bar follows them.
    Platform::Async::Task<> ReUseAsync(EnemyParameters parameters) override;

private:
    EnemyParameters _parameters;
    GiantParts _parts;
};

// Makes each giant of the scope and publishes it as the scope's current item, which the giant's services read.
class GiantBossFactory final
    : public virtual Gameplay::Spawning::PathItems::Factories::Common::IPathItemFactory<EnemyParameters>,
      public virtual Platform::Engine::Managed {
public:
    using ItemSetter = Core::DI::Instances::IInstanceSetter<Gameplay::Spawning::PathItems::IItem<>>;
    using Inject = Platform::DI::Args<
        std::shared_ptr<Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory>, std::shared_ptr<ItemSetter>,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter>,
        std::shared_ptr<Gameplay::Items::Persons::Fightings::ICanFightImpl>,
        std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>,
        std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl>>;
    using Interfaces =
        Platform::DI::List<Gameplay::Spawning::PathItems::Factories::Common::IPathItemFactory<EnemyParameters>>;

    GiantBossFactory(
        std::shared_ptr<Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory> enemyPathItemImplFactory,
        std::shared_ptr<ItemSetter> instanceSetter,
        std::shared_ptr<Core::Animations::Presenters::IAnimationPresenter> animationPresenter,
        std::shared_ptr<Gameplay::Items::Persons::Fightings::ICanFightImpl> canFightImpl,
        std::shared_ptr<Gameplay::Timings::Pendulum::Providers::IFightingPendulumKindProviderImpl>
            fightingPendulumKindProviderImpl,
        std::shared_ptr<Gameplay::Items::Persons::IPersonPresenterImpl> personPresenter);

    std::shared_ptr<Gameplay::Spawning::PathItems::IItem<EnemyParameters>> Create(EnemyParameters parameters) override;

private:
    std::shared_ptr<Gameplay::Items::Persons::Enemies::IEnemyPathItemImplFactory> _enemyPathItemImplFactory;
    std::shared_ptr<ItemSetter> _instanceSetter;
    GiantParts _parts;
};

}  // namespace Kavu::Brask::HospitalStreet::Persons::Giants::PathItems
