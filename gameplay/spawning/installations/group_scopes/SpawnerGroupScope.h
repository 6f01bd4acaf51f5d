#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/di/keyed/IKeyed.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/spawning/installations/group_scopes/ISpawnerGroupScope.h"
#include "gameplay/spawning/installations/group_scopes/installers/KeyedTemplate.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes {

class SpawnerGroupScope : public Core::DI::LifetimeScopes::Scope,
                          public virtual ISpawnerGroupScope,
                          public virtual Core::DI::Keyed::IKeyed<Spawners::Keys::SpawnerGroupKey> {
public:
    using Interfaces = Platform::DI::List<Core::DI::LifetimeScopes::IScope, ISpawnerGroupScope,
                                          Core::DI::Keyed::IKeyed<Spawners::Keys::SpawnerGroupKey>>;
    using SpawnerScopeTemplate = Installers::KeyedTemplate<Spawners::Keys::SpawnerKey, Scopes::SpawnerScope>;

    // Set by content: the spawner scope templates of this group.
    std::vector<SpawnerScopeTemplate> _spawnerScopes;
    // Written by the group's keyed template.
    Spawners::Keys::SpawnerGroupKey _key = Spawners::Keys::SpawnerGroupKey::Unknown;

    Spawners::Keys::SpawnerGroupKey Key() const override { return _key; }
    std::shared_ptr<Providers::Scopes::ISpawnerScopeProvider> GetSpawnerScopeProvider() override;

    // A group key is taken as it is; an unset one files the template under Unknown.
    static Spawners::Keys::SpawnerGroupKey ValidKey(Spawners::Keys::SpawnerGroupKey key, const std::string& origin) {
        static_cast<void>(origin);
        return key;
    }

protected:
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes
