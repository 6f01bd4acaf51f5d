#include "platform/animation/AnimationLayer.h"

#include "platform/animation/Animator.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace Kavu::Platform::Animation {

namespace Eng = Platform::Engine;

AnimationLayer::AnimationLayer() {
    Eng::HeadlessEngine::Current().AddPhaseHook(Eng::FramePhase::Animation, [this] { Run(); });
}

AnimationLayer& AnimationLayer::Current() {
    return Eng::HeadlessEngine::Current().Extension<AnimationLayer>();
}

void AnimationLayer::Add(const std::shared_ptr<Animator>& animator) {
    _animators.push_back(animator);
    _joined = true;
}

void AnimationLayer::Remove(const Animator& animator) {
    for (auto& weak : _animators) {
        if (weak.lock().get() == &animator) {
            // Emptied, not erased: a pass may be walking the list.
            weak.reset();
            _left = true;
        }
    }
}

void AnimationLayer::Run() {
    if (_joined) {
        Reorder();
    } else if (_left) {
        std::erase_if(_animators, [](const auto& weak) { return weak.expired(); });
        _left = false;
    }
    const double dt = static_cast<double>(Eng::HeadlessEngine::Current().Options().stepUs) / 1e6;
    const auto count = _animators.size();
    // By index: an animator that wakes during the pass is appended beyond `count`.
    for (std::size_t i = 0; i < count; ++i) {
        const auto animator = _animators[i].lock();
        if (animator && animator->_registered && animator->IsActiveAndEnabled()) {
            animator->Step(dt);
        }
    }
}

// A walk of the scene tree, made only when animators have joined or left since the last pass; the engine's
// per-type component index will give this order without one.
void AnimationLayer::Reorder() {
    std::vector<std::weak_ptr<Animator>> ordered;
    ordered.reserve(_animators.size());
    const auto collect = [&ordered](const auto& self, const Eng::SceneObject& object) -> void {
        for (const auto& component : object.Components()) {
            if (auto animator = std::dynamic_pointer_cast<Animator>(component); animator && animator->_registered) {
                ordered.push_back(animator);
            }
        }
        for (const auto& child : object.Children()) {
            self(self, *child);
        }
    };
    auto& engine = Eng::HeadlessEngine::Current();
    for (const auto& scene : engine.Scenes()) {
        if (scene->IsLoaded()) {
            for (const auto& root : scene->Roots()) {
                collect(collect, *root);
            }
        }
    }
    for (const auto& root : engine.KeptRoots()) {
        collect(collect, *root);
    }
    _animators = std::move(ordered);
    _joined = false;
    _left = false;
}

}  // namespace Kavu::Platform::Animation
