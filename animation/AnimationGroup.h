#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "animation/IAnimationGroup.h"
#include "animation/IAnimationSelector.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IAnimatorStateTasks.h"
#include "animation/IKavuAnimator.h"
#include "animation/NextAnimationParameters.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/logs/KavuException.h"
#include "core/utils/logs/KavuLogger.h"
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

    static constexpr std::string_view LogCategory = "AnimationGroup";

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
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), "StartAnimation {0}.", VocabularyName());
        AppendKeyName(text);
        fmt::format_to(std::back_inserter(text), ": {0}", next.NextAnimationSelectionRandomValue());
        Log(text);
        return _animator->CrossFade(next.NextAnimation(), immediate);
    }

    // Before its scope's start the group has no selector to ask.
    void SelectNextAnimation() override {
        if (!_selector) {
            throw Platform::Engine::InvalidOperationError("Scope not started");
        }
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), "ResetAnimation {0}.", VocabularyName());
        AppendKeyName(text);
        Log(text);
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

    // The texts go to the logger, which drops everything but fatal lines; they are made on the stack.
    static void Log(const fmt::memory_buffer& text) {
        Utils::Logs::KavuLogger::Log(LogCategory, std::string_view(text.data(), text.size()));
    }

    void AppendKeyName(fmt::memory_buffer& text) const {
        const auto key = this->Key();
        for (const auto& member :
             Platform::Text::EnumMembers<Generated::Enums::Animators::Parameters::AnimatorParameter>()) {
            if (member.value == key) {
                text.append(member.name.data(), member.name.data() + member.name.size());
                return;
            }
        }
        fmt::format_to(std::back_inserter(text), "{0}", static_cast<std::int32_t>(key));
    }

    static const std::string& VocabularyName() {
        static const std::string name = Platform::Text::TypeName<TAnimatorState>();
        return name;
    }

    std::shared_ptr<IKavuAnimator<TAnimatorState>> _animator;
    std::shared_ptr<IAnimationSelectorProvider<TAnimatorState>> _selectorProvider;
    std::shared_ptr<IAnimationSelector<TAnimatorState>> _selector;
};

}  // namespace Kavu::Brask::Core::Animations
