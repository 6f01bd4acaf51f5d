#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "core/di/installers/KavuInstaller.h"
#include "core/utils/logs/GameLog.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

// Until the canvas tap input is built: the scene's subscriber keeps the handler it is given and records when the
// scene cuts the input.
class CanvasUserInputSubscriber : public virtual Input::IUserInputSubscriber, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Input::IUserInputSubscriber>;

    static constexpr std::string_view UnsubscribedVerb = "UserInputUnsubscribed";

    void RegisterUserInputHandler(std::shared_ptr<Input::IUserInputHandler> userInputHandler) override {
        _userInputHandler = std::move(userInputHandler);
    }
    void Unsubscribe() override {
        _userInputHandler.reset();
        Core::Utils::Logs::GameLog::Record("CanvasUserInputSubscriber", UnsubscribedVerb);
    }

private:
    std::shared_ptr<Input::IUserInputHandler> _userInputHandler;
};

class CanvasUserInputInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<CanvasUserInputSubscriber>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
