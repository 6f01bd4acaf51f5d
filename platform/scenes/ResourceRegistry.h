#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace Kavu::Platform::Scenes {

// The assets content registered under a path, with the type each was registered as; one per engine.
struct ResourceRegistry {
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> asset;
    };
    std::map<std::string, Entry> entries;
};

}  // namespace Kavu::Platform::Scenes
