#pragma once

#include <memory>

#include "timing/tutorial/ITutorialPresenter.h"
#include "timing/tutorial/managers/ITutorialManager.h"

namespace Kavu::Brask::Gameplay::Tutorials::Managers {

struct ITutorialManagerFactory {
    virtual ~ITutorialManagerFactory() = default;

    // A new manager per call, showing its hints through `tutorialPresenter`.
    virtual std::shared_ptr<ITutorialManager> Create(
        std::shared_ptr<Presenters::ITutorialPresenter> tutorialPresenter) = 0;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Managers
