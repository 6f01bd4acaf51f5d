/*
 * Chooses which of a prop's two breakable variants stands on the path and passes that variant's
 * break on as its own. OnWake hides both, and a later ShowHeavy or ShowLite brings one back.
 */
#include "gameplay/items/props/controllers/PropController.h"

#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

void PropController::OnWake() {
    // A prop may lack a variant: that passes here, and throws only when the missing one is to be
    // shown.
    for (const auto& variant : {_breakableHeavy, _breakableLite}) {
        if (variant) {
            variant->SceneObject().SetActive(false);
        }
    }
}

void PropController::OnDestroy() {
    _breakableHeavy.reset();
    _breakableLite.reset();
    _effect.reset();
}

void PropController::ShowHeavy() {
    Show(_breakableHeavy, "heavy");
}

void PropController::ShowLite() {
    Show(_breakableLite, "lite");
}

void PropController::Show(const std::shared_ptr<BreakableV2>& variant, const char* which) {
    if (!variant) {
        throw Platform::Engine::MissingReferenceError(std::string("The prop ") + SceneObject().Name() + " has no " +
                                                      which + " variant");
    }
    variant->SceneObject().SetActive(true);
    // Subscribed only when shown, so the hidden variant is never listened to. Each call subscribes
    // anew, so show a variant once.
    variant->Break().Subscribe(Platform::Engine::BindWeak(this, &PropController::OnVariantBroken));
}

void PropController::ShowEffect(bool value) {
    if (value) {
        _effect->Play();
    } else {
        _effect->Stop();
    }
}

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
