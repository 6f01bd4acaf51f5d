#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/di/instances/IInstanceGetter.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/utils/logs/KavuLogger.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Managed.h"
#include "platform/text/ToText.h"

namespace Kavu::Brask::Core::DI::Instances {

// A scope-local slot with two places, the current instance and the reached one. It keeps what is published alive
// until its scope is disposed and then drops it: an object holding the slot's setter may publish itself without
// keeping itself alive for ever. A disposed slot takes nothing more.
template <class TBase>
class InstanceProvider : public virtual IInstanceGetter<TBase>,
                         public virtual IInstanceSetter<TBase>,
                         public virtual Platform::DI::IDisposable,
                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IInstanceGetter<TBase>, IInstanceSetter<TBase>, Platform::DI::IDisposable>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;

    // The container is read for its origin only, so the provider keeps no reference to it.
    explicit InstanceProvider(std::shared_ptr<Platform::DI::IResolver> objectResolver)
        : _origin(LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(objectResolver.get())) {}

    void Set(std::shared_ptr<TBase> instance) override {
        ThrowIfDisposed(instance);
        _current = std::move(instance);
        LogPublished("Set: ", _current);
    }

    void SetReached(std::shared_ptr<TBase> instance) override {
        ThrowIfDisposed(instance);
        _reached = std::move(instance);
        LogPublished("SetReached: ", _reached);
    }

    void Dispose() override {
        _disposed = true;
        // Moved out first: releasing an object may run code that reads this slot.
        auto current = std::move(_current);
        auto reached = std::move(_reached);
    }

protected:
    std::shared_ptr<TBase> CurrentInstance() const override { return _current; }
    std::shared_ptr<TBase> ReachedInstance() const override { return _reached; }
    std::string InstanceOrigin() const override { return _origin; }

private:
    // A person publishes what it reached at every step of its loop.
    void LogPublished(std::string_view what, const std::shared_ptr<TBase>& instance) const {
        if constexpr (Utils::Logs::KavuLogger::KeepsPlainLines) {
            Utils::Logs::KavuLogger::With("InstanceSetter", std::string(what) + Platform::Text::ToText(instance))
                .SetData("Origin", _origin)
                .Log();
        }
    }

    // Emptying a disposed slot is harmless; filling it would hold the object past its scope again.
    void ThrowIfDisposed(const std::shared_ptr<TBase>& instance) const {
        if (_disposed && instance) {
            throw Platform::Engine::ObjectDisposedError("The instance provider of " + _origin + " is disposed");
        }
    }

    std::shared_ptr<TBase> _reached;
    std::shared_ptr<TBase> _current;
    std::string _origin;
    bool _disposed = false;
};

}  // namespace Kavu::Brask::Core::DI::Instances
