/*
 * Spawns popups that show a text for a set time and then destroy themselves. Spawn checks the
 * lifetime, turns it into an absolute expiry on the engine clock and builds the object through a
 * one-off template; the FloatingNumber on its root then compares that expiry with the clock on
 * each update.
 */
#include "platform/ui/FloatingNumbers.h"

#include <cmath>
#include <utility>

#include "platform/engine/Errors.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/scenes/Instantiate.h"
#include "platform/scenes/Template.h"
#include "platform/text/NumberText.h"
#include "platform/ui/UiRecord.h"

namespace Kavu::Platform::UI {

void FloatingNumber::OnUpdate() {
    if (SceneObject().IsAlive() && Engine::HeadlessEngine::Current().NowUs() >= _expiresAtUs) {
        Engine::Destroy(SceneObject());
    }
}

std::shared_ptr<Engine::SceneObject> FloatingNumbers::Spawn(const FloatingNumberTemplate& templ,
                                                            const std::shared_ptr<Engine::SceneObject>& parent,
                                                            Engine::Vector3 localPos, std::string text) {
    // The negated comparison also catches NaN, which compares false with everything; infinity
    // passes it and needs its own test, since it has no microsecond count.
    if (!(templ.lifetime >= 0.0f) || std::isinf(templ.lifetime)) {
        throw Engine::InvalidOperationError("The floating number " + templ.name + " has no valid lifetime");
    }
    // Seconds become whole microseconds: 0.5 gives 500000. Zero is allowed and expires at the
    // first update.
    const auto lifetimeUs = static_cast<std::int64_t>(std::llround(static_cast<double>(templ.lifetime) * 1e6));
    const auto expiresAtUs = Engine::HeadlessEngine::Current().NowUs() + lifetimeUs;
    // The lambda borrows templ and text, so it must run before Spawn returns.
    const Scenes::Template instance{templ.name, [&templ, &text, expiresAtUs](Engine::SceneObject& root) {
                                        if (templ.build) {
                                            templ.build(root);
                                        }
                                        const auto number = root.AddComponent<FloatingNumber>();
                                        number->_text = text;
                                        number->_expiresAtUs = expiresAtUs;
                                    }};
    const auto root = Scenes::Instantiate(instance, parent, Scenes::Placement::Local(localPos));
    RecordUi(*root->FindComponent<FloatingNumber>(), "FloatingNumber",
             {{"text", text}, {"lifetime", Text::FormatFloat(templ.lifetime)}});
    return root;
}

}  // namespace Kavu::Platform::UI
