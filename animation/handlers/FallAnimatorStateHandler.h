#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "animation/StateVocabularies.h"
#include "animation/handlers/RootMotionAnimatorStateHandler.h"
#include "gameplay/positioning/IVelocityProvider.h"
#include "platform/di/Injection.h"

namespace Kavu::Brask::Core::Animations::Handlers {

// A fall along the path: a character standing still falls forward at the default speed, a moving one keeps its
// speed; the path follower moves it.
template <class TAnimatorState>
class FallAnimatorStateHandler : public RootMotionAnimatorStateHandler<TAnimatorState> {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Gameplay::IVelocityProvider>>;

    // Path units per second.
    static constexpr float DefaultFallVelocity = 4.0f;

    explicit FallAnimatorStateHandler(std::shared_ptr<Gameplay::IVelocityProvider> velocityProvider)
        : _velocityProvider(std::move(velocityProvider)) {}

    bool EnableRootMotion() const override { return false; }
    std::optional<float> VelocityOnStart() const override { return std::nullopt; }

    // Only an exact 0 counts as standing still.
    void HandleStateStarted() override {
        if (_velocityProvider->Velocity() == 0.0f) {
            _velocityProvider->SetVelocity(DefaultFallVelocity);
        }
    }

private:
    std::shared_ptr<Gameplay::IVelocityProvider> _velocityProvider;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(FallAnimatorStateHandler)

}  // namespace Kavu::Brask::Core::Animations::Handlers
