#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

// Scene contents the benchmarks share, so that a whole-frame benchmark composes the same parts the benchmarks of
// each phase measure.
namespace Kavu::Bench {

// The distance between two resting pairs along the path.
inline constexpr float RestingPairSpacing = 10.0F;

// `pairs` pairs along the path, each a kinematic sphere resting in a turned box, far from the other pairs: every
// pair overlaps in every frame and none enters anew, as in a steady episode.
inline void AddRestingPairs(Platform::Engine::Scene& scene, int pairs) {
    namespace Physics = Platform::Physics;
    for (int i = 0; i < pairs; ++i) {
        const Platform::Engine::Vector3 at{static_cast<float>(i) * RestingPairSpacing, 0.0F, 0.0F};
        const auto sphere = scene.CreateChild("Sphere");
        sphere->Transform().SetPosition(at);
        sphere->AddComponent<Physics::SphereCollider>();
        sphere->AddComponent<Physics::RigidBody>()->SetIsKinematic(true);
        const auto box = scene.CreateChild("Box");
        box->Transform().SetPositionAndRotation(at, Platform::Engine::Quaternion::Euler(0.0F, 30.0F, 0.0F));
        box->AddComponent<Physics::BoxCollider>();
    }
}

// The behaviour each looping animator's state runs, so that a frame pays for a state behaviour too.
struct CountingBehaviour : Platform::Animation::StateBehaviour {
    std::int64_t updates = 0;
    void OnStateUpdated(Platform::Animation::Animator&, const Platform::Animation::StateInfo& info, int) override {
        benchmark::DoNotOptimize(updates += info.shortNameHash != 0 ? 1 : 0);
    }
};

// `count` enabled animators, each looping in a state with one behaviour, in groups of ten under a parent.
inline void AddLoopingAnimators(Platform::Engine::Scene& scene, int count) {
    namespace Anim = Platform::Animation;
    const auto controller = std::make_shared<Anim::AnimatorControllerAsset>(
        Anim::AnimatorControllerAsset{.name = "Loop",
                                      .states = {{.name = "Run",
                                                  .clip = {.seconds = 1.0F, .loop = true},
                                                  .rootVelocity = 2.0F,
                                                  .behaviours = {Anim::BehaviourFactory::Of<CountingBehaviour>()}}}});
    for (int i = 0; i < count; i += 10) {
        const auto parent = scene.CreateChild("Group");
        for (int j = i; j < i + 10 && j < count; ++j) {
            parent->CreateChild("Runner")->AddComponent<Anim::Animator>()->SetController(controller);
        }
    }
}

}  // namespace Kavu::Bench
