#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/HorizontalForcesPresenter.h"
#include "gameplay/positioning/HorizontalForcesProvider.h"
#include "gameplay/positioning/PathFollowerScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/positioning/PositionedHandler.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

// The path scopes the benchmarks stand on: a running person's and any item's, placed on the path.
namespace Kavu::Bench {

// A running person's scope: the path-follower recipe with the horizontal step and a positioned handler.
class RunnerInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Brask::Gameplay::PositionedHandler>()
            .RegisterSingleton<Brask::Gameplay::HorizontalForcesProvider>()
            .RegisterSingleton<Brask::Gameplay::HorizontalForcesPresenter>();
    }
};

struct RunnerScope : Brask::Gameplay::PathFollowerScope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathFollowerScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<RunnerInstaller>();
    }
};

// A scope of `TScope` on a new object with its positionable component, and the item core it made at `distance`
// and `level`; the core places the item, the scope's start stands it on the path.
template <class TScope>
std::pair<std::shared_ptr<TScope>, std::shared_ptr<Brask::Gameplay::Spawning::PathItems::IItem<>>> MakeScope(
    Platform::Engine::Scene& scene, float distance, std::int32_t level = 0) {
    namespace PathItems = Brask::Gameplay::Spawning::PathItems;
    auto object = scene.CreateChild("Item");
    object->AddComponent<Brask::Gameplay::PositionableController>();
    auto scope = object->AddComponent<TScope>();
    auto core = scope->template Resolve<PathItems::IPathItemImplFactory>()->Create(
        Brask::Gameplay::Items::ItemKind::Wall, PathItems::Factories::Common::ItemParameters(distance, level));
    return {scope, core};
}

}  // namespace Kavu::Bench
