/*
 * Loads controller variants by name for the character providers: it turns the name into a resource
 * path, looks the asset up and throws when nothing is found, so callers never receive an empty
 * pointer.
 */
#include "animation/overrides/AnimatorControllerLoader.h"

#include "core/di/lifetime_scopes/ObjectResolverExtensions.h"
#include "core/utils/logs/KavuException.h"
#include "platform/di/WeakResolver.h"
#include "platform/scenes/Resources.h"

namespace Kavu::Brask::Core::Animations::Overrides {

AnimatorControllerLoader::AnimatorControllerLoader(std::shared_ptr<Platform::DI::IResolver> objectResolver)
    : _objectResolver(Platform::DI::WeakResolver(*objectResolver)) {}

std::shared_ptr<const Platform::Animation::AnimatorOverrideAsset> AnimatorControllerLoader::LoadAnimatorController(
    std::string overrideName) {
    const auto path = Platform::Animation::AnimatorOverrideAsset::ResourcePath(overrideName);
    auto controller = Platform::Scenes::Resources::Find<const Platform::Animation::AnimatorOverrideAsset>(path);
    if (!controller) {
        // The resolver is locked only on this failure path, because its one use is to name the
        // origin in the error; a successful load never needs it alive.
        const auto resolver = _objectResolver.lock();
        throw Utils::Logs::KavuException("AnimatorOverrideController is not found.")
            .SetData("Origin", DI::LifetimeScopes::ObjectResolverExtensions::GetOriginDisplayName(resolver.get()))
            .SetData("path", path);
    }
    return controller;
}

}  // namespace Kavu::Brask::Core::Animations::Overrides
