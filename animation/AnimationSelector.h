/*
 * Chooses the next animation of one pair by a random value and keeps the choice until the next
 * one. A draw asks the random source for a value, lets the transition rows turn it into a
 * destination state, stores state and value together, and then raises an event with the state.
 * Reading the choice does not use it up, so readers see the same draw until someone selects again.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "animation/AnimationGroupTransitions.h"
#include "animation/IAnimationSelector.h"
#include "animation/IRandomValueToSelectAnimationProvider.h"
#include "animation/ITransitionThresholds.h"
#include "animation/NextAnimationParameters.h"
#include "animation/StateVocabularies.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "core/utils/logs/KavuException.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::Animations {

template <class TAnimatorState>
class AnimationSelector : public virtual IAnimationSelector<TAnimatorState>, public virtual Platform::Engine::Managed {
public:
    using Rows = std::vector<std::shared_ptr<ITransitionThresholds<TAnimatorState>>>;

    // Draws at once, before anyone can listen: every pair has a draw as soon as its selector exists.
    AnimationSelector(
        Rows thresholds,
        std::shared_ptr<IRandomValueToSelectAnimationProvider<TAnimatorState>> randomValueToSelectAnimationProvider,
        Generated::Enums::Animators::Parameters::AnimatorParameter animatorParameter)
        : _animationGroupTransitions(std::move(thresholds)),
          _randomValueToSelectAnimationProvider(std::move(randomValueToSelectAnimationProvider)) {
        // Runs after every member is initialised, so the draw can already store its result and
        // raise the event. If it throws, no selector comes into being.
        SelectNextAnimation(animatorParameter);
    }

    // Raised by each successful draw, also when the same destination comes up again.
    Platform::Engine::EventView<TAnimatorState> NextAnimationSelected() override {
        return Platform::Engine::EventView(_nextAnimationSelected);
    }

    // A roll no row accepts throws and leaves the previous draw current.
    void SelectNextAnimation(Generated::Enums::Animators::Parameters::AnimatorParameter animatorParameter) override {
        // The rows are tried in their given order: if the value is 42 and the second row is the
        // first to accept it, that row's destination is stored together with 42.
        const std::int32_t randomValue = _randomValueToSelectAnimationProvider->Get(animatorParameter);
        TAnimatorState nextAnimation{};
        if (!_animationGroupTransitions.TryGetStateByParameterValue(randomValue, nextAnimation)) {
            throw Utils::Logs::KavuException("Cannot get next state by random value")
                .SetData("TAnimatorState", Platform::Text::TypeName<TAnimatorState>())
                .SetData("randomValue", randomValue)
                .SetData("parameter", animatorParameter);
        }
        // Stored before the event is raised, so a listener that asks for the next animation gets
        // the new draw and not the previous one.
        _nextAnimationParameters.emplace(nextAnimation, randomValue);
        _nextAnimationSelected.Raise(nextAnimation);
    }

    // Leaves the caller's object untouched when it returns false.
    bool TryGetNextAnimation(NextAnimationParameters<TAnimatorState>& nextAnimationParameters) const override {
        if (!_nextAnimationParameters) {
            return false;
        }
        nextAnimationParameters = *_nextAnimationParameters;
        return true;
    }

private:
    AnimationGroupTransitions<TAnimatorState> _animationGroupTransitions;
    std::shared_ptr<IRandomValueToSelectAnimationProvider<TAnimatorState>> _randomValueToSelectAnimationProvider;
    // Empty only until the constructor's draw succeeds; later draws replace the value and nothing
    // clears it.
    std::optional<NextAnimationParameters<TAnimatorState>> _nextAnimationParameters;
    Platform::Engine::Event<TAnimatorState> _nextAnimationSelected;
};

KAVU_EXTERN_TEMPLATE_FOR_EVERY_VOCABULARY(AnimationSelector)

}  // namespace Kavu::Brask::Core::Animations
