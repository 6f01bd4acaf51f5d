#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/di/Injection.h"
#include "platform/engine/Component.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::DI {

// A scene component that owns one container. Its wake builds the container synchronously (scopes wake before
// every other component of an activation batch), with as parent the top of the ParentOverride stack when this is
// a root scope of what is built under it, else the scope set in `parent`, else the override, else none; the entry
// points start in the next frame. The container is disposed when the scope's object is destroyed.
class ContainerScope : public Engine::Component {
public:
    // Set by content: the scope whose container this one falls back to. May be empty.
    std::weak_ptr<ContainerScope> parent;

    bool IsContainerScope() const override { return true; }

    void OnWake() override;
    void OnDestroy() override;

    // Called while the container builds, inside the wake.
    virtual void Configure(ContainerBuilder& builder);

    // Cancels the token, stops the ticks, disposes the container (its IDisposable objects in reverse build order)
    // and releases it. Nothing happens a second time.
    virtual void Dispose();

    // "<object name> (<scope type name>)"; after destruction the name the object had last.
    std::string OriginText() const;

    // Empty before the wake, after disposal, and when the build failed.
    const std::shared_ptr<Platform::DI::Container>& Container() const { return _container; }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return RequireContainer().Resolve<T>();
    }

    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        return RequireContainer().ResolveAll<T>();
    }

    // Instantiates the template under `parentObject` with injection by this scope's container: the instance's
    // scopes get this one as parent.
    std::shared_ptr<Engine::SceneObject> CreateChildFromTemplate(
        const Scenes::Template& templ, const std::shared_ptr<Engine::SceneObject>& parentObject);

    // Calls Construct of an existing object with its Inject list resolved here.
    template <class T>
    void Inject(T& object) {
        InjectInto(RequireContainer(), object);
    }

protected:
    Platform::DI::Container& RequireContainer() const;

private:
    std::shared_ptr<Platform::DI::Container> ParentContainer() const;
    bool NestedInBuildUnder(std::uint64_t overrideId) const;
    void ScheduleEntries();

    std::shared_ptr<Platform::DI::Container> _container;
    std::vector<Engine::EntryId> _ticks;
    // The parent override alive when the container was built (0 for none): scopes built under one override are
    // one build, so a scope below one of them is nested in that build.
    std::uint64_t _builtUnder = 0;
    // The object's name as last seen, for errors raised after its destruction has run.
    mutable std::string _objectName;
};

}  // namespace Kavu::Platform::DI
