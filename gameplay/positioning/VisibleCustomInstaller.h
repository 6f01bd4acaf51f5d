#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/di/installers/ICustomInstaller.h"
#include "core/di/installers/IKavuInstaller.h"
#include "platform/engine/Renderer.h"

namespace Kavu::Brask::Gameplay::Positioning {

// Publishes an item's renderers to its scope as one enumerable, for whatever there shows or hides the item as a
// whole. No scope of the game composes it.
class VisibleCustomInstaller : public virtual Core::DI::Installers::ICustomInstaller {
public:
    explicit VisibleCustomInstaller(std::vector<std::shared_ptr<Platform::Engine::Renderer>> renderers)
        : _renderers(std::move(renderers)) {}

    void Register(Core::DI::Installers::IKavuInstaller& installer) override {
        installer.RegisterKavuEnumerable<Platform::Engine::Renderer>(_renderers);
    }

private:
    std::vector<std::shared_ptr<Platform::Engine::Renderer>> _renderers;
};

}  // namespace Kavu::Brask::Gameplay::Positioning
