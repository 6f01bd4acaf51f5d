#include "app/ExceptionHandlerController.h"

#include "core/utils/logs/KavuLogger.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Application {

void ExceptionHandlerController::OnWake() {
    _subscription = Platform::Engine::Log::MessageLogged().Subscribe(
        Platform::Engine::BindWeak(this, &ExceptionHandlerController::HandleLog));
    _subscribed = true;
    SceneObject().KeepAcrossLoads();
}

void ExceptionHandlerController::OnDestroy() {
    if (_subscribed) {
        Platform::Engine::Log::MessageLogged().Unsubscribe(_subscription);
        _subscribed = false;
    }
}

void ExceptionHandlerController::HandleLog(const std::string& text, const std::string&, Platform::Engine::LogLevel) {
    // Neither the stack trace nor the level is looked at: a fatal line of any level counts.
    if (Core::Utils::Logs::KavuLogger::IsFatal(text)) {
        _fatalExceptionCaught.Raise();
    }
}

}  // namespace Kavu::Brask::Application
