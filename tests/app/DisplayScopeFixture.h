#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/scene/IPopupController.h"
#include "platform/async/Waits.h"
#include "platform/di/Func.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "tests/app/WidgetFixture.h"

namespace Kavu::Testing {

// The popup component of a gameplay scene, recorded on the ui channel; each popup lasts `lifetimeMs`.
class FakePopupController : public Brask::Core::DI::Components::KavuComponent,
                            public virtual Brask::Gameplay::IPopupController {
public:
    std::int64_t lifetimeMs = 1000;

    Platform::Async::Task<> ShowScoreDeltaAsync(std::int32_t scoreDelta) override {
        Platform::Engine::HeadlessEngine::Current().Record("ui", SceneObject().Path(), "Popup",
                                                           {{"text", "+" + std::to_string(scoreDelta)}});
        return Platform::Async::Delay(lifetimeMs);
    }
    Platform::Async::Task<> ShowKeyFoundAsync() override {
        Platform::Engine::HeadlessEngine::Current().Record("ui", SceneObject().Path(), "Popup",
                                                           {{"text", "Key found"}});
        return Platform::Async::Delay(lifetimeMs);
    }
};

// An installer that hands the scope a reader of one fixed model object, as the application scopes do.
template <class T>
class ReaderInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

    static std::shared_ptr<T>& Model() {
        static std::shared_ptr<T> model;
        return model;
    }

protected:
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar&) override {
        std::weak_ptr<T> weak = Model();
        InstallerBuilder().template RegisterValue<Platform::DI::Func<T>>(
            [weak](Platform::DI::IResolver&) { return Platform::DI::Func<T>([weak] { return weak.lock(); }); });
    }
};

// The popup component under the scope, which in a gameplay scene the score installer registers.
class PopupInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    void RegisterControllers(Brask::Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterControllerAsSelf<Brask::Gameplay::IPopupController>();
    }
};

// A scope listing a model reader and then the installers under test.
template <class TModel, class... TInstallers>
struct DisplayScope : public Brask::Core::DI::LifetimeScopes::Scope {
protected:
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<ReaderInstaller<TModel>>();
        (registrar.RegisterInstaller<TInstallers>(), ...);
    }
};

}  // namespace Kavu::Testing
