/*
 * Sets the image on its own object to the game's red at wake, replacing the colour it had; an
 * object without an image throws an error that carries its name.
 */
#include "app/ui/colors/RedImageColorController.h"

#include "core/utils/logs/KavuException.h"
#include "gameplay/scene/ui/Colors.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Kavu::Brask::Application::UI::Colors {

void RedImageColorController::OnWake() {
    const auto image = SceneObject().FindComponent<Platform::UI::Image>();
    if (!image) {
        throw Core::Utils::Logs::KavuException("Image component not found").SetData("Origin", SceneObject().Name());
    }
    image->SetColor(Gameplay::UI::Colors::Red());
}

}  // namespace Kavu::Brask::Application::UI::Colors
