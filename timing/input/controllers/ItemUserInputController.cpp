#include "timing/input/controllers/ItemUserInputController.h"

namespace Kavu::Brask::Gameplay::Timings::Input::Controllers {

void ItemUserInputController::OnPointerPress() {
    if (_enabled) {
        _buttonClicked.Raise();
    }
}

}  // namespace Kavu::Brask::Gameplay::Timings::Input::Controllers
