#pragma once

#include <string>

#include "app/IExceptionHandlerController.h"
#include "platform/di/List.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"

namespace Kavu::Brask::Application {

// Watches every line of the engine's log and raises FatalExceptionCaught for each fatal one. It derives from the
// engine's component directly and outlives scene loads, as the application scene does.
class ExceptionHandlerController : public Platform::Engine::Component, public virtual IExceptionHandlerController {
public:
    using Interfaces = Platform::DI::List<IExceptionHandlerController>;

    Platform::Engine::EventView<> FatalExceptionCaught() override { return Platform::Engine::EventView(_fatalExceptionCaught); }

    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleLog(const std::string& text, const std::string& stackTrace, Platform::Engine::LogLevel level);

    Platform::Engine::Event<> _fatalExceptionCaught;
    Platform::Engine::SubscriptionId _subscription = 0;
    bool _subscribed = false;
};

}  // namespace Kavu::Brask::Application
