/*
 * Declares stateless verbs together with the gaps they use. A config calls them on one constructor
 * in the order of its path and can pass the returned reference straight into the next verb, so the
 * constructor has to outlive the whole chain. A verb that accepts a gap also has a default for it,
 * which leaves explicit gaps for the exceptions.
 */
#pragma once

#include "app/episodes/configs/builders/BuilderArguments.h"
#include "app/episodes/configs/builders/HoboKind.h"
#include "app/episodes/configs/builders/IEpisodeConstructor.h"

namespace Kavu::Brask::Application::Episodes::Configs::Builders {

// The language the configs write their paths in: each verb adds to the constructor and returns it.
class ItemSetupBuilderExtensions {
public:
    using PendulumKind = Gameplay::Timings::Pendulum::PendulumKind;
    using SpawnerKey = Gameplay::Spawning::Spawners::Keys::SpawnerKey;
    using ScorpionBossPosition = Gameplay::Spawning::PathItems::Setup::Persons::Enemies::ScorpionBossPosition;

    static constexpr float CheckPointGap = 30.0F;
    // Default for chasms, walls, downhills, fences, dead ends and props. TrapConstructor has its
    // own constant of 23, so changing this one leaves the queued traps as they are.
    static constexpr float TrapGap = 23.0F;
    static constexpr float KeyElementGap = 30.0F;
    // Used inside Hobo rather than as a default argument, so a config cannot override it.
    // TrapConstructor again holds a separate 40 for its invincible hobo.
    static constexpr float HoboGap = 40.0F;
    static constexpr float ScorpionBossGap = 30.0F;
    // Also fixed: Dog takes no gap, so each dog added through that verb gets 55.
    static constexpr float DogGap = 55.0F;
    static constexpr float GiantBossGap = 13.0F;
    static constexpr float PlayerGap = 40.0F;
    static constexpr float GirlGap = 40.0F;

    static IEpisodeConstructor& Trap(IEpisodeConstructor& constructor);
    static IEpisodeConstructor& Enemy(IEpisodeConstructor& constructor);
    // The direction has no default, so each call must state it, while the gap may be left out.
    static IEpisodeConstructor& Player(IEpisodeConstructor& constructor, Backward backwardOrientation,
                                       ItemGap gap = ItemGap(PlayerGap));
    static IEpisodeConstructor& CheckPointStart(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(CheckPointGap));
    static IEpisodeConstructor& CheckPointFinish(IEpisodeConstructor& constructor,
                                                 ItemGap gap = ItemGap(CheckPointGap));
    static IEpisodeConstructor& StartPoint(IEpisodeConstructor& constructor);
    // The default pendulum differs from that of Wall and Downhill; TrapConstructor makes the same
    // distinction for its queued traps.
    static IEpisodeConstructor& Chasm(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(TrapGap),
                                      PendulumKind pendulumKind = PendulumKind::Bad40Normal80Perfect2000);
    static IEpisodeConstructor& Wall(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(TrapGap),
                                     PendulumKind pendulumKind = PendulumKind::Bad60Perfect2000);
    static IEpisodeConstructor& Downhill(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(TrapGap),
                                         PendulumKind pendulumKind = PendulumKind::Bad60Perfect2000);
    static IEpisodeConstructor& ElectricFence(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(TrapGap));
    static IEpisodeConstructor& BrokenElectricFence(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(TrapGap));
    static IEpisodeConstructor& DeadEnd(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(TrapGap));
    static IEpisodeConstructor& Hydrant(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(KeyElementGap));
    static IEpisodeConstructor& RoadSign(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(KeyElementGap));
    // The type of the second argument selects the overload: a SpawnerKey leads here, a HidesKey to
    // the one below, which uses SpawnerKey::Prop. Whether the prop hides a key must be stated in
    // both.
    static IEpisodeConstructor& Prop(IEpisodeConstructor& constructor, SpawnerKey key, HidesKey hasKey,
                                     ItemGap gap = ItemGap(TrapGap));
    static IEpisodeConstructor& Prop(IEpisodeConstructor& constructor, HidesKey hasKey, ItemGap gap = ItemGap(TrapGap));
    // Giving pendulumKind a default here would make three-argument calls ambiguous with the next
    // overload, which exists to supply that default.
    static IEpisodeConstructor& Hobo(IEpisodeConstructor& constructor, HoboKind hoboKind, Backward backwardOrientation,
                                     PendulumKind pendulumKind);
    static IEpisodeConstructor& Hobo(IEpisodeConstructor& constructor, HoboKind hoboKind, Backward backwardOrientation);
    static IEpisodeConstructor& HoboBoss(IEpisodeConstructor& constructor, HoboKind hoboKind,
                                         Backward backwardOrientation);
    static IEpisodeConstructor& HoboInvincible(IEpisodeConstructor& constructor, HoboKind hoboKind,
                                               Backward backwardOrientation);
    static IEpisodeConstructor& Dog(IEpisodeConstructor& constructor, Backward backwardOrientation);
    static IEpisodeConstructor& GiantBoss(IEpisodeConstructor& constructor, Backward backwardDirection,
                                          ItemGap gap = ItemGap(GiantBossGap));
    static IEpisodeConstructor& Girl(IEpisodeConstructor& constructor, ItemGap gap = ItemGap(GirlGap));
    // From the top of the building the boss also gets its tower.
    static IEpisodeConstructor& ScorpionBoss(IEpisodeConstructor& constructor, ScorpionBossPosition position,
                                             ItemGap gap = ItemGap(ScorpionBossGap));

    // Throws for a kind outside the four hobos.
    static Gameplay::Spawning::PathItems::Setup::Persons::Enemies::EnemyKind ToEnemyKind(HoboKind hoboKind);
};

}  // namespace Kavu::Brask::Application::Episodes::Configs::Builders
