/*
 * Runs a phase by walking its steps and switching the matching overlay for each. Controller turns
 * a hint value into one of the four injected controllers, so the step tables need no pointers and
 * can be compile-time constants.
 */
#include "timing/tutorial/TutorialHintPresenter.h"

#include <utility>

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

TutorialHintPresenter::TutorialHintPresenter(
    const TutorialHintPhases& phases,
    std::shared_ptr<Controllers::Texts::IArrowTextTutorialController> arrowTextTutorialController,
    std::shared_ptr<Controllers::Arrows::IArrowTutorialController> arrowTutorialController,
    std::shared_ptr<Controllers::Texts::IGestureTextTutorialController> gestureTextTutorialController,
    std::shared_ptr<Controllers::Gestures::IGestureTutorialController> gestureTutorialController)
    : _phases(phases),
      _arrowTextTutorialController(std::move(arrowTextTutorialController)),
      _arrowTutorialController(std::move(arrowTutorialController)),
      _gestureTextTutorialController(std::move(gestureTextTutorialController)),
      _gestureTutorialController(std::move(gestureTutorialController)) {}

// Steps take effect strictly in table order, and an overlay the table does not name keeps its
// state. An empty span does nothing.
void TutorialHintPresenter::Apply(std::span<const TutorialHintStep> steps) const {
    for (const auto& step : steps) {
        Controller(step.hint).Show(step.show);
    }
}

// Returns a reference without a null check, so all four controllers must have been supplied at
// construction.
Controllers::ITutorialController& TutorialHintPresenter::Controller(TutorialHint hint) const {
    switch (hint) {
        case TutorialHint::ArrowText:
            return *_arrowTextTutorialController;
        case TutorialHint::Arrow:
            return *_arrowTutorialController;
        case TutorialHint::GestureText:
            return *_gestureTextTutorialController;
        // Leaves the switch for the return below it, which gives the function a value on every
        // path.
        case TutorialHint::Gesture:
            break;
    }
    return *_gestureTutorialController;
}

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
