#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/di/installers/ICustomInstaller.h"
#include "core/di/installers/IKavuInstaller.h"
#include "core/di/keyed/KeyedMap.h"
#include "core/utils/logs/KavuException.h"
#include "gameplay/spawning/installations/group_scopes/installers/KeyedTemplate.h"
#include "platform/scenes/Template.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes::Installers {

// Turns a list of scope templates into a key-to-template table, then offers the owning scope a factory from a
// key to a new instance of that key's template, made under the scope's object.
template <class TKey, class T>
class TemplateFactoryCustomInstaller : public virtual Core::DI::Installers::ICustomInstaller {
public:
    using Templates = std::vector<KeyedTemplate<TKey, T>>;

    // Reads every template's key; a key that fails its check or comes twice fails here, while the scope composes.
    explicit TemplateFactoryCustomInstaller(const Templates& templates)
        : _spawnerLifetimeScopesByKey(std::make_shared<ByKey>()) {
        for (const auto& templ : templates) {
            Core::DI::Keyed::KeyedMap<TKey, const Platform::Scenes::Template>::Add(*_spawnerLifetimeScopesByKey,
                                                                                   templ.Key(), templ.Template());
        }
    }

    void Register(Core::DI::Installers::IKavuInstaller& installer) override {
        // The factory outlives this step: it shares the table, not the step.
        installer.RegisterTemplateFactory<TKey, T>([byKey = std::shared_ptr<const ByKey>(_spawnerLifetimeScopesByKey)](
                                                       TKey key) { return GetSpawnerLifetimeScope(*byKey, key); });
    }

    std::shared_ptr<const Platform::Scenes::Template> GetSpawnerLifetimeScope(TKey key) const {
        return GetSpawnerLifetimeScope(*_spawnerLifetimeScopesByKey, key);
    }

private:
    using ByKey = typename Core::DI::Keyed::KeyedMap<TKey, const Platform::Scenes::Template>::Map;

    static std::shared_ptr<const Platform::Scenes::Template> GetSpawnerLifetimeScope(const ByKey& byKey, TKey key) {
        const auto found = byKey.find(key);
        if (found == byKey.end()) {
            throw Core::Utils::Logs::KavuException("Template not found for key").SetData("Key", key);
        }
        return found->second;
    }

    std::shared_ptr<ByKey> _spawnerLifetimeScopesByKey;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::GroupScopes::Installers
