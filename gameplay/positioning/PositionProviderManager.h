/*
 * Holds the one provider that placements currently take their pose from, beginning with the path
 * follower and replaceable at run time.
 */
#pragma once

#include <memory>
#include <utility>

#include "gameplay/positioning/IPathFollower.h"
#include "gameplay/positioning/IPositionProviderManager.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay {

class PositionProviderManager : public virtual IPositionProviderManager, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IPathFollower>>;
    using Interfaces = Platform::DI::List<IPositionProviderManager>;

    explicit PositionProviderManager(std::shared_ptr<IPathFollower> pathFollower)
        : _positionProvider(std::move(pathFollower)) {}

    std::shared_ptr<IPositionProvider> PositionProvider() const override { return _positionProvider; }
    // MovablePresenter asks for the provider at each placement, so a change takes effect with the
    // next one. It uses the result without a null check, so value must point to a provider.
    void SetPositionProvider(std::shared_ptr<IPositionProvider> value) override {
        _positionProvider = std::move(value);
    }

private:
    std::shared_ptr<IPositionProvider> _positionProvider;
};

}  // namespace Kavu::Brask::Gameplay
