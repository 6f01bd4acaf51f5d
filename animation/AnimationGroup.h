#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "animation/AnimationGroupLog.h"
#include "animation/IAnimationGroup.h"
#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/IKavuAnimator.h"
#include "animation/NextAnimationParameters.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/di/IAsyncStartEntry.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations {

// The base of a character's groups; a group class names its source state, parameter and destinations. The group
// takes its pair's selector when its scope starts; the selector is shared by every user of the pair, so whoever
// reads it sees the variant the group will play next.
template <class TAnimatorState>
class AnimationGroup : public virtual IAnimationGroup<TAnimatorState>,
                       public virtual Platform::DI::IAsyncStartEntry,
                       public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<IKavuAnimator<TAnimatorState>>,
                                      std::shared_ptr<IAnimationSelectorProvider<TAnimatorState>>>;
    using Interfaces = Platform::DI::List<IAnimationGroup<TAnimatorState>, Platform::DI::IAsyncStartEntry>;
    using Tasks = std::shared_ptr<IAnimatorStateTasks<TAnimatorState>>;

    static constexpr std::string_view LogCategory = AnimationGroupLog::LogCategory;

    // A pair without rows fails here, out of the scope's start.
    Platform::Async::Task<> StartAsync(Platform::Async::CancellationToken) override {
        _selector = _selectorProvider->GetAnimationSelector(this->SourceState(), this->Key());
        return Platform::Async::CompletedTask();
    }

    // Plays the current draw; the draw stays, so a second start before a new draw plays the same destination.
    Tasks StartAnimation(bool immediate) override {
        if (!_selector) {
            throw GroupError("No transitions for AnimationGroup");
        }
        NextAnimationParameters<TAnimatorState> next{TAnimatorState{}, 0};
        if (!_selector->TryGetNextAnimation(next)) {
            throw GroupError("Cannot get next animation");
        }
        AnimationGroupLog::StartAnimation(VocabularyName(), this->Key(), next.NextAnimationSelectionRandomValue());
        return _animator->CrossFade(next.NextAnimation(), immediate);
    }

    // Before its scope's start the group has no selector to ask.
    void SelectNextAnimation() override {
        if (!_selector) {
            throw Platform::Engine::InvalidOperationError("Scope not started");
        }
        AnimationGroupLog::ResetAnimation(VocabularyName(), this->Key());
        _selector->SelectNextAnimation(this->Key());
    }

protected:
    AnimationGroup(std::shared_ptr<IKavuAnimator<TAnimatorState>> animator,
                   std::shared_ptr<IAnimationSelectorProvider<TAnimatorState>> selectorProvider)
        : _animator(std::move(animator)), _selectorProvider(std::move(selectorProvider)) {}

private:
    Utils::Logs::KavuException GroupError(std::string message) const {
        return Utils::Logs::KavuException(std::move(message))
            .SetData("TAnimatorState", VocabularyName())
            .SetData("sourceState", this->SourceState())
            .SetData("parameter", this->Key());
    }

    static const std::string& VocabularyName() {
        static const std::string name = Platform::Text::TypeName<TAnimatorState>();
        return name;
    }

    std::shared_ptr<IKavuAnimator<TAnimatorState>> _animator;
    std::shared_ptr<IAnimationSelectorProvider<TAnimatorState>> _selectorProvider;
    std::shared_ptr<IAnimationSelector<TAnimatorState>> _selector;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationGroup)

}  // namespace Kavu::Brask::Core::Animations
