#pragma once

#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "timing/tutorial/controllers/ITutorialController.h"

namespace Kavu::Brask::Gameplay::Tutorials::Controllers {

// A hint overlay: inactive from its creation, shown and hidden by activating its own object. An overlay that the
// scene left inactive wakes at its first Show(true), which must not hide it again.
class TutorialController : public Core::DI::Components::KavuComponent, public virtual ITutorialController {
public:
    void Show(bool value) override;

    void OnWake() override;

private:
    bool _showing = false;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Controllers
