#pragma once

#include <memory>

#include "app/ui/screens/IScreenController.h"
#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "platform/ui/UiGroup.h"

namespace Kavu::Brask::Application::UI::Screens {

// A panel that fades in and out over 0.2 s. It takes touches only while fully shown: interactable after the fade
// in, non-interactable before the fade out.
class ScreenController : public Core::DI::Components::KavuComponent, public virtual IScreenController {
public:
    using Interfaces = Platform::DI::List<IScreenController>;

    static constexpr float FadeTime = 0.2f;

    Platform::Async::Task<> ShowAsync(bool value) override;
    void ShowInstant(bool value) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Platform::UI::UiGroup& Group() const;
    void SetTouchable(bool value);

    std::shared_ptr<Platform::UI::UiGroup> _uiGroup;
};

}  // namespace Kavu::Brask::Application::UI::Screens
