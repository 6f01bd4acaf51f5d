#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "enemies/bosses/scorpion/IScorpionBossPresenter.h"
#include "persons/player/IPlayer.h"
#include "platform/di/Func.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/providers/IFightingPendulumKindProvider.h"
#include "timing/pendulum/providers/bosses/FightingPendulumKindSets.h"

namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses {

// While the scorpion is electric its bars come from one queue; once it is not, an armed player gets a random
// kind of the staff set and an unarmed one the next kind of a second queue. The queues are built on first use and
// never refilled; one that has run dry keeps answering its last kind.
class ScorpionFightingPendulumKindProvider : public virtual IFightingPendulumKindProviderImpl,
                                             public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<
        Platform::DI::Func<Items::Persons::Players::IPlayer>, std::shared_ptr<IScorpionBoFightingPendulumKindSets>,
        std::shared_ptr<Items::Persons::Enemies::Bosses::Scorpion::Presenters::IScorpionBossPresenter>>;
    using Interfaces = Platform::DI::List<IFightingPendulumKindProviderImpl>;

    ScorpionFightingPendulumKindProvider(
        Platform::DI::Func<Items::Persons::Players::IPlayer> playerFactory,
        std::shared_ptr<IScorpionBoFightingPendulumKindSets> scorpionBoFightingPendulumKindSets,
        std::shared_ptr<Items::Persons::Enemies::Bosses::Scorpion::Presenters::IScorpionBossPresenter>
            scorpionBossPresenter);

    PendulumKind IssueNext(const std::vector<Timings::Timing>& timings) override;

private:
    // A queue with the last kind it gave, answered again once it is empty.
    struct KindQueue {
        std::optional<std::deque<PendulumKind>> kinds;
        PendulumKind last = PendulumKind::None;
    };

    using KindsGetter = std::vector<PendulumKind> (IScorpionBoFightingPendulumKindSets::*)() const;

    PendulumKind Next(KindQueue& queue, KindsGetter getter) const;

    KindQueue _electricPendulumKinds;
    KindQueue _noBoPendulumKinds;
    Platform::DI::Func<Items::Persons::Players::IPlayer> _playerFactory;
    std::shared_ptr<IScorpionBoFightingPendulumKindSets> _scorpionBoFightingPendulumKindSets;
    std::shared_ptr<Items::Persons::Enemies::Bosses::Scorpion::Presenters::IScorpionBossPresenter>
        _scorpionBossPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Timings::Pendulum::Providers::Bosses
