/*
 * Lets a caller wait for a tap on the skip button and withdraw it; both act on the same button, so
 * a close can end a wait still pending.
 */
#pragma once

#include <memory>

#include "app/ui/buttons/KavuButtonController.h"
#include "core/di/KavuComponent.h"
#include "platform/di/List.h"
#include "scenes/hospital_ward/IHospitalWardUIController.h"

namespace Kavu::Brask::HospitalWard {

class HospitalWardUIController : public Core::DI::Components::KavuComponent, public virtual IHospitalWardUIController {
public:
    using Interfaces = Platform::DI::List<IHospitalWardUIController>;

    // Set by content.
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> skipButton;

    Platform::Async::Task<Application::UI::Buttons::ButtonClick> AwaitSkipAsync() override {
        return skipButton->AwaitClickAsync(true);
    }
    Platform::Async::Task<> CloseAsync() override;

    // Both methods use the button unchecked, so neither may be called after this.
    void OnDestroy() override { skipButton.reset(); }
};

}  // namespace Kavu::Brask::HospitalWard
