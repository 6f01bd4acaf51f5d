#pragma once

#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "animation/overrides/IAnimatorControllerLoader.h"
#include "animation/overrides/IAnimatorControllerProvider.h"
#include "animation/overrides/IAnimatorOverridesController.h"
#include "animation/overrides/IAttackAnimationClipProvider.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"

namespace Kavu::Brask::Core::Animations::Overrides {

// The base of a character's controller-variant provider: the character names its default variant and the suffix
// of its variants' resource names, and answers attack clips from the table of the current variant.
template <class TAnimatorState, class TOverride>
class AnimatorControllerProvider : public virtual IAnimatorControllerProvider<TOverride>,
                                   public virtual IAttackAnimationClipProvider<TAnimatorState>,
                                   public virtual Platform::DI::IAsyncStartEntry,
                                   public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IAnimatorControllerProvider<TOverride>,
                                          IAttackAnimationClipProvider<TAnimatorState>, Platform::DI::IAsyncStartEntry>;

    AnimatorControllerProvider(const AnimatorControllerProvider&) = delete;
    AnimatorControllerProvider& operator=(const AnimatorControllerProvider&) = delete;

    // The variant counts as current before its controller is loaded: when the resource is missing, the variant is
    // the new one and the animator keeps its old controller. Every call loads and applies again.
    void SetAnimatorController(TOverride animatorOverride) override {
        _animatorOverride = animatorOverride;
        _hasAnimatorOverride = true;
        const auto name = fmt::format("{0}{1}", Platform::Text::EnumName(animatorOverride), OverrideNameSuffix());
        auto controller = _animatorControllerLoader->LoadAnimatorController(name);
        _animatorOverridesController->OverrideAnimatorController(std::move(controller));
    }

    // The default variant, unless one was set before the scope's start.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken) override {
        if (!_hasAnimatorOverride) {
            SetAnimatorController(DefaultAnimatorOverride());
        }
        return Platform::Async::CompletedTask();
    }

    // The vocabulary's value 0 until the first variant is set.
    TOverride AnimatorOverride() const { return _animatorOverride; }

protected:
    AnimatorControllerProvider(std::shared_ptr<IAnimatorControllerLoader> animatorControllerLoader,
                               std::shared_ptr<IAnimatorOverridesController> animatorOverridesController)
        : _animatorControllerLoader(std::move(animatorControllerLoader)),
          _animatorOverridesController(std::move(animatorOverridesController)) {}

    virtual TOverride DefaultAnimatorOverride() const = 0;
    virtual std::string OverrideNameSuffix() const = 0;

private:
    std::shared_ptr<IAnimatorControllerLoader> _animatorControllerLoader;
    std::shared_ptr<IAnimatorOverridesController> _animatorOverridesController;
    TOverride _animatorOverride{};
    bool _hasAnimatorOverride = false;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
