#pragma once

#include <memory>
#include <vector>

#include "app/episodes/built/IBuiltEpisode.h"
#include "app/episodes/configs/base/EpisodeKind.h"
#include "persons/health/balances/EasyEnemyChanceBalance.h"
#include "persons/health/balances/HardEnemyChanceBalance.h"
#include "tests/app/episodes/EpisodeDoubles.h"

namespace Kavu::Testing::Episodes {

// `count` builds of the easy episode and `count` of the hard one, in turn, over the real enemy balances, drawn from
// the engine's seeded generator: what the randomised episodes can lay out.
inline std::vector<std::shared_ptr<Brask::Application::Episodes::Built::IBuiltEpisode>> EasyAndHardBuilds(int count) {
    namespace Balances = Brask::Gameplay::Items::Persons::Balances;
    using Brask::Application::Episodes::Configs::Base::EpisodeKind;
    ConfigFactory configs;
    const std::shared_ptr<Balances::IEnemyChanceBalance> easy = std::make_shared<Balances::EasyEnemyChanceBalance>();
    const std::shared_ptr<Balances::IEnemyChanceBalance> hard = std::make_shared<Balances::HardEnemyChanceBalance>();
    std::vector<std::shared_ptr<Brask::Application::Episodes::Built::IBuiltEpisode>> builds;
    for (int build = 0; build < 2 * count; ++build) {
        const bool isHard = build % 2 == 1;
        builds.push_back(configs.Create(isHard ? EpisodeKind::Hard : EpisodeKind::Easy)
                             ->Build(isHard ? hard : easy, std::make_shared<CountingKeysIssuer>(2)));
    }
    return builds;
}

}  // namespace Kavu::Testing::Episodes
