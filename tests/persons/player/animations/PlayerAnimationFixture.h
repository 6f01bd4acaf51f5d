/*
 * Builds a headless player whose animation runs on its real installers while the services around
 * it write what they are asked to do into an event log. SetUp prepares the animator assets,
 * MakePlayer builds the scene and starts the scope, and Enter then moves the animator from state
 * to state. Tests take a mark in the log, act, and look for records from that mark on. Resolving a
 * service or entering a state needs MakePlayer first, since the scope pointer is empty until then.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <string>

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/AnimatorStateHandlerAddonsInstaller.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/handlers/AnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/AnimatorStateHandlerProcessor.h"
#include "animation/handlers/addons/ApplyRootMotionDuringStateAddonExecutor.h"
#include "animation/overrides/AnimatorControllerLoader.h"
#include "animation/overrides/AnimatorOverrideInstaller.h"
#include "animation/overrides/AnimatorOverridesController.h"
#include "animation_tables/animators/behaviors/AnimatorBehaviors.h"
#include "animation_tables/animators/clips/PlayerAnimatorOverride.h"
#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "animation_tables/factories/by_key/PlayerAttackAnimationClipsByStatesFactoryInstaller.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "gameplay/positioning/GroundSubLevel.h"
#include "gameplay/positioning/IGroundLevelFollower.h"
#include "gameplay/positioning/IGroundLevelProvider.h"
#include "gameplay/scene/GameplayModeProvider.h"
#include "persons/player/IPlayerCameraPresenter.h"
#include "persons/player/animations/PlayerAnimationPresenter.h"
#include "persons/player/animations/PlayerAnimatorControllerProvider.h"
#include "persons/player/animations/PlayerAnimatorSetProvider.h"
#include "persons/player/animations/PlayerGameplayModePresenter.h"
#include "persons/player/animations/set_transitions/PlayerAnimatorSetTransitionInstaller.h"
#include "persons/player/effects/IPlayerEffectController.h"
#include "persons/player/skins/PlayerSkinController.h"
#include "persons/player/skins/PlayerSkinPresenter.h"
#include "persons/player/skins/PlayerSkinsController.h"
#include "persons/player/sounds/IPlayerAnimationSoundController.h"
#include "persons/player/weapons/WeaponController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerAsset.h"
#include "platform/animation/AnimatorOverrideAsset.h"
#include "platform/di/List.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/scenes/Resources.h"
#include "platform/text/Enum.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/RecordingPlayerServices.h"
#include "tests/support/fakes/RecordingRootMotionSwitcher.h"
#include "timing/input/subscription/IUserInputSubscriptionManager.h"

// The player's animation as its scope binds it, on recording fakes of the services its handlers and presenters
// drive. Every fake writes `animator <fake> <operation> [fields]`.
namespace Kavu::Testing::PlayerAnimation {

namespace Players = Brask::Gameplay::Items::Persons::Players;
using PlayerState = Brask::Generated::Enums::Animators::States::PlayerAnimatorState;
using PlayerOverride = Brask::Generated::Animators::Clips::PlayerAnimatorOverride;

// What the person recipe and the player's base installer would give: kinematics, the processors, the presenters
// and providers of the player's animation, its skins and weapons from its object.
class FakePlayerInstaller : public Brask::Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // Both types are components that MakePlayer adds to the player object, so a change here has to
    // be matched there.
    void RegisterControllers(Brask::Core::DI::Registrars::IKavuControllerRegistrar& registrar) override {
        registrar.RegisterController<Players::Skins::PlayerSkinsController>()
            .RegisterController<Players::Weapons::WeaponController>();
    }
    void RegisterSingletons(Brask::Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        namespace Anim = Brask::Core::Animations;
        // Singletons, so the recorder a test resolves is the very object the handlers and
        // presenters use. The handler tests depend on this: they cast the velocity provider back
        // to its recording type and write a starting speed into it.
        registrar.RegisterSingleton<RecordingVelocityProvider>()
            .RegisterSingleton<RecordingRotationProvider>()
            .RegisterSingleton<RecordingRootMotionSwitcher>()
            .RegisterSingleton<RecordingGroundLevelFollower>()
            .RegisterSingleton<RecordingGroundLevelProvider>()
            .RegisterSingleton<RecordingPlayerSounds>()
            .RegisterSingleton<RecordingPlayerEffect>()
            .RegisterSingleton<RecordingInputGate>()
            .RegisterSingleton<RecordingCameras>()
            .RegisterSingleton<Brask::Gameplay::GameplayModeProvider>()
            .RegisterSingleton<Anim::Handlers::Addons::ApplyRootMotionDuringStateAddonExecutor>()
            .RegisterSingleton<Anim::Handlers::AnimatorStateAddonHandlerProcessor<PlayerState>>()
            .RegisterSingleton<Anim::Handlers::AnimatorStateHandlerProcessor<PlayerState>>()
            .RegisterSingleton<Anim::Overrides::AnimatorControllerLoader>()
            .RegisterSingleton<Players::Skins::PlayerSkinPresenter>()
            .RegisterSingleton<Players::Animations::PlayerGameplayModePresenter>()
            .RegisterSingleton<Players::Animations::PlayerAnimationPresenter>()
            .RegisterSingleton<Players::Animations::PlayerAnimatorControllerProvider>()
            .RegisterSingleton<Players::Animations::PlayerAnimatorSetProvider>();
    }
};

// The player's animation installers in the order of its scope, around the fakes.
class PlayerAnimationScope : public Brask::Core::DI::LifetimeScopes::Scope {
protected:
    // The state-typed installers all take the same PlayerState, the enum from which the fixture
    // also builds the controller's states. FakePlayerInstaller closes the chain with the services
    // and presenters.
    void RegisterInstallers(Brask::Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        namespace Anim = Brask::Core::Animations;
        registrar.RegisterInstaller<Anim::AnimatorSetTransitionInstaller<PlayerState>>()
            .RegisterInstaller<Anim::AnimatorParametersInstaller<PlayerState>>()
            .RegisterInstaller<Anim::Overrides::AnimatorOverrideInstaller<PlayerState>>()
            .RegisterInstaller<Anim::NoRootMotionAnimatorInstaller<PlayerState>>()
            .RegisterInstaller<Brask::Generated::Animators::Installers::PlayerAnimatorInstaller>()
            .RegisterInstaller<Players::Animations::SetTransitions::PlayerAnimatorSetTransitionInstaller>()
            .RegisterInstaller<Brask::Generated::Factories::ByKey::PlayerAttackAnimationClipsByStatesFactoryInstaller>()
            .RegisterInstaller<Anim::RandomValuesInstaller<PlayerState>>()
            .RegisterInstaller<Anim::AnimatorStateHandlerAddonsInstaller>()
            .RegisterInstaller<FakePlayerInstaller>();
    }
};

// Owns the assets and the scene objects of one test. GoogleTest makes a new fixture object for
// each test, so nothing stored here carries over to the next one.
class PlayerAnimationFixture : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up goes first; the rest of this method and MakePlayer build on the engine
        // fixture.
        EngineFixture::SetUp();
        controller = std::make_shared<Platform::Animation::AnimatorControllerAsset>();
        controller->name = "Player";
        // One state for each enum member, named exactly like it, so a PlayerState added to the
        // enum becomes playable here without an edit. Each state carries one
        // PlayerAnimatorBehavior.
        for (const auto& member : Platform::Text::EnumMembers<PlayerState>()) {
            controller->states.push_back({.name = std::string(member.name),
                                          .behaviours = {Platform::Animation::BehaviourFactory::Of<
                                              Brask::Generated::Animators::Behaviors::PlayerAnimatorBehavior>()}});
        }
        // Given as text, so it has to stay equal to the name of one of the states added above;
        // renaming that enum member would not be caught by the compiler here.
        controller->defaultState = "InitialSet";
        for (const auto& variant : Platform::Text::EnumMembers<PlayerOverride>()) {
            // The enum name with a fixed ending: GiantBoss becomes "GiantBossPlayerOverride". The
            // presenter tests look for these full names in the SetController records.
            const auto name = std::string(variant.name) + "PlayerOverride";
            // Registered before a player exists, so the variants are in place by the time the
            // scope first asks for one. They all share the base controller and list no clips,
            // which means that a switch of variant shows in the log by its name and leaves the set
            // of states as it was.
            Platform::Scenes::Resources::Register(
                Platform::Animation::AnimatorOverrideAsset::ResourcePath(name),
                std::make_shared<Platform::Animation::AnimatorOverrideAsset>(Platform::Animation::AnimatorOverrideAsset{
                    .name = name, .baseController = controller, .clips = {}}));
        }
    }

    // The player with its two skins of one part each, a road sign and a saw, both hidden; the scope starts in the
    // next frame and the animator is then enabled in its first state.
    void MakePlayer() {
        // The lambda fills the fixture's own fields, so tests can look at the same objects that
        // the components work on.
        Engine().BuildScene("PlayerScene", [&](Platform::Engine::Scene& scene) {
            player = scene.CreateChild("Player");
            roadSign = player->CreateChild("RoadSign");
            saw = player->CreateChild("Saw");
            gameplaySkin = player->CreateChild("GameplaySkin");
            hospitalSkin = player->CreateChild("HospitalSkin");
            // All four start hidden, so a part that a test later finds active was shown by the
            // code under test and not by the scene.
            for (const auto& hidden : {roadSign, saw, gameplaySkin, hospitalSkin}) {
                hidden->SetActive(false);
            }
            animator = player->AddComponent<Platform::Animation::Animator>();
            animator->SetController(controller);
            player->AddComponent<Brask::Core::Animations::Overrides::AnimatorOverridesController>();
            // Two components of the same type sit on one object and differ by `_skin`; each lists
            // just its own part. With one part each, a test can tell the worn skin from the active
            // flag of a single object.
            player->AddComponent<Players::Skins::PlayerSkinController>([this](Players::Skins::PlayerSkinController& c) {
                c._skinElements = {gameplaySkin};
                c._skin = Players::Skins::PlayerSkin::Gameplay;
            });
            player->AddComponent<Players::Skins::PlayerSkinController>([this](Players::Skins::PlayerSkinController& c) {
                c._skinElements = {hospitalSkin};
                c._skin = Players::Skins::PlayerSkin::Hospital;
            });
            // Added after both skin components, so they are already on the object when this one
            // arrives.
            player->AddComponent<Players::Skins::PlayerSkinsController>();
            player->AddComponent<Players::Weapons::WeaponController>([this](Players::Weapons::WeaponController& c) {
                // The weapon objects double as the evidence: tests read the active flags of
                // `roadSign` and `saw` to see what the player holds.
                c._roadSignBar = roadSign;
                c._saw = saw;
            });
            // Added last, when the animator, skins and weapons that its registrations deal with
            // are already on the player.
            scope = player->AddComponent<PlayerAnimationScope>();
        });
        // This frame has to pass before Get is used, because the scope starts in it. The second
        // frame lets the enabled animator enter its first state, so a mark taken after MakePlayer
        // leaves that entry out, while a search from 0 includes it.
        RunFrames(1);
        Get<Brask::Core::Animations::IKavuAnimator<>>()->SetEnabled(true);
        RunFrames(1);
    }

    // The queries match records in this order, from the mark on.
    void ExpectSequenceFrom(const std::vector<Platform::Engine::LogQuery>& queries, std::size_t from) {
        // `from` is a copy that moves past each match, so the queries must match in order but
        // other records may lie between them. If the first query matches at index 5, the second is
        // searched from 6 on. An empty list passes without looking at anything.
        for (std::size_t i = 0; i < queries.size(); ++i) {
            const auto index = Engine().Events().IndexOf(queries[i], from);
            if (index == Platform::Engine::EventLog::npos) {
                // Reports the position and name of the query that failed, then stops: without a
                // match there is no place from which to search for the rest. The failure does not
                // end the calling test.
                ADD_FAILURE() << "Query " << i << " (" << queries[i].subject << " " << queries[i].verb
                              << ") matches nothing after the earlier ones";
                return;
            }
            // The step past the match keeps one record from satisfying two equal queries in a row.
            from = index + 1;
        }
    }

    // Ignores order and looks at what has been written up to the moment of the call. A check that
    // something is absent therefore says nothing about later frames, and its place between the
    // frame runs matters.
    bool LoggedSince(const Platform::Engine::LogQuery& query, std::size_t from) {
        return !Engine().Events().Find(query, from).empty();
    }

    template <class I>
    std::shared_ptr<I> Get() const {
        // Dereferences `scope`, so it can be called only after MakePlayer.
        return scope->template Resolve<I>();
    }

    // Starts `state` at the next animation step.
    void Enter(PlayerState state) {
        // Play is just the request; the frame that follows carries it out. Moving to a new state
        // also finishes the previous one, which is how the handler tests trigger the finish
        // records.
        Get<Brask::Core::Animations::IKavuAnimator<PlayerState>>()->Play(state);
        RunFrames(1);
    }

    // Base of every override asset and the controller the animator is first given; SetUp must have
    // filled it before MakePlayer runs.
    std::shared_ptr<Platform::Animation::AnimatorControllerAsset> controller;
    std::shared_ptr<Platform::Engine::SceneObject> player;
    std::shared_ptr<Platform::Engine::SceneObject> roadSign;
    std::shared_ptr<Platform::Engine::SceneObject> saw;
    std::shared_ptr<Platform::Engine::SceneObject> gameplaySkin;
    std::shared_ptr<Platform::Engine::SceneObject> hospitalSkin;
    std::shared_ptr<Platform::Animation::Animator> animator;
    // Empty until MakePlayer has run; Get and Enter both go through it.
    std::shared_ptr<PlayerAnimationScope> scope;
};

}  // namespace Kavu::Testing::PlayerAnimation
