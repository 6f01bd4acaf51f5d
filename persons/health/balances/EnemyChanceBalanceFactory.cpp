/*
 * Maps each playable episode kind to the type of its enemy mix. The tutorial shares the easy mix,
 * and the four boss kinds share the empty one.
 */
#include "persons/health/balances/EnemyChanceBalanceFactory.h"

#include "persons/health/balances/EasyEnemyChanceBalance.h"
#include "persons/health/balances/EmptyEnemyChanceBalance.h"
#include "persons/health/balances/HardEnemyChanceBalance.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

std::map<Application::Episodes::Configs::Base::EpisodeKind, Platform::DI::Impl>
EnemyChanceBalanceFactory::ImplementationsByKey() const {
    using Application::Episodes::Configs::Base::EpisodeKind;
    namespace Balances = Gameplay::Items::Persons::Balances;
    // Each entry names a type rather than an object. A type added here also needs its own
    // registration in EnemyChanceBalanceFactoryInstaller, which lists the same three balances.
    return {
        {EpisodeKind::Tutorial, Platform::DI::Impl::Of<Balances::EasyEnemyChanceBalance>()},
        {EpisodeKind::Easy, Platform::DI::Impl::Of<Balances::EasyEnemyChanceBalance>()},
        {EpisodeKind::Hard, Platform::DI::Impl::Of<Balances::HardEnemyChanceBalance>()},
        {EpisodeKind::Scorpion, Platform::DI::Impl::Of<Balances::EmptyEnemyChanceBalance>()},
        {EpisodeKind::ScorpionHydrant, Platform::DI::Impl::Of<Balances::EmptyEnemyChanceBalance>()},
        {EpisodeKind::ScorpionBo, Platform::DI::Impl::Of<Balances::EmptyEnemyChanceBalance>()},
        {EpisodeKind::Giant, Platform::DI::Impl::Of<Balances::EmptyEnemyChanceBalance>()},
    };
}

}  // namespace Kavu::Brask::Generated::Factories::ByKey
