/*
 * Sets the text label on its own object to the game's red at wake, replacing the colour it had; an
 * object without a label throws an error carrying its name.
 */
#include "app/ui/colors/RedTextColorController.h"

#include "core/utils/logs/KavuException.h"
#include "gameplay/scene/ui/Colors.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace Kavu::Brask::Application::UI::Colors {

void RedTextColorController::OnWake() {
    const auto text = SceneObject().FindComponent<Platform::UI::TextLabel>();
    if (!text) {
        throw Core::Utils::Logs::KavuException("Text component not found").SetData("Origin", SceneObject().Name());
    }
    text->SetColor(Gameplay::UI::Colors::Red());
}

}  // namespace Kavu::Brask::Application::UI::Colors
