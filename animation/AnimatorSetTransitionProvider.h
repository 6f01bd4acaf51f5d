#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "animation/AnimatorSetNameParser.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorSetTransitions.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/di/enumerable/IEnumerableLazyResolver.h"
#include "core/di/keyed/KeyedProvider.h"
#include "core/utils/logs/KavuException.h"
#include "platform/async/Cancellation.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/text/Enum.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations {

// A character's set router: the current state and set, the set changes, and the set a parameter leads to from
// the current set, read from the character's set tables (looked up by their key at the first use).
template <class TAnimatorState>
class AnimatorSetTransitionProvider
    : public DI::Keyed::KeyedProvider<TAnimatorState,
                                      DI::Enumerable::IEnumerableLazyResolver<IAnimatorSetTransitions<TAnimatorState>>,
                                      IAnimatorSetTransitions<TAnimatorState>>,
      public virtual IAnimatorSetTransitionProvider<TAnimatorState> {
public:
    using Tables = DI::Enumerable::IEnumerableLazyResolver<IAnimatorSetTransitions<TAnimatorState>>;
    using Inject = Platform::DI::Args<std::shared_ptr<Tables>, Platform::Async::CancellationToken>;
    using Interfaces = Platform::DI::List<IAnimatorSetTransitionProvider<TAnimatorState>>;

    // The scope's token ends the wait for a first state when the scope goes.
    AnimatorSetTransitionProvider(std::shared_ptr<Tables> setTransitions, Platform::Async::CancellationToken token)
        : DI::Keyed::KeyedProvider<TAnimatorState, Tables, IAnimatorSetTransitions<TAnimatorState>>(
              std::move(setTransitions)),
          _token(std::move(token)) {}

    TAnimatorState CurrentState() const override {
        if (!_currentStateHasBeenSet) {
            throw NotSetYet("CurrentState has not been set yet");
        }
        return _currentState;
    }

    // Used inside the framework only.
    TAnimatorState CurrentSet() const {
        if (!_currentSetHasBeenSet) {
            throw NotSetYet("CurrentSet has not been set yet");
        }
        return _currentSet;
    }

    bool TryGetDestinationSet(Generated::Enums::Animators::Parameters::AnimatorParameter parameter,
                              TAnimatorState& destinationSet) override {
        destinationSet = TAnimatorState{};
        std::shared_ptr<IAnimatorSetTransitions<TAnimatorState>> table;
        if (!this->TryGet(CurrentSet(), table)) {
            return false;
        }
        return table->TryGetDestinationSet(parameter, destinationSet);
    }

    Platform::Engine::EventView<TAnimatorState> SetStarted() override {
        return Platform::Engine::EventView(_setStarted);
    }
    Platform::Engine::EventView<TAnimatorState> SetFinished() { return Platform::Engine::EventView(_setFinished); }

    // A set change is announced only when the set really changes, the old set's finish before the new set's
    // start; a state whose name fails to parse leaves the state updated and the set as it was.
    void SetCurrentState(TAnimatorState state) override {
        _currentState = state;
        _currentStateHasBeenSet = true;
        if (NameBeginsWith(state, _currentSet)) {
            return;
        }
        const auto newSet = AnimatorSetNameParser::GetSet(state);
        if (_currentSetHasBeenSet) {
            const auto old = std::exchange(_currentSet, newSet);
            _setFinished.Raise(old);
        } else {
            _currentSet = newSet;
            _currentSetHasBeenSet = true;
        }
        _setStarted.Raise(_currentSet);
    }

    Platform::Async::Task<> AwaitHasCurrentStateAsync() override {
        std::weak_ptr<Platform::Engine::Managed> weak = this->weak_from_this();
        return Platform::Async::WaitUntil(
            [weak, self = this] { return weak.lock() != nullptr && self->_currentStateHasBeenSet; }, _token);
    }

private:
    // By member names; the set held before any is known (value 0, text "0") begins no member's name.
    static bool NameBeginsWith(TAnimatorState state, TAnimatorState set) {
        const auto setName = MemberName(set);
        if (setName.empty()) {
            return Platform::Text::EnumName(state).starts_with(Platform::Text::EnumName(set));
        }
        return MemberName(state).starts_with(setName);
    }

    static std::string_view MemberName(TAnimatorState value) {
        for (const auto& member : Platform::Text::EnumMembers<TAnimatorState>()) {
            if (member.value == value) {
                return member.name;
            }
        }
        return {};
    }

    static Utils::Logs::KavuException NotSetYet(std::string_view message) {
        return Utils::Logs::KavuException(std::string(message))
            .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>());
    }

    bool _currentSetHasBeenSet = false;
    TAnimatorState _currentSet{};
    TAnimatorState _currentState{};
    bool _currentStateHasBeenSet = false;
    Platform::Engine::Event<TAnimatorState> _setStarted;
    Platform::Engine::Event<TAnimatorState> _setFinished;
    Platform::Async::CancellationToken _token;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimatorSetTransitionProvider)

}  // namespace Kavu::Brask::Core::Animations
