#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "animation/overrides/IAnimatorControllerLoader.h"
#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/di/IResolver.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Core::Animations::Overrides {

// Finds controller variants among the engine's resources, under the platform's folder for them.
class AnimatorControllerLoader : public virtual IAnimatorControllerLoader, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Platform::DI::IResolver>>;
    using Interfaces = Platform::DI::List<IAnimatorControllerLoader>;

    static constexpr std::string_view PathPrefix = Platform::Animation::AnimatorOverrideAsset::ResourcePrefix;
    static_assert(PathPrefix == "AnimatorOverrides/");

    explicit AnimatorControllerLoader(std::shared_ptr<Platform::DI::IResolver> objectResolver);

    // A missing resource is "AnimatorOverrideController is not found." with the data "Origin" and "path".
    std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> LoadAnimatorController(
        std::string overrideName) override;

private:
    // Weak: the resolver is one of the container's own singletons; it only names the origin of an error.
    std::weak_ptr<Platform::DI::IResolver> _objectResolver;
};

}  // namespace Kavu::Brask::Core::Animations::Overrides
