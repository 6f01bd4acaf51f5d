/*
 * Describes the on-screen bar's hints as constant tables and leaves running them to the base
 * class. Each phase has its own array of steps, Phases bundles the three, and the constructor
 * hands that bundle to TutorialHintPresenter together with the controllers.
 */
#pragma once

#include <array>
#include <memory>

#include "platform/di/List.h"
#include "timing/tutorial/TutorialHintPresenter.h"

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// The canvas hints of a bar shown on screen: the arrow first, the tap gesture inside the perfect zone.
class TrapTutorialPresenter : public TutorialHintPresenter {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Controllers::Texts::IArrowTextTutorialController>,
                                      std::shared_ptr<Controllers::Arrows::IArrowTutorialController>,
                                      std::shared_ptr<Controllers::Texts::IGestureTextTutorialController>,
                                      std::shared_ptr<Controllers::Gestures::IGestureTutorialController>>;
    using Interfaces = Platform::DI::List<ITutorialPresenter>;

    // Touches only the arrow pair, so the gesture pair stays as the previous phase left it.
    static constexpr std::array<TutorialHintStep, 2> ShowSteps{{
        {.hint = TutorialHint::ArrowText, .show = true},
        {.hint = TutorialHint::Arrow, .show = true},
    }};
    // The arrow pair is hidden before the gesture pair is shown, since steps run in array order.
    static constexpr std::array<TutorialHintStep, 4> WhilePerfectSteps{{
        {.hint = TutorialHint::ArrowText, .show = false},
        {.hint = TutorialHint::Arrow, .show = false},
        {.hint = TutorialHint::GestureText, .show = true},
        {.hint = TutorialHint::Gesture, .show = true},
    }};
    // Covers all four overlays, so it clears the screen whether the bar ended before its perfect
    // zone or after reaching it.
    static constexpr std::array<TutorialHintStep, 4> HideSteps{{
        {.hint = TutorialHint::ArrowText, .show = false},
        {.hint = TutorialHint::GestureText, .show = false},
        {.hint = TutorialHint::Arrow, .show = false},
        {.hint = TutorialHint::Gesture, .show = false},
    }};
    // The order must be show, while perfect, hide: all three members have the same span type, so a
    // swap would still compile. The spans point into the static arrays above, which outlive every
    // presenter.
    static constexpr TutorialHintPhases Phases{ShowSteps, WhilePerfectSteps, HideSteps};

    // Parameters stand in the same order as the Inject list.
    TrapTutorialPresenter(
        std::shared_ptr<Controllers::Texts::IArrowTextTutorialController> arrowTextTutorialController,
        std::shared_ptr<Controllers::Arrows::IArrowTutorialController> arrowTutorialController,
        std::shared_ptr<Controllers::Texts::IGestureTextTutorialController> gestureTextTutorialController,
        std::shared_ptr<Controllers::Gestures::IGestureTutorialController> gestureTutorialController)
        : TutorialHintPresenter(Phases, std::move(arrowTextTutorialController), std::move(arrowTutorialController),
                                std::move(gestureTextTutorialController), std::move(gestureTutorialController)) {}
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
