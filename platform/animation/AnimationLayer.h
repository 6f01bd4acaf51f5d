#pragma once

#include <memory>
#include <vector>

namespace Kavu::Platform::Animation {

class Animator;

// The engine's animation phase: every enabled animator of an active object steps once, in pre-order of the
// objects. Animators join when they wake and leave when they are destroyed.
class AnimationLayer {
public:
    AnimationLayer();

    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    // The current engine's layer, installed into its animation phase on first use.
    static AnimationLayer& Current();

    void Add(const std::shared_ptr<Animator>& animator);
    void Remove(const Animator& animator);

    // One animation phase. An animator that joins during it steps from the next frame on.
    void Run();

private:
    void Reorder();

    std::vector<std::weak_ptr<Animator>> _animators;
    // Joining needs the tree's order; leaving only a compaction.
    bool _joined = false;
    bool _left = false;
};

}  // namespace Kavu::Platform::Animation
