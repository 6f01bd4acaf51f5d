#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "core/di/keyed/IKeyed.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/spawning/installations/scopes/ISpawnerScope.h"
#include "platform/di/List.h"
#include "platform/scenes/Template.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes {

// The scope of one spawner key: its item scopes hang under it, and it offers every path-item factory.
class SpawnerScope : public Core::DI::LifetimeScopes::Scope,
                     public virtual ISpawnerScope,
                     public virtual Core::DI::Keyed::IKeyed<Spawners::Keys::SpawnerKey> {
public:
    using Interfaces = Platform::DI::List<Core::DI::LifetimeScopes::IScope, ISpawnerScope,
                                          Core::DI::Keyed::IKeyed<Spawners::Keys::SpawnerKey>>;

    // Set by content: the template of this spawner's item scopes.
    std::shared_ptr<const Platform::Scenes::Template> _pathItemScope;
    // Written by the spawner's keyed template.
    Spawners::Keys::SpawnerKey _key = Spawners::Keys::SpawnerKey::None;

    using ISpawnerScope::GetPathItemFactory;

    // "PathItemsSpawnerParametersKey is not set" for None.
    Spawners::Keys::SpawnerKey Key() const override;

    // The key as given, unless it is None; `origin` names the scope's object in the failure.
    static Spawners::Keys::SpawnerKey ValidKey(Spawners::Keys::SpawnerKey key, const std::string& origin);

protected:
    // A spawner scope class that derives from this one calls it first, then lists its own installers.
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;

    std::shared_ptr<void> GetPathItemFactory(Platform::DI::TypeId factoryType, std::type_index parametersType) override;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Scopes
