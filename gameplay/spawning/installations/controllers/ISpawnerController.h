#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/TypeName.h"

namespace Kavu::Brask::Gameplay::Spawning::Installations::Controllers {

// Hands out a spawner's item scope templates in a shuffled round robin, each as a new child scope.
struct ISpawnerController {
    virtual ~ISpawnerController() = default;

    // The T of a new instance of the next template (the instance's first T, pre-order).
    template <class T>
    std::shared_ptr<T> CreateNext() {
        const auto root = CreateNextInstance();
        auto found = root->template FindComponentUnder<T>(true);
        if (!found) {
            throw Platform::Engine::InvalidOperationError("The template " + root->Name() + " has no " +
                                                          Platform::Text::TypeName<T>());
        }
        return found;
    }

    // The number of templates; CreateNext leaves it as it is.
    virtual std::int32_t Count() const = 0;

protected:
    // The root of a new instance of the next template.
    virtual std::shared_ptr<Platform::Engine::SceneObject> CreateNextInstance() = 0;
};

}  // namespace Kavu::Brask::Gameplay::Spawning::Installations::Controllers
