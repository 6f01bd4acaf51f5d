#pragma once

#include <functional>
#include <memory>

#include "gameplay/items/ItemKind.h"
#include "gameplay/items/handling/IItemHandler.h"
#include "gameplay/positioning/gaps/IReachedItemGap.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "gameplay/scene/audio/FightingSoundKind.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/SceneObject.h"
#include "tests/reactions/rig/RigAnimations.h"
#include "tests/reactions/rig/RigClock.h"
#include "tests/reactions/rig/RigEnemies.h"
#include "tests/reactions/rig/RigItems.h"
#include "tests/reactions/rig/RigPlayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingPlayerServices.h"
#include "tests/support/fakes/RecordingRootMotionSwitcher.h"
#include "tests/support/fakes/RecordingSounds.h"

namespace Kavu::Testing::Reactions {

// The player's scope for one reaction: the rig's fakes, the real gap awaiter over a person running at a set
// speed, the real chaser providers and the player's real reaction and reach tables. Handlers come from the
// tables by item kind, as the handling loop gets them.
//
// A test scripts the taps (input->taps), the commands' and states' delays (animations->Script, states->Script, and
// the plain delays of jumps, modes, body and chasers), runs the handler, and compares Lines(mark) with the whole
// expected timeline: every fake writes what it was asked and when its task completed, stamped in ms.
class ReactionRig {
public:
    // Units a second; at the 10 ms step 25 moves the player a quarter unit a frame, so gap thresholds fall
    // between frames and the frame of each wait's end is plain.
    static constexpr float DefaultSpeed = 25.0F;

    explicit ReactionRig(float speed = DefaultSpeed);

    // Builds the scope; `more` adds registrations of a later reaction's services.
    void Build(const std::function<void(Platform::DI::ContainerBuilder&)>& more = {});
    // Disposes the scope as its object's destruction does; the player's pending completions are dropped with it,
    // the chasers' go on: they belong to the enemies' scopes.
    void DisposeScope();

    std::shared_ptr<Brask::Gameplay::Items::Handling::IItemHandler> Handler(ItemKind kind);
    std::shared_ptr<Brask::Gameplay::Gaps::IReachedItemGap> Gap(ItemKind kind);

    // A hobo or the scorpion boss chasing the player, put into the scope's chaser provider; its kills and moves
    // run on the enemies' clock.
    std::shared_ptr<RigHoboChaser> ChasingHobo();
    std::shared_ptr<RigScorpionBossChaser> ChasingScorpionBoss();

    template <class T>
    std::shared_ptr<T> Resolve() {
        return container->Resolve<T>();
    }

    std::shared_ptr<RigClock> clock = std::make_shared<RigClock>();
    std::shared_ptr<RigClock> enemyClock = std::make_shared<RigClock>();
    std::shared_ptr<MovingPerson> person;
    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>(clock);
    std::shared_ptr<ScriptedAnimations> animations = std::make_shared<ScriptedAnimations>(clock);
    std::shared_ptr<ScriptedStates> states = std::make_shared<ScriptedStates>(clock);
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::shared_ptr<RigCameras> cameras = std::make_shared<RigCameras>();
    std::shared_ptr<RigModes> modes = std::make_shared<RigModes>(clock);
    std::shared_ptr<RigJumps> jumps = std::make_shared<RigJumps>(clock);
    std::shared_ptr<RigBody> body = std::make_shared<RigBody>(clock);
    std::shared_ptr<RigItemProvider> items = std::make_shared<RigItemProvider>();
    std::shared_ptr<PlayerAnimation::RecordingGroundLevelProvider> groundLevel =
        std::make_shared<PlayerAnimation::RecordingGroundLevelProvider>();
    std::shared_ptr<RecordingRootMotionSwitcher> rootMotion = std::make_shared<RecordingRootMotionSwitcher>();
    std::shared_ptr<RecordingAudioController<Brask::Gameplay::Audio::AtmosphereSoundKind>> atmosphere =
        std::make_shared<RecordingAudioController<Brask::Gameplay::Audio::AtmosphereSoundKind>>();
    std::shared_ptr<RecordingAudioController<Brask::Gameplay::Audio::FightingSoundKind>> fightSounds =
        std::make_shared<RecordingAudioController<Brask::Gameplay::Audio::FightingSoundKind>>();
    std::shared_ptr<RigAttacks> attacks;
    // The reached item of the player's scope, read by the exchanges' readers; none reads the reader's error.
    std::shared_ptr<PathItems::IItem<>> reached;
    std::shared_ptr<Platform::DI::Container> container;

private:
    void RegisterFakes(Platform::DI::ContainerBuilder& builder);
    template <class T>
    void RegisterReader(Platform::DI::ContainerBuilder& builder);

    std::shared_ptr<Platform::Engine::SceneObject> _holder;
};

// A fresh rig in every test, its scope built and disposed with the test.
class ReactionFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Builds the rig's scope; a later reaction's fixture adds its services here.
    virtual void BuildRig() { rig->Build(); }

    // Runs the handler of the item's kind on the item and steps frames until it ends (or the limit).
    void Handle(const std::shared_ptr<PathItems::IItem<>>& item, std::int64_t limitMs = 10000);

    std::unique_ptr<ReactionRig> rig;
};

}  // namespace Kavu::Testing::Reactions
