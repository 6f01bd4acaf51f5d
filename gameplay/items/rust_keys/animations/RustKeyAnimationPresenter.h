/*
 * Starts the rust key's swing by switching on an injected animator, and offers no call to stop it.
 */
#pragma once

#include <memory>
#include <utility>

#include "animation/IKavuAnimator.h"
#include "gameplay/items/rust_keys/animations/IRustKeyAnimationPresenter.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::RustKeys::Animations {

// The prop scope's animator holds the key's swing as its default state: enabling it starts the swing.
class RustKeyAnimationPresenter : public virtual IRustKeyAnimationPresenter, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Core::Animations::IKavuAnimator<>>>;
    using Interfaces = Platform::DI::List<IRustKeyAnimationPresenter>;

    // The pointer is stored unchecked and first dereferenced when the swing starts, so it must not
    // be null.
    explicit RustKeyAnimationPresenter(std::shared_ptr<Core::Animations::IKavuAnimator<>> animator)
        : _animator(std::move(animator)) {}

    void StartSwingAnimation() override { _animator->SetEnabled(true); }

private:
    // Ownership is shared, so another holder of the same animator can switch it too.
    std::shared_ptr<Core::Animations::IKavuAnimator<>> _animator;
};

}  // namespace Kavu::Brask::Gameplay::Items::RustKeys::Animations
