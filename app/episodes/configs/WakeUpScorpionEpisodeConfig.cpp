/*
 * Lays out the path shared by the two wake-up variants, which goes from the hydrant straight to
 * the dead end.
 */
#include "app/episodes/configs/WakeUpScorpionEpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs {

using Builders::ItemGap;
using Builder = Builders::ItemSetupBuilderExtensions;

void WakeUpScorpionEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    // Counted from the player, the gaps add up to 30, 60 and 83.
    Builder::ScorpionBoss(constructor, Builder::ScorpionBossPosition::TopOfBuilding, ItemGap(30));
    Builder::Hydrant(constructor, ItemGap(30));
    Builder::DeadEnd(constructor, ItemGap(23));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
