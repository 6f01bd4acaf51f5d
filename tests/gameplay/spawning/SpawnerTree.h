/*
 * Builds a small but working tree of scopes for spawner tests: gameplay scope, then group, then
 * spawner, then item. The helper functions return templates, which hold a name and a function that
 * adds components to a root object, so nothing is created until a template is built. BuildTree
 * puts the gameplay scope in a scene with its group templates, and the installer turns these into
 * a table by key. Spawner then walks down that table by group key and spawner key, while the core
 * item classes supply the items at the bottom.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/di/installers/KavuCustomInstaller.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/spawning/installations/controllers/SpawnerController.h"
#include "gameplay/spawning/installations/group_scopes/SpawnerGroupScope.h"
#include "gameplay/spawning/installations/group_scopes/installers/KeyedTemplate.h"
#include "gameplay/spawning/installations/group_scopes/installers/TemplateFactoryCustomInstaller.h"
#include "gameplay/spawning/installations/scopes/SpawnerScope.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/providers/scopes/SpawnerScopeProvider.h"
#include "gameplay/spawning/providers/scopes/groups/SpawnerGroupScopeProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"
#include "tests/support/EngineFixture.h"

// Small test templates of the spawner scope tree: a gameplay scope at the scene's root, group and spawner scope
// templates declared with their keys, and item scopes of test items built on the item core.
namespace Kavu::Testing::SpawnerTree {

namespace Gameplay = Brask::Gameplay;
namespace PathItems = Brask::Gameplay::Spawning::PathItems;
namespace Installations = Brask::Gameplay::Spawning::Installations;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerGroupKey;
using Brask::Gameplay::Spawning::Spawners::Keys::SpawnerKey;
using Installations::GroupScopes::SpawnerGroupScope;
using Installations::Scopes::SpawnerScope;
using TemplatePtr = std::shared_ptr<const Platform::Scenes::Template>;

// An item as traps are written: it makes its core once, forwards to it, and a re-use moves it.
template <class TParameters>
class CoreItem : public virtual PathItems::IItem<TParameters>, public virtual Platform::Engine::Managed {
public:
    CoreItem(const TParameters& parameters, PathItems::IPathItemImplFactory& factory)
        : _core(factory.Create(Gameplay::Items::ItemKind::Wall, parameters)) {}

    Gameplay::Items::ItemKind ItemKind() const override { return _core->ItemKind(); }
    Platform::Async::Task<> AwaitPositionedAsync() override { return _core->AwaitPositionedAsync(); }
    bool IsItBehindMe(const Gameplay::IHasDistance& target) const override { return _core->IsItBehindMe(target); }
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override {
        return _core->SetPositionAsync(distance, groundLevel);
    }
    void SetPosition(float distance, std::int32_t groundLevel) override { _core->SetPosition(distance, groundLevel); }
    void SetPosition(float distance) override { _core->SetPosition(distance); }
    float Distance() const override { return _core->Distance(); }
    std::int32_t GroundLevel() const override { return _core->GroundLevel(); }
    void Destroy() override { _core->Destroy(); }
    Platform::Engine::EventView<> Destroyed() override { return _core->Destroyed(); }
    Platform::Async::Task<> ReUseAsync(TParameters parameters) override {
        // Distance and ground level are the only parts of the new parameters that count on a
        // re-use; the core made in the constructor stays. The returned task is the core's own
        // positioning task.
        return _core->SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
    }

private:
    std::shared_ptr<PathItems::IItem<>> _core;
};

template <class TParameters>
class CoreItemFactory : public virtual PathItems::Factories::Common::IPathItemFactory<TParameters>,
                        public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<PathItems::IPathItemImplFactory>>;
    using Interfaces = Platform::DI::List<PathItems::Factories::Common::IPathItemFactory<TParameters>>;

    explicit CoreItemFactory(std::shared_ptr<PathItems::IPathItemImplFactory> factory) : _factory(std::move(factory)) {}

    std::shared_ptr<PathItems::IItem<TParameters>> Create(TParameters parameters) override {
        // Each call makes a new item, and the item makes its own core through the shared factory.
        // The factory is passed by reference and used only inside the item's constructor, so the
        // item does not hold on to it.
        return std::make_shared<CoreItem<TParameters>>(parameters, *_factory);
    }

private:
    std::shared_ptr<PathItems::IPathItemImplFactory> _factory;
};

template <class TParameters>
class CoreItemInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<CoreItemFactory<TParameters>>();
    }
};

// The item scope of a test item: the positionable recipe, then the item's factory.
template <class TParameters>
class CoreItemScope : public Gameplay::PathPositionableScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        // The override replaces the base version, so without this call the scope would lose the
        // positionable recipe and register the item's factory alone.
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<CoreItemInstaller<TParameters>>();
    }
};

// An item scope template as content writes one: the positionable component, then the scope.
template <class TScope>
TemplatePtr ItemScopeTemplate(std::string name, std::function<void(Platform::Engine::SceneObject&)> more = nullptr) {
    return std::make_shared<const Platform::Scenes::Template>(
        Platform::Scenes::Template{std::move(name), [more = std::move(more)](Platform::Engine::SceneObject& root) {
                                       root.AddComponent<Gameplay::PositionableController>();
                                       root.AddComponent<TScope>();
                                       // The default is an empty function, and calling an empty
                                       // std::function throws. When given, it runs last and so
                                       // finds both components already on the root.
                                       if (more) {
                                           more(root);
                                       }
                                   }});
}

inline SpawnerGroupScope::SpawnerScopeTemplate SpawnerTemplate(SpawnerKey key, std::string name,
                                                               TemplatePtr pathItemScope,
                                                               std::vector<TemplatePtr> controllerScopes = {}) {
    // The template is built after this function has returned, so the lambda captures copies.
    // Copying the pointers does not copy the templates: all roots built from this one share the
    // same item scope template.
    return {key, std::move(name), [pathItemScope, controllerScopes](Platform::Engine::SceneObject& root) {
                // The two arguments go to different components: the single template to the scope,
                // the list to the controller. With no list given, the controller gets an empty
                // one.
                root.AddComponent<SpawnerScope>()->_pathItemScope = pathItemScope;
                root.AddComponent<Installations::Controllers::SpawnerController>()->_pathItemScopes = controllerScopes;
            }};
}

using GroupTemplate = Installations::GroupScopes::Installers::KeyedTemplate<SpawnerGroupKey, SpawnerGroupScope>;

inline GroupTemplate MakeGroupTemplate(SpawnerGroupKey key, std::string name,
                                       std::vector<SpawnerGroupScope::SpawnerScopeTemplate> spawners) {
    return {key, std::move(name), [spawners](Platform::Engine::SceneObject& root) {
                // The list is copied into each group built, so changing it on one group object
                // leaves the template and other groups as they were.
                root.AddComponent<SpawnerGroupScope>()->_spawnerScopes = spawners;
            }};
}

// Something only the gameplay scope registers.
struct SceneService : public virtual Platform::Engine::Managed {
    using Interfaces = Platform::DI::List<SceneService>;
};

using GroupTable =
    Installations::GroupScopes::Installers::TemplateFactoryCustomInstaller<SpawnerGroupKey, SpawnerGroupScope>;

class GameplayInstaller : public Brask::Core::DI::Installers::KavuCustomInstaller<GroupTable> {
public:
    using KavuCustomInstaller::KavuCustomInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Brask::Gameplay::Spawning::Providers::Scopes::Groups::SpawnerGroupScopeProvider>()
            .RegisterSingleton<SceneService>();
    }
};

// Stands in for the gameplay scene's scope: its group templates and the group provider.
struct GameplayScope : public Brask::Core::DI::LifetimeScopes::Scope {
    // Has to be filled before the installer callback below runs, since the callback reads it at
    // that moment and later additions do not reach the table.
    std::vector<GroupTemplate> groups;

protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<GameplayInstaller>([this](GameplayInstaller& installer) {
            // The table is built from the current groups and lives only for this callback, so it
            // has to be committed before the callback returns.
            GroupTable table(groups);
            installer.RegisterAndCommit(table);
        });
    }
};

class SpawnerTreeFixture : public EngineFixture {
protected:
    // The gameplay scope, at the root of a new active scene, over these groups.
    void BuildTree(std::vector<GroupTemplate> groups) {
        Engine().BuildScene("GameplayScene", [this, groups](Platform::Engine::Scene& scene) {
            gameplay = scene.CreateChild("Gameplay")->AddComponent<GameplayScope>();
            // Assigned after AddComponent, so this relies on the scope registering its installers
            // later than this line. The outer lambda holds its own copy of the groups.
            gameplay->groups = groups;
        });
    }

    // The spawner scope of a key, reached as the spawner reaches it.
    std::shared_ptr<SpawnerScope> Spawner(SpawnerGroupKey groupKey, SpawnerKey key) {
        // BuildTree must have run, as gameplay is null until then. The group is looked up first
        // and the spawner key is then given to that group's own provider, so the same spawner key
        // under two groups leads to two separate lookups.
        const auto groups =
            gameplay->Resolve<Brask::Gameplay::Spawning::Providers::Scopes::Groups::ISpawnerGroupScopeProvider>();
        return groups->GetOrAdd(groupKey)->GetSpawnerScopeProvider()->GetOrAdd(key);
    }

    std::shared_ptr<GameplayScope> gameplay;
};

}  // namespace Kavu::Testing::SpawnerTree
