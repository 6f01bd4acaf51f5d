#pragma once

#include "core/di/KavuComponent.h"

namespace Kavu::Brask::Application::UI::Colors {

// Paints the text of its object the game's red when it wakes.
class RedTextColorController : public Core::DI::Components::KavuComponent {
public:
    void OnWake() override;
};

}  // namespace Kavu::Brask::Application::UI::Colors
