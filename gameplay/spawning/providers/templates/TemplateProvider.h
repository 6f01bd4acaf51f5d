#pragma once

#include <map>
#include <memory>
#include <utility>

#include "core/di/installers/IKavuInstaller.h"
#include "gameplay/spawning/providers/templates/ITemplateProvider.h"
#include "platform/di/ContainerError.h"
#include "platform/di/ContainerScope.h"
#include "platform/di/List.h"
#include "platform/di/ParentOverride.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Spawning::Providers::Templates {

// Instantiates a key's template on its first request, with the owning scope as the parent of the scope it holds,
// and hands out that same instance afterwards. A failed instantiation caches nothing, so the next request tries
// again.
template <class TKey, class TTemplate>
class TemplateProvider : public virtual ITemplateProvider<TKey, TTemplate>, public virtual Platform::Engine::Managed {
public:
    using TemplateFactory = Core::DI::Installers::TemplateFactoryFunc<TKey, TTemplate>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::ContainerScope>, TemplateFactory>;
    using Interfaces = Platform::DI::List<ITemplateProvider<TKey, TTemplate>>;

    TemplateProvider(std::shared_ptr<Platform::DI::ContainerScope> lifetimeScope, TemplateFactory templateFactory)
        : _lifetimeScope(lifetimeScope), _templateFactory(std::move(templateFactory)) {}

    TemplateProvider(const TemplateProvider&) = delete;
    TemplateProvider& operator=(const TemplateProvider&) = delete;

    std::shared_ptr<TTemplate> GetOrAdd(TKey key) override {
        const auto found = _spawnerScopesGroupInstancesByKey.find(key);
        if (found != _spawnerScopesGroupInstancesByKey.end()) {
            return found->second;
        }
        const auto lifetimeScope = _lifetimeScope.lock();
        if (!lifetimeScope) {
            throw Platform::DI::ContainerError("container disposed");
        }
        const Platform::DI::ParentOverride parentOverride(lifetimeScope);
        auto instance = _templateFactory(key);
        _spawnerScopesGroupInstancesByKey.emplace(key, instance);
        return instance;
    }

private:
    // Weak: the provider is one of the scope's own singletons, and the engine owns the scope.
    std::weak_ptr<Platform::DI::ContainerScope> _lifetimeScope;
    TemplateFactory _templateFactory;
    std::map<TKey, std::shared_ptr<TTemplate>> _spawnerScopesGroupInstancesByKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Providers::Templates
