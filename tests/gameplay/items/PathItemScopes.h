/*
 * Provides a minimal wall item and the container setup that makes it, so tests can run an item
 * scope without a real item's extra behaviour. MakeItemScope builds the scene object, and
 * WallScope adds WallInstaller to the inherited recipe, which registers WallFactory as a
 * singleton. The factory passes its injected implementation factory to each ForwardingWall, and
 * the wall asks it for the core that does the positioning. After that, calls on the wall go
 * straight to the core, so the wall has no position or lifetime state of its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/di/installers/KavuInstaller.h"
#include "gameplay/items/ItemKind.h"
#include "gameplay/positioning/PathPositionableScope.h"
#include "gameplay/positioning/PositionableController.h"
#include "gameplay/spawning/path_items/IItem.h"
#include "gameplay/spawning/path_items/IPathItemImplFactory.h"
#include "gameplay/spawning/path_items/factories/common/IPathItemFactory.h"
#include "gameplay/spawning/path_items/factories/common/ItemParameters.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Testing {

namespace PathItems = Brask::Gameplay::Spawning::PathItems;
using PathItems::Factories::Common::ItemParameters;

// A wall as every non-person item is written: it makes its core once and forwards to it.
class ForwardingWall : public virtual PathItems::IItem<ItemParameters>, public virtual Platform::Engine::Managed {
public:
    // The factory is borrowed for this call only. The wall keeps the core it returns and holds no
    // reference to the factory afterwards.
    ForwardingWall(const ItemParameters& parameters, PathItems::IPathItemImplFactory& factory)
        : _core(factory.Create(Brask::Gameplay::Items::ItemKind::Wall, parameters)) {}

    Brask::Gameplay::Items::ItemKind ItemKind() const override { return _core->ItemKind(); }
    Platform::Async::Task<> AwaitPositionedAsync() override { return _core->AwaitPositionedAsync(); }
    bool IsItBehindMe(const Brask::Gameplay::IHasDistance& target) const override {
        return _core->IsItBehindMe(target);
    }
    Platform::Async::Task<> SetPositionAsync(float distance, std::int32_t groundLevel) override {
        return _core->SetPositionAsync(distance, groundLevel);
    }
    void SetPosition(float distance, std::int32_t groundLevel) override { _core->SetPosition(distance, groundLevel); }
    void SetPosition(float distance) override { _core->SetPosition(distance); }
    float Distance() const override { return _core->Distance(); }
    std::int32_t GroundLevel() const override { return _core->GroundLevel(); }
    // Destroy and Destroyed both go to the core, so a subscriber on the wall is really listening
    // to the core's event. Forwarding just one of them would split the request from its
    // notification.
    void Destroy() override { _core->Destroy(); }
    Platform::Engine::EventView<> Destroyed() override { return _core->Destroyed(); }
    // Reuse moves the existing core instead of making a new one, so Core() gives the same object
    // before and after. Only distance and ground level are taken from the parameters, and the
    // returned task is the core's own.
    Platform::Async::Task<> ReUseAsync(ItemParameters parameters) override {
        return _core->SetPositionAsync(parameters.Distance(), parameters.GroundLevel());
    }

    const std::shared_ptr<PathItems::IItem<>>& Core() const { return _core; }

private:
    std::shared_ptr<PathItems::IItem<>> _core;
};

// Makes walls, keeping the last one; told so, it makes none.
class WallFactory : public virtual PathItems::Factories::Common::IPathItemFactory<ItemParameters>,
                    public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<PathItems::IPathItemImplFactory>>;
    using Interfaces = Platform::DI::List<PathItems::Factories::Common::IPathItemFactory<ItemParameters>>;

    // The pointer must not be null, because Create dereferences it without a check.
    explicit WallFactory(std::shared_ptr<PathItems::IPathItemImplFactory> factory) : _factory(std::move(factory)) {}

    std::shared_ptr<PathItems::IItem<ItemParameters>> Create(ItemParameters parameters) override {
        // Returning here leaves `last` as it was, so after a refused creation it still names the
        // previous wall.
        if (makeNone) {
            return nullptr;
        }
        last = std::make_shared<ForwardingWall>(parameters, *_factory);
        return last;
    }

    bool makeNone = false;
    // This is shared ownership: the newest wall stays alive through the factory even after its
    // other owners let go, until the next successful Create replaces it.
    std::shared_ptr<ForwardingWall> last;

private:
    std::shared_ptr<PathItems::IPathItemImplFactory> _factory;
};

class WallInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<WallFactory>();
    }
};

// A wall's item scope: the positionable recipe, then the wall's own factory.
class WallScope : public Brask::Gameplay::PathPositionableScope {
protected:
    // The base call has to stay, since this override replaces the inherited registration and would
    // otherwise drop the positionable installers.
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        PathPositionableScope::RegisterInstallers(registrar);
        registrar.RegisterInstaller<WallInstaller>();
    }
};

// An item scope's object as a template would give it: the positionable component, then the scope, at a pose.
template <class TScope>
std::shared_ptr<TScope> MakeItemScope(
    Platform::Engine::Scene& scene, const std::string& name, Platform::Engine::Vector3 position = {},
    Platform::Engine::Quaternion rotation = Platform::Engine::Quaternion::Identity()) {
    auto object = scene.CreateChild(name);
    // The pose is set before either component is added, so a component that reads its transform
    // while being added already sees the final position and rotation.
    object->Transform().SetPositionAndRotation(position, rotation);
    object->template AddComponent<Brask::Gameplay::PositionableController>();
    return object->template AddComponent<TScope>();
}

}  // namespace Kavu::Testing
