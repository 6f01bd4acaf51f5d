#pragma once

#include <map>

#include "animation_tables/factories/by_key/IItemHandlerFactory.h"
#include "animation_tables/factories/by_key/IReachedItemGapFactory.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/factories/by_key/ByKeyFactory.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "platform/di/Impl.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Generated::Factories::ByKey {

// The boss's reactions and reach intervals share their eleven keys: the player, a hydrant, and nine kinds it has no
// reaction to. A road sign, a start point or a dog has no entry.

class ScorpionBossItemHandlerFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Items::Handling::IItemHandler>,
      public virtual IItemHandlerFactory {
public:
    using Interfaces = Platform::DI::List<IItemHandlerFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

class ScorpionBossReachedItemGapFactory
    : public Core::Factories::ByKey::ByKeyFactory<Gameplay::Items::ItemKind, Gameplay::Gaps::IReachedItemGap>,
      public virtual IReachedItemGapFactory {
public:
    using Interfaces = Platform::DI::List<IReachedItemGapFactory>;
    using ByKeyFactory::ByKeyFactory;

    std::map<Gameplay::Items::ItemKind, Platform::DI::Impl> ImplementationsByKey() const override;
};

// Each factory under its interfaces and each class it names once, by its own type.
class ScorpionBossItemHandlerFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
};

class ScorpionBossReachedItemGapFactoryInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override;
    void RegisterSingletonsAsSelf(Core::DI::Registrars::IKavuSingletonAsSelfRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Generated::Factories::ByKey
