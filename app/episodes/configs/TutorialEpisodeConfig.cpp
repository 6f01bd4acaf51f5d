/*
 * Lays out the tutorial's fixed sequence of obstacles, in the order the player meets them, with
 * the timing kinds and the place of the key chosen by hand.
 */
#include "app/episodes/configs/TutorialEpisodeConfig.h"

#include "app/episodes/configs/builders/ItemSetupBuilderExtensions.h"

namespace Kavu::Brask::Application::Episodes::Configs {

using Builders::Backward;
using Builders::HidesKey;
using Builders::HoboKind;
using Builders::ItemGap;
using Gameplay::Timings::Pendulum::PendulumKind;
using Builder = Builders::ItemSetupBuilderExtensions;

void TutorialEpisodeConfig::Construct(Builders::IEpisodeConstructor& constructor) {
    Builder::Chasm(constructor, ItemGap(10), PendulumKind::Bad40Normal80Perfect2000);
    Builder::Hydrant(constructor, ItemGap(30));
    Builder::Prop(constructor, SpawnerKey::PropSign70, HidesKey(false), ItemGap(23));
    Builder::BrokenElectricFence(constructor, ItemGap(23));
    // The only prop here that hides a key, which matches keysCount = 1 in the row; moving or
    // adding a key means keeping the two in step.
    Builder::Prop(constructor, SpawnerKey::PropTrash, HidesKey(true), ItemGap(23));
    // No gap is passed for this one, so its spacing comes from the builder.
    Builder::Hobo(constructor, HoboKind::Mara, Backward(true), PendulumKind::Bad60Normal2000);
    Builder::Wall(constructor, ItemGap(23), PendulumKind::Bad60Perfect2000);
}

}  // namespace Kavu::Brask::Application::Episodes::Configs
