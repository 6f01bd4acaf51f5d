/*
 * Fills the giant episode's path with its two characters, which follow the player that the base
 * class has already added.
 */
#include "app/episodes/configs/GiantEpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs {

using Builders::Backward;
using Builders::ItemGap;
using Builder = Builders::ItemSetupBuilderExtensions;

void GiantEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    // After the player's gap of 10, these gaps add up to 23 for the boss and 28 for the girl.
    Builder::GiantBoss(constructor, Backward(false), ItemGap(13));
    Builder::Girl(constructor, ItemGap(5));
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
