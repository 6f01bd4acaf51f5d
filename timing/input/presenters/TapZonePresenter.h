/*
 * Defines which hints a clickable item shows and hides in each phase of a tap tutorial. The class
 * holds only data: three step lists are bundled into Phases and handed, with the four hint
 * controllers, to the base TutorialHintPresenter.
 */
#pragma once

#include <array>
#include <memory>

#include "platform/di/List.h"
#include "timing/tutorial/ITutorialPresenter.h"
#include "timing/tutorial/TutorialHintPresenter.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Presenters {

// The hints on a clickable item: the arrow stays through the perfect zone and the tap gesture itself never shows,
// only its caption.
class TapZonePresenter : public Tutorials::Presenters::TutorialHintPresenter,
                         public virtual Tutorials::Presenters::ITapZonePresenter {
public:
    using Hint = Tutorials::Presenters::TutorialHint;
    using Step = Tutorials::Presenters::TutorialHintStep;

    using Inject = Platform::DI::Args<std::shared_ptr<Tutorials::Controllers::Texts::IArrowTextTutorialController>,
                                      std::shared_ptr<Tutorials::Controllers::Arrows::IArrowTutorialController>,
                                      std::shared_ptr<Tutorials::Controllers::Texts::IGestureTextTutorialController>,
                                      std::shared_ptr<Tutorials::Controllers::Gestures::IGestureTutorialController>>;
    using Interfaces = Platform::DI::List<Tutorials::Presenters::ITapZonePresenter>;

    // Leaves the arrow and its caption visible.
    static constexpr std::array<Step, 2> ShowSteps{{
        {.hint = Hint::ArrowText, .show = true},
        {.hint = Hint::Arrow, .show = true},
    }};
    // Swaps the captions only. Arrow has no step here, so after ShowSteps and this list the arrow
    // and the gesture caption are what remains visible.
    static constexpr std::array<Step, 2> WhilePerfectSteps{{
        {.hint = Hint::ArrowText, .show = false},
        {.hint = Hint::GestureText, .show = true},
    }};
    // Names all four hints, so the result is the same whether the perfect phase was reached or
    // not: ArrowText covers a hide straight after ShowSteps, GestureText one after
    // WhilePerfectSteps. Gesture is hidden too, though no list here shows it.
    static constexpr std::array<Step, 4> HideSteps{{
        {.hint = Hint::ArrowText, .show = false},
        {.hint = Hint::GestureText, .show = false},
        {.hint = Hint::Gesture, .show = false},
        {.hint = Hint::Arrow, .show = false},
    }};
    // Must stay below the three lists, because its initializer reads them.
    static constexpr Tutorials::Presenters::TutorialHintPhases Phases{ShowSteps, WhilePerfectSteps, HideSteps};

    TapZonePresenter(
        std::shared_ptr<Tutorials::Controllers::Texts::IArrowTextTutorialController> arrowTextTutorialController,
        std::shared_ptr<Tutorials::Controllers::Arrows::IArrowTutorialController> arrowTutorialController,
        std::shared_ptr<Tutorials::Controllers::Texts::IGestureTextTutorialController> gestureTextTutorialController,
        std::shared_ptr<Tutorials::Controllers::Gestures::IGestureTutorialController> gestureTutorialController)
        : TutorialHintPresenter(Phases, std::move(arrowTextTutorialController), std::move(arrowTutorialController),
                                std::move(gestureTextTutorialController), std::move(gestureTutorialController)) {}
};

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Presenters
