#pragma once

#include <memory>
#include <vector>

#include "app/audio/KavuAudioSourceController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector3.h"
#include "platform/scenes/Template.h"

namespace Kavu::Platform::Physics {
class RigidBody;
}

namespace Kavu::Brask::Gameplay::Items::Props::Controllers {

// An object that breaks when struck hard enough, or often enough: it swaps itself for a pre-spawned broken object
// (or falls apart itself), plays a breaking sound, may push the bodies around it, and raises Break once. Driven by
// the engine alone; a strike is taken to come straight down at StrikeSpeed.
class BreakableV2 : public Platform::Engine::Component {
public:
    using TemplatePtr = std::shared_ptr<const Platform::Scenes::Template>;
    using Clip = std::shared_ptr<const Platform::Audio::AudioClip>;

    static constexpr float StrikeSpeed = 95.0f;
    static constexpr const char* PrespawnedName = "Prespawned destructible object";

    bool UseCollisionForce = false;
    float CollisionForce = 0.0f;
    bool UseHp = false;
    float MaxHp = 0.0f;
    bool UseThisObject = false;
    std::vector<TemplatePtr> CollisionTemplates;
    float CollisionEffectDuration = 0.0f;
    std::vector<Clip> BreakingSounds;
    std::vector<TemplatePtr> BrokenTemplates;
    float BreakDelay = 0.0f;
    std::vector<TemplatePtr> AfterDelayBrokenTemplates;
    bool ApplyExplosionForce = false;
    float ExplosionForce = 0.0f;
    float ExplosionRadius = 0.0f;
    bool CanReset = false;
    bool UseAutoDestruct = false;
    float AutoDestructTimer = 0.0f;
    // May be empty; stopped before the breaking sound plays.
    std::shared_ptr<Platform::Audio::AudioSource> CollisionAudio;

    Platform::Engine::EventView<> Break() { return Platform::Engine::EventView(_break); }

    bool IsBroken() const { return broken; }
    float CurrentHp() const { return currentHp; }
    const std::shared_ptr<Platform::Engine::SceneObject>& PrespawnedBroken() const { return _prespawnedBroken; }
    const std::shared_ptr<Platform::Engine::SceneObject>& PrespawnedBrokenDelay() const {
        return _prespawnedBrokenDelay;
    }
    const std::vector<std::shared_ptr<Platform::Engine::SceneObject>>& PrespawnedCollisionObjects() const {
        return _prespawnedCollisionObjects;
    }

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Platform::Engine::Collision& collision) override;
    void OnDestroy() override;

private:
    // False, with the warning written and the object deactivated, when the object cannot break.
    bool Disable(const char* reason);
    std::shared_ptr<Platform::Engine::SceneObject> Prespawn(const std::vector<TemplatePtr>& templates);
    void BreakBy(Platform::Physics::RigidBody& strikerBody);
    void BreakObject();
    void ShowImpact(const Platform::Engine::Collision& collision);
    void CountDownImpact(float seconds);
    void CountDownSecondStage(float seconds);
    void CountDownDestruction(float seconds);
    void TurnOffOwnParts();
    void DestroyPrespawned();

    float currentHp = 0.0f;
    bool broken = false;
    float delayTimer = 0.0f;
    float destructionTimer = 0.0f;
    std::shared_ptr<Application::Audio::KavuAudioSourceController> _breakAudio;
    float collEffTimer = 0.0f;
    bool delayedSpawned = false;
    bool orgKinematic = false;
    Platform::Engine::Vector3 orgPos;
    Platform::Engine::Quaternion orgRot;
    Platform::Engine::Vector3 otherAddVelocity;
    std::weak_ptr<Platform::Engine::SceneObject> otherCol;
    Platform::Engine::Vector3 otherOrgVel;
    std::shared_ptr<Platform::Engine::SceneObject> _prespawnedBroken;
    std::shared_ptr<Platform::Engine::SceneObject> _prespawnedBrokenDelay;
    std::vector<std::shared_ptr<Platform::Engine::SceneObject>> _prespawnedCollisionObjects;
    Platform::Engine::Event<> _break;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Controllers
