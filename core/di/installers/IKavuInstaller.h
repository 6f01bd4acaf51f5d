#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/di/enumerable/IKavuEnumerable.h"
#include "core/di/enumerable/KavuEnumerable.h"
#include "core/di/instances/InstanceReaders.h"
#include "core/di/instances/ReachedFunc.h"
#include "core/di/instances/TryFunc.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/ContainerError.h"
#include "platform/di/Func.h"
#include "platform/di/IResolver.h"
#include "platform/di/Instantiation.h"
#include "platform/di/WeakResolver.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/scenes/Template.h"
#include "platform/text/ToText.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::Installers {

// What RegisterTemplateFactory offers its scope: from a key to the T of a new instance of the key's template.
template <class TKey, class T>
using TemplateFactoryFunc = std::function<std::shared_ptr<T>(TKey)>;

// The fifteen registration primitives: every registration of an installer goes through one of them into the
// builder of the scope that created it. Each primitive is one form of the container builder.
struct IKavuInstaller {
    virtual ~IKavuInstaller() = default;

    // The TComponent found under the installer's transform when the container builds, as every interface it has.
    template <class TComponent>
    void RegisterController() {
        InstallerBuilder().RegisterComponentUnder<TComponent>(InstallerTransform()).AsInterfaces();
    }

    template <class T>
    void RegisterSingleton() {
        InstallerBuilder().Register<T>(Platform::DI::Lifetime::Singleton).AsInterfaces();
    }

    // The object `make` returns, made once by the registering container at its first resolution there, as every
    // interface it has: for one class registered many times over, each time with its own constants.
    template <class T>
    void RegisterSingleton(std::function<std::shared_ptr<T>(Platform::DI::IResolver&)> make) {
        InstallerBuilder().RegisterFactory<T>(std::move(make), Platform::DI::Lifetime::Singleton).AsInterfaces();
    }

    template <class T>
    void RegisterSingletonAsSelf() {
        InstallerBuilder().Register<T>(Platform::DI::Lifetime::Singleton).AsSelf();
    }

    // Runs the six phases.
    virtual void Register() = 0;

    template <class TComponent>
    void RegisterControllerAsSelf() {
        InstallerBuilder().RegisterComponentUnder<TComponent>(InstallerTransform()).AsSelf();
    }

    // A KavuEnumerable made now from `controllers`, injected as IKavuEnumerable<T>.
    template <class T>
    void RegisterKavuEnumerable(const std::optional<std::vector<std::shared_ptr<T>>>& controllers) {
        InstallerBuilder()
            .RegisterInstance(std::make_shared<Enumerable::KavuEnumerable<T>>(controllers))
            .template As<Enumerable::IKavuEnumerable<T>>();
    }

    // The T of a new instance of `controller` (the template T belongs to) under the installer's transform, made
    // for every resolution.
    template <class T>
    void RegisterControllerInNewTemplate(std::shared_ptr<const Platform::Scenes::Template> controller) {
        InstallerBuilder()
            .RegisterComponentInNewInstance<T>(std::move(controller), InstallerTransform(),
                                               Platform::DI::Lifetime::Transient)
            .AsInterfaces();
    }

    template <class T>
    void RegisterTransient() {
        InstallerBuilder().Register<T>(Platform::DI::Lifetime::Transient).AsInterfaces();
    }

    template <class T>
    void RegisterTransientAsSelf() {
        InstallerBuilder().Register<T>(Platform::DI::Lifetime::Transient).AsSelf();
    }

    // A function from TKey to T, one per resolving container: for a key it instantiates the template
    // `findByKeyFunc(key)` with injection by that container under the installer's transform (local pose) and
    // returns the instance's T.
    template <class TKey, class T>
    void RegisterTemplateFactory(std::function<std::shared_ptr<const Platform::Scenes::Template>(TKey)> findByKeyFunc) {
        using Factory = TemplateFactoryFunc<TKey, T>;
        std::weak_ptr<Platform::Engine::Transform> parent = InstallerTransform().SharedFromThis();
        InstallerBuilder().RegisterValue<Factory>([findByKeyFunc, parent](Platform::DI::IResolver& resolver) {
            auto weak = Platform::DI::WeakResolver(resolver);
            return Factory([findByKeyFunc, parent, weak](TKey key) -> std::shared_ptr<T> {
                const auto container =
                    std::dynamic_pointer_cast<Platform::DI::Container>(Platform::DI::LockResolver(weak));
                const auto templ = findByKeyFunc(key);
                if (!templ) {
                    throw Platform::DI::ContainerError("No template of " + Platform::Text::TypeName<T>() + " for key " +
                                                       Platform::Text::ToText(key));
                }
                const auto under = parent.lock();
                if (!under) {
                    throw Platform::DI::ContainerError("The parent of a new " + templ->name + " instance is gone");
                }
                const auto root =
                    Platform::DI::InstantiateWithInjection(*templ, under->SceneObject().SharedFromThis(), *container);
                auto found = root->template FindComponentUnder<T>(true);
                if (!found) {
                    throw Platform::DI::ContainerError("The template " + templ->name + " has no " +
                                                       Platform::Text::TypeName<T>());
                }
                return found;
            });
        });
    }

    // The slot, as a singleton resolvable as IInstanceGetter<T> and IInstanceSetter<T>.
    template <class T, class TInstanceProvider>
    void RegisterInstanceProvider() {
        InstallerBuilder().Register<TInstanceProvider>(Platform::DI::Lifetime::Singleton).AsInterfaces();
    }

    template <class TBase, class T>
    void RegisterInstanceProviderTryFunc() {
        InstallerBuilder().RegisterValue<Instances::TryFunc<T>>(&Instances::InstanceReaders<TBase, T>::MakeTryFunc);
    }

    template <class TBase, class T>
    void RegisterInstanceProviderReachedFunc() {
        InstallerBuilder().RegisterValue<Instances::ReachedFunc<T>>(
            &Instances::InstanceReaders<TBase, T>::MakeReachedFunc);
    }

    template <class TBase, class T>
    void RegisterInstanceProviderFunc() {
        InstallerBuilder().RegisterValue<Platform::DI::Func<T>>(&Instances::InstanceReaders<TBase, T>::MakeFunc);
    }

protected:
    virtual Platform::DI::ContainerBuilder& InstallerBuilder() = 0;
    virtual Platform::Engine::Transform& InstallerTransform() = 0;
};

}  // namespace Kavu::Brask::Core::DI::Installers
