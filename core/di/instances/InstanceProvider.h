#pragma once

#include <memory>
#include <string>

#include "core/di/instances/IInstanceGetter.h"
#include "core/di/instances/IInstanceSetter.h"
#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/utils/logs/KavuLogger.h"
#include "platform/di/IResolver.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"
#include "platform/text/ToText.h"

namespace Kavu::Brask::Core::DI::Instances {

// A scope-local slot with two places, the current instance and the reached one. It holds references only and
// never owns what it is given beyond keeping it alive.
template <class TBase>
class InstanceProvider : public virtual IInstanceGetter<TBase>,
                         public virtual IInstanceSetter<TBase>,
                         public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IInstanceGetter<TBase>, IInstanceSetter<TBase>>;
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;

    // The container is read for its origin only, so the provider keeps no reference to it.
    explicit InstanceProvider(std::shared_ptr<Platform::DI::IResolver> objectResolver)
        : _origin(LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(objectResolver.get())) {}

    void Set(std::shared_ptr<TBase> instance) override {
        _current = std::move(instance);
        Utils::Logs::KavuLogger::With("InstanceSetter", "Set: " + Platform::Text::ToText(_current))
            .SetData("Origin", _origin)
            .Log();
    }

    void SetReached(std::shared_ptr<TBase> instance) override {
        _reached = std::move(instance);
        Utils::Logs::KavuLogger::With("InstanceSetter", "SetReached: " + Platform::Text::ToText(_reached))
            .SetData("Origin", _origin)
            .Log();
    }

protected:
    std::shared_ptr<TBase> CurrentInstance() const override { return _current; }
    std::shared_ptr<TBase> ReachedInstance() const override { return _reached; }
    std::string InstanceOrigin() const override { return _origin; }

private:
    std::shared_ptr<TBase> _reached;
    std::shared_ptr<TBase> _current;
    std::string _origin;
};

}  // namespace Kavu::Brask::Core::DI::Instances
