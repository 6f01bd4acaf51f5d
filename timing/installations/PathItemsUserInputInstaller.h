#pragma once

#include <memory>
#include <utility>

#include "core/di/installers/KavuInstaller.h"
#include "platform/di/List.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "timing/input/IUserInputHandler.h"
#include "timing/input/IUserInputSubscriber.h"
#include "timing/tutorial/ITutorialPresenter.h"

namespace Kavu::Brask::Gameplay::Timings::Installations {

// Stands in until the item's tap input and tap-zone hints are built: the item's subscription keeps the handler it
// is given, and the hints record their phases on the ui channel.
class StandInItemUserInputSubscriber : public virtual Input::IUserInputSubscriber,
                                       public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Input::IUserInputSubscriber>;

    void RegisterUserInputHandler(std::shared_ptr<Input::IUserInputHandler> userInputHandler) override {
        _userInputHandler = std::move(userInputHandler);
    }
    void Unsubscribe() override { _userInputHandler.reset(); }

    // May be empty.
    const std::shared_ptr<Input::IUserInputHandler>& UserInputHandler() const { return _userInputHandler; }

private:
    std::shared_ptr<Input::IUserInputHandler> _userInputHandler;
};

class StandInTapZonePresenter : public virtual Tutorials::Presenters::ITapZonePresenter,
                                public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<Tutorials::Presenters::ITapZonePresenter>;

    void Show() override { Record("Show"); }
    void WhilePerfect() override { Record("WhilePerfect"); }
    void Hide() override { Record("Hide"); }

private:
    static void Record(const char* phase) {
        Platform::Engine::HeadlessEngine::Current().Record("ui", "TapZonePresenter", phase);
    }
};

// The tap subscription and tap-zone hints of a prop, hydrant or road sign.
class PathItemsUserInputInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<StandInItemUserInputSubscriber>().RegisterSingleton<StandInTapZonePresenter>();
    }
};

}  // namespace Kavu::Brask::Gameplay::Timings::Installations
