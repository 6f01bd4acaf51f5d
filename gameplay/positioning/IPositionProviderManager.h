#pragma once

#include <memory>

#include "gameplay/positioning/IPositionProvider.h"

namespace Kavu::Brask::Gameplay {

// Who gives a person's pose now: the path follower or the root-motion presenter.
struct IPositionProviderManager {
    virtual ~IPositionProviderManager() = default;

    virtual std::shared_ptr<IPositionProvider> PositionProvider() const = 0;
    virtual void SetPositionProvider(std::shared_ptr<IPositionProvider> value) = 0;
};

}  // namespace Kavu::Brask::Gameplay
