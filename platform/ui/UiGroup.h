#pragma once

#include "platform/engine/Component.h"

namespace Kavu::Platform::UI {

// The fade and input group of a UI panel and everything under it. Setters are recorded on the ui channel; a
// tween writes the alpha through WriteAlpha, which records nothing, so a fade shows as one tween record.
class UiGroup : public Engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    void WriteAlpha(float alpha) { _alpha = alpha; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);

    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool value);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksTouches = true;
};

// Whether a touch reaches `component`: it is alive, enabled and active in the hierarchy, and every UiGroup on its
// object and above it is interactable and blocks touches.
bool TouchesReach(const Engine::Component& component);

}  // namespace Kavu::Platform::UI
