#pragma once

#include <cstdint>
#include <memory>

#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/ScreenController.h"
#include "core/di/KavuComponent.h"
#include "gameplay/scene/ui/the_end/ITheEndScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::UI::TheEnd {

class TheEndScreenController : public Core::DI::Components::KavuComponent, public virtual ITheEndScreenController {
public:
    using Interfaces = Platform::DI::List<ITheEndScreenController>;

    // How long the screen stays before the Continue button is offered.
    static constexpr std::int64_t ContinueDelayMs = 2000;

    // Set by content.
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _continueButton;

    Platform::Async::Task<> ShowAsync(bool value) override;

    void OnWake() override;
    void OnDestroy() override;

private:
    Application::UI::Screens::ScreenController& Screen() const;
    Application::UI::Buttons::KavuButtonController& ContinueButton() const;

    std::shared_ptr<Application::UI::Screens::ScreenController> _screenController;
    // Ends its waits with its object, so that an unloaded scene runs nothing more.
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay::UI::TheEnd
