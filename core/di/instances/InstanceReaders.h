#pragma once

#include <memory>

#include "core/di/instances/IInstanceGetter.h"
#include "core/di/instances/ReachedFunc.h"
#include "core/di/instances/TryFunc.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/Func.h"
#include "platform/di/IResolver.h"
#include "platform/di/WeakResolver.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Core::DI::Instances {

// Makes the three readers of a slot of TBase read as T. Each keeps the container it was made from (weakly) and
// resolves the getter anew at every call, so it always sees the slot as it is at that moment.
template <class TBase, class T>
class InstanceReaders {
public:
    static Platform::DI::Func<T> MakeFunc(Platform::DI::IResolver& resolver) {
        auto weak = Platform::DI::WeakResolver(resolver);
        return Platform::DI::Func<T>([weak] { return Checked(Getter(weak)->template Get<T>()); });
    }

    static ReachedFunc<T> MakeReachedFunc(Platform::DI::IResolver& resolver) {
        auto weak = Platform::DI::WeakResolver(resolver);
        return ReachedFunc<T>([weak] { return Checked(Getter(weak)->template GetReached<T>()); });
    }

    static TryFunc<T> MakeTryFunc(Platform::DI::IResolver& resolver) {
        auto weak = Platform::DI::WeakResolver(resolver);
        return TryFunc<T>([weak] {
            std::shared_ptr<T> result;
            Getter(weak)->template TryGet<T>(result);
            return result;
        });
    }

private:
    static std::shared_ptr<IInstanceGetter<TBase>> Getter(const std::weak_ptr<Platform::DI::IResolver>& weak) {
        return Platform::DI::LockResolver(weak)->template Resolve<IInstanceGetter<TBase>>();
    }

    // Guards against getters other than InstanceProvider, which throws for an empty place itself.
    static std::shared_ptr<T> Checked(std::shared_ptr<T> instance) {
        if (!instance) {
            throw Utils::Logs::KavuException("Cannot get instance from instance provider. Instance is not set.")
                .SetData("Type", Platform::Text::TypeName<T>());
        }
        return instance;
    }
};

}  // namespace Kavu::Brask::Core::DI::Instances
