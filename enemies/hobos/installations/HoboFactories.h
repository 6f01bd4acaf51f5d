/*
 * Pairs three by-key factories with the installers that register them. A factory inherits its
 * constructors and lookup from ByKeyFactory and adds just its table, while
 * HoboByKeyFactoryInstaller registers the factory and the types its table names. The table and the
 * installer's type list are written separately and have to agree: a type added to one belongs in
 * the other as well.
 */
#pragma once

#include <map>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/registrars/IKavuSingletonAsSelfRegistrar.h"
#include "core/di/registrars/IKavuSingletonRegistrar.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "enemies/hobos/shared/reached/HoboReachedItems.h"
#include "enemies/hobos/timings/HoboFightingTimingActions.h"
#include "enemies/hobos/timings/HoboRunnerTimingActions.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/scene/GameplayMode.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"
#include "reactions/reached/kinds/enemies/scenarios/ITimingActionsFactory.h"

// The hobo's by-key tables: its reaction and reach by the kind of item it reaches, its actions by gameplay mode.

namespace Kavu::Brask::Generated::Factories::ByKey {

// Chooses the reaction: HoboPlayerHandler for the player, HoboEnemyOtherHandler for the other
// listed kinds.
class HoboEnemyItemHandlerFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Items::Handling::IItemHandler>,
      public virtual IItemHandlerFactory {
public:
    using Interfaces = Platform::DI::List<IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    // Returns the table by value, so a caller may keep or change its copy without touching the
    // factory.
    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

// Has the same keys as the handler factory, because both tables are built by ByKind; a kind with a
// reaction therefore also has a gap.
class HoboEnemyReachedItemGapFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Gaps::IReachedItemGap>,
      public virtual IReachedItemGapFactory {
public:
    using Interfaces = Platform::DI::List<IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

// Keyed by mode instead of item kind, with entries for Fighting and Runner only; a further mode
// would need its own entry and its type in the installer alias below.
class HoboEnemyTimingActionsFactory
    : public Core::Factories::ByKey::ByKeyFactory<
          Gameplay::GameplayMode, Gameplay::Items::Persons::Players::Reached::Kinds::Enemies::Scenarios::ITimingActions>,
      public virtual ITimingActionsFactory {
public:
    using Interfaces = Platform::DI::List<ITimingActionsFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::GameplayMode, Platform::DI::Impl> ImplementationsByKey() const override;
};

// A hobo factory's installer: the factory under its interfaces, then each implementation of its table once.
template <class TFactory, class... TImplementations>
class HoboByKeyFactoryInstaller final : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Goes by the factory's Interfaces list, so users ask for the interface and do not depend on
    // the hobo's class.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.template RegisterSingleton<TFactory>();
    }
    // Registered as themselves because the table names concrete classes, and several of them share
    // one interface. The fold calls the registrar once per type, from left to right, and does
    // nothing for an empty pack.
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override {
        (registrar.template RegisterSingletonAsSelf<TImplementations>(), ...);
    }
};

using HoboEnemyItemHandlerFactoryInstaller =
    HoboByKeyFactoryInstaller<HoboEnemyItemHandlerFactory,
                              Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Players::HoboPlayerHandler,
                              Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Other::HoboEnemyOtherHandler>;
using HoboEnemyReachedItemGapFactoryInstaller = HoboByKeyFactoryInstaller<
    HoboEnemyReachedItemGapFactory, Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Players::HoboPlayerGap,
    Gameplay::Items::Persons::Enemies::Hobos::Shared::Reached::Other::HoboEnemyReachedOtherGap>;
using HoboEnemyTimingActionsFactoryInstaller =
    HoboByKeyFactoryInstaller<HoboEnemyTimingActionsFactory,
                              Gameplay::Items::Persons::Enemies::Hobos::Timings::HoboFightingTimingActions,
                              Gameplay::Items::Persons::Enemies::Hobos::Timings::HoboRunnerTimingActions>;

}  // namespace Kavu::Brask::Generated::Factories::ByKey
