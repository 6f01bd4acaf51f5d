#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/engine/HeadlessEngine.h"
#include "platform/scenes/ResourceRegistry.h"

namespace Kavu::Platform::Scenes {

// Assets that content registers under a path ("AnimatorOverrides/<name>") and the game loads by it.
class Resources {
public:
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        Store().entries[path] = ResourceRegistry::Entry{std::type_index(typeid(T)), std::move(asset)};
    }

    // Empty when nothing of type T is registered under the path.
    template <class T>
    static std::shared_ptr<T> Find(const std::string& path) {
        const auto& entries = Store().entries;
        const auto it = entries.find(path);
        if (it == entries.end() || it->second.type != std::type_index(typeid(T))) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(it->second.asset);
    }

private:
    static ResourceRegistry& Store() { return Engine::HeadlessEngine::Current().Extension<ResourceRegistry>(); }
};

}  // namespace Kavu::Platform::Scenes
