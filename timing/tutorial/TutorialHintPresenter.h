/*
 * Provides the shared engine for tutorial hints that are driven by data. A subclass passes a set
 * of phase tables and the four controllers to the protected constructor; from then on each public
 * phase call selects one table and Apply carries it out. The presenter does not track the current
 * phase, so the caller is responsible for the order of calls.
 */
#pragma once

#include <memory>
#include <span>

#include "platform/engine/Managed.h"
#include "timing/tutorial/ITutorialPresenter.h"
#include "timing/tutorial/controllers/ArrowTutorialController.h"
#include "timing/tutorial/controllers/GestureTutorialController.h"
#include "timing/tutorial/controllers/texts/ArrowTextTutorialController.h"
#include "timing/tutorial/controllers/texts/GestureTextTutorialController.h"

namespace Kavu::Brask::Gameplay::Tutorials::Presenters {

// Each value stands for one controller in TutorialHintPresenter::Controller. A new value needs its
// own case there, or it would fall through to the gesture controller.
enum class TutorialHint { ArrowText, Arrow, GestureText, Gesture };

// One overlay shown (true) or hidden (false).
struct TutorialHintStep {
    TutorialHint hint;
    bool show;
};

// What each phase of a bar does to the four overlays, in order.
struct TutorialHintPhases {
    // The spans do not own their steps: the arrays behind them must live as long as any presenter
    // that uses them.
    std::span<const TutorialHintStep> show;
    std::span<const TutorialHintStep> whilePerfect;
    std::span<const TutorialHintStep> hide;
};

// The hint presenters differ only in their phases: each reads them from its own row.
class TutorialHintPresenter : public virtual ITutorialPresenter, public virtual Platform::Engine::Managed {
public:
    void Show() override { Apply(_phases.show); }
    void WhilePerfect() override { Apply(_phases.whilePerfect); }
    void Hide() override { Apply(_phases.hide); }

protected:
    TutorialHintPresenter(
        const TutorialHintPhases& phases,
        std::shared_ptr<Controllers::Texts::IArrowTextTutorialController> arrowTextTutorialController,
        std::shared_ptr<Controllers::Arrows::IArrowTutorialController> arrowTutorialController,
        std::shared_ptr<Controllers::Texts::IGestureTextTutorialController> gestureTextTutorialController,
        std::shared_ptr<Controllers::Gestures::IGestureTutorialController> gestureTutorialController);

private:
    void Apply(std::span<const TutorialHintStep> steps) const;
    Controllers::ITutorialController& Controller(TutorialHint hint) const;

    // A copy of the three spans, not of the steps, so a temporary TutorialHintPhases may be passed
    // in but temporary arrays may not.
    TutorialHintPhases _phases;
    std::shared_ptr<Controllers::Texts::IArrowTextTutorialController> _arrowTextTutorialController;
    std::shared_ptr<Controllers::Arrows::IArrowTutorialController> _arrowTutorialController;
    std::shared_ptr<Controllers::Texts::IGestureTextTutorialController> _gestureTextTutorialController;
    std::shared_ptr<Controllers::Gestures::IGestureTutorialController> _gestureTutorialController;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Presenters
