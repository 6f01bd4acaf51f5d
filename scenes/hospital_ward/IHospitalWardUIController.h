#pragma once

#include "app/ui/buttons/ButtonClick.h"
#include "platform/async/Task.h"

namespace Kavu::Brask::HospitalWard {

struct IHospitalWardUIController {
    virtual ~IHospitalWardUIController() = default;

    // Scales the skip button in; Clicked, or Canceled once the close withdrew it.
    virtual Platform::Async::Task<Application::UI::Buttons::ButtonClick> AwaitSkipAsync() = 0;
    // Withdraws the skip button, so that a later tap on it does nothing.
    virtual Platform::Async::Task<> CloseAsync() = 0;
};

}  // namespace Kavu::Brask::HospitalWard
