/*
 * Drives a player's animation scope, with its real installers, from the first animator set into a
 * run and checks what the animator, state provider and handlers report. Recording fakes take the
 * place of the kinematics, sounds, cameras and other services that the handlers drive. The scope
 * sits on the object that carries the animator and its controller. After one frame the test
 * enables the animator, picks the run set, asks the presenter for a run, and lets a further frame
 * carry out the transition.
 */
#include <gtest/gtest.h>

#include <memory>

#include "animation/AnimatorParametersInstaller.h"
#include "animation/AnimatorSetTransitionInstaller.h"
#include "animation/AnimatorStateHandlerAddonsInstaller.h"
#include "animation/IAnimationSelectorProvider.h"
#include "animation/IAnimatorSetTransitionProvider.h"
#include "animation/IAnimatorStateProvider.h"
#include "animation/IKavuAnimator.h"
#include "animation/NoRootMotionAnimatorInstaller.h"
#include "animation/RandomValuesInstaller.h"
#include "animation/handlers/AnimatorStateAddonHandlerProcessor.h"
#include "animation/handlers/AnimatorStateHandlerProcessor.h"
#include "animation/presenters/AnimationPresenter.h"
#include "animation/presenters/IAnimationPresenter.h"
#include "animation_tables/animators/installers/PlayerAnimatorInstaller.h"
#include "animation_tables/enums/animators/AnimatorParameter.h"
#include "animation_tables/enums/animators/states/PlayerAnimatorState.h"
#include "content/Content.h"
#include "content/animators/AnimatorControllers.h"
#include "core/di/installers/KavuInstaller.h"
#include "core/di/lifetime_scopes/Scope.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Managed.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/fakes/RecordingKinematics.h"
#include "tests/support/fakes/RecordingPlayerServices.h"
#include "tests/support/fakes/RecordingRootMotionSwitcher.h"
#include "tests/support/fakes/RecordingSounds.h"

namespace {

namespace Anim = Kavu::Brask::Core::Animations;
namespace Core = Kavu::Brask::Core;
namespace Eng = Kavu::Platform::Engine;
using P = Kavu::Brask::Generated::Enums::Animators::Parameters::AnimatorParameter;
using Player = Kavu::Brask::Generated::Enums::Animators::States::PlayerAnimatorState;

// Recording kinematics and sounds in place of the person's and of what the player's handlers drive, the state
// handler processors and the presenter.
class FakePersonInstaller : public Core::DI::Installers::KavuInstaller {
public:
    using KavuInstaller::KavuInstaller;

protected:
    // The last three entries are real types and not fakes: the two handler processors and the
    // presenter are the code under test, and their dependencies are met by the recorders above
    // them.
    void RegisterSingletons(Core::DI::Registrars::IKavuSingletonRegistrar& registrar) override {
        registrar.RegisterSingleton<Kavu::Testing::RecordingVelocityProvider>()
            .RegisterSingleton<Kavu::Testing::RecordingRotationProvider>()
            .RegisterSingleton<Kavu::Testing::RecordingRootMotionSwitcher>()
            .RegisterSingleton<Kavu::Testing::RecordingAnimationSoundController>()
            .RegisterSingleton<Kavu::Testing::PlayerAnimation::RecordingGroundLevelFollower>()
            .RegisterSingleton<Kavu::Testing::PlayerAnimation::RecordingGroundLevelProvider>()
            .RegisterSingleton<Kavu::Testing::PlayerAnimation::RecordingPlayerSounds>()
            .RegisterSingleton<Kavu::Testing::PlayerAnimation::RecordingPlayerEffect>()
            .RegisterSingleton<Kavu::Testing::PlayerAnimation::RecordingCameras>()
            .RegisterSingleton<Kavu::Testing::PlayerAnimation::RecordingGameplayModePresenter>()
            .RegisterSingleton<Anim::Handlers::AnimatorStateAddonHandlerProcessor<Player>>()
            .RegisterSingleton<Anim::Handlers::AnimatorStateHandlerProcessor<Player>>()
            .RegisterSingleton<Anim::Presenters::AnimationPresenter<Player>>();
    }
};

class PlayerScope : public Core::DI::LifetimeScopes::Scope {
protected:
    // These installers supply the transitions, parameters, random values and state handlers that
    // the test resolves. Leaving one out would leave some of those services without a
    // registration.
    void RegisterInstallers(Core::DI::Registrars::IKavuInstallerRegistrar& registrar) override {
        registrar.RegisterInstaller<Anim::AnimatorSetTransitionInstaller<Player>>()
            .RegisterInstaller<Anim::AnimatorParametersInstaller<Player>>()
            .RegisterInstaller<Anim::NoRootMotionAnimatorInstaller<Player>>()
            .RegisterInstaller<Kavu::Brask::Generated::Animators::Installers::PlayerAnimatorInstaller>()
            .RegisterInstaller<Anim::RandomValuesInstaller<Player>>()
            .RegisterInstaller<Anim::AnimatorStateHandlerAddonsInstaller>()
            .RegisterInstaller<FakePersonInstaller>();
    }
};

using PlayerAnimatorScopeTest = Kavu::Testing::EngineFixture;

// Follows one path: InitialSet, then a requested run in RunSet, then the RunSetRunLookBack state.
TEST_F(PlayerAnimatorScopeTest, APlayerOnTheStandInControllerRunsFromItsFirstSetIntoTheLookBackAndDrawsAgain) {
    Kavu::Content::RegisterAll(Engine());
    // Declared outside the builder lambda because the scope is created inside it and used for the
    // rest of the test.
    std::shared_ptr<PlayerScope> scope;
    Engine().BuildScene("PlayerScene", [&](Eng::Scene& scene) {
        const auto player = scene.CreateChild("Player");
        // The animator and its controller are in place before the scope is added to the same
        // object, so the scope finds them there.
        player->AddComponent<Kavu::Platform::Animation::Animator>()->SetController(
            Kavu::Content::Animators::PlayerAnimatorController());
        scope = player->AddComponent<PlayerScope>();
    });
    // Gives the scene a frame to start before anything is resolved from the scope.
    RunFrames(1);
    const auto states = scope->Resolve<Anim::IAnimatorStateProvider<Player>>();
    const auto velocity = scope->Resolve<Kavu::Brask::Gameplay::IVelocityProvider>();

    // The animator is enabled by hand, and the frame that follows lets it enter its first state;
    // only then can InitialSet be expected.
    scope->Resolve<Anim::IKavuAnimator<>>()->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(states->CurrentState(), Player::InitialSet);

    // Counts the selections made by the run selector of RunSet. The subscription comes before the
    // run is requested, so the first draw is seen as well.
    int draws = 0;
    scope->Resolve<Anim::IAnimationSelectorProvider<Player>>()
        ->GetAnimationSelector(Player::RunSet, P::Run)
        ->NextAnimationSelected()
        .Subscribe([&draws](Player) { ++draws; });
    // A marker value that differs from the run's speed. Finding 4 at the end shows that the
    // state's handler wrote it.
    velocity->SetVelocity(1.0f);
    // Selects the set before the run is requested, so that the run is looked up in RunSet and not
    // in InitialSet.
    scope->Resolve<Anim::IAnimatorSetTransitionProvider<Player>>()->SetCurrentState(Player::RunSet);
    const auto tasks = scope->Resolve<Anim::Presenters::IAnimationPresenter>()->Run(false);
    // Asking for the run changes nothing yet: until a frame has passed the start is not reported
    // and no new variant is drawn.
    EXPECT_FALSE(tasks->Started().IsCompleted());
    EXPECT_EQ(draws, 0);

    RunFrames(1);
    // The request appears in the log as a cross-fade of a quarter of a second into the look-back
    // variant.
    ExpectLogged({.channel = "animator",
                  .subject = "*/Player",
                  .verb = "CrossFade",
                  .fields = {{"state", "RunSetRunLookBack"}, {"seconds", "0.25"}}});
    // The start task completes within the same frame that begins the cross-fade, so callers need
    // not wait for the blend to end.
    EXPECT_TRUE(tasks->Started().IsCompleted());
    EXPECT_EQ(states->CurrentState(), Player::RunSetRunLookBack);
    // The look-back run has its handler now: it runs at the run's speed.
    EXPECT_EQ(velocity->Velocity(), 4.0f);
    // Exactly one new draw for one entered run; a second would mean that the selection was made
    // twice for the same state.
    EXPECT_EQ(draws, 1);
    // Catches errors that were logged along the way but did not throw, which the checks above
    // would not notice.
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
