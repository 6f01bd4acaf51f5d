#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"

namespace Kavu::Platform::UI {

// A floating-number template: the popup's look (its build) and how long an instance lives, in seconds.
struct FloatingNumberTemplate {
    std::string name;
    float lifetime = 1.0f;
    std::function<void(Engine::SceneObject& root)> build;
};

// The root of a spawned floating number: it carries the text and removes its object once its lifetime has passed,
// in the update phase of the first frame at least that long after the spawn.
class FloatingNumber : public Engine::Component {
public:
    const std::string& Text() const { return _text; }
    std::int64_t ExpiresAtUs() const { return _expiresAtUs; }

    void OnUpdate() override;

private:
    friend class FloatingNumbers;

    std::string _text;
    std::int64_t _expiresAtUs = 0;
};

class FloatingNumbers {
public:
    // An instance of `templ` under `parent` at `localPos` showing `text`, recorded on the ui channel as
    // `FloatingNumber text=<text> lifetime=<seconds>`; removed after the template's lifetime. A lifetime below
    // zero or not a number is refused with InvalidOperationError.
    static std::shared_ptr<Engine::SceneObject> Spawn(const FloatingNumberTemplate& templ,
                                                      const std::shared_ptr<Engine::SceneObject>& parent,
                                                      Engine::Vector3 localPos, std::string text);
};

}  // namespace Kavu::Platform::UI
