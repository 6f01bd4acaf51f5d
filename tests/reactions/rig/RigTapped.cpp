/*
 * Carries the actions of the doubles around a tap on a target: they write their lines, and the
 * prop, road sign and collider also raise an event or run a callback. BuildRig() puts the
 * fixture's shared doubles into the container and then lets AddServices() add to them.
 */
#include "tests/reactions/rig/RigTapped.h"

#include "platform/di/Func.h"
#include "platform/engine/Errors.h"

namespace Kavu::Testing::Reactions {

namespace Async = Platform::Async;
namespace Input = Brask::Gameplay::Timings::Input;

// The handler is not kept, so this target does not call it back.
void RigTapTarget::RegisterUserInputHandler(std::shared_ptr<Input::IUserInputHandler>) {
    Write(_subject, "RegisterUserInputHandler");
}

Async::Task<> RigProp::ReUseAsync(PathItems::Factories::Props::PropParameters) {
    throw Platform::Engine::NotImplementedError();
}

void RigProp::ShowScoreAward() {
    Write("Prop", "ShowScoreAward");
}

void RigProp::Strike() {
    // A prop breaks once: later strikes write and raise nothing. The flag is set before the event,
    // so a subscriber that strikes again returns here.
    if (_broken) {
        return;
    }
    _broken = true;
    Write("Prop", "Break");
    _break.Raise();
}

void RigHydrant::SetBackwardDirection(bool backwardDirection) {
    Write("Hydrant", "SetBackwardDirection", {{"backward", Text(backwardDirection)}});
}

Async::Task<> RigRoadSignPresenter::InteractAsync() {
    throw Platform::Engine::NotImplementedError();
}

void RigRoadSignPresenter::Hide() {
    Write("RoadSign", "Hidden");
    _hidden.Raise();
}

Async::Task<> RigEpisode::LoadEpisodeGameplayAsync(Brask::Application::Episodes::Configs::Base::EpisodeKind) {
    throw Platform::Engine::NotImplementedError();
}

void RigPhysics::SetEnabled(bool value) {
    _enabled = value;
    Write("Physics", "SetEnabled", {{"value", Text(value)}});
    // Contact runs inside the enabling call, after the line is written, and again on each later
    // enable. An empty contact is skipped, as is any call that disables.
    if (value && contact) {
        contact();
    }
}

void RigAnimator::EnableMirror(bool value) {
    Write("Animator", "EnableMirror", {{"value", Text(value)}});
}

// Both overloads throw, so a reaction that asks the handler to run a bar fails at that call.
Async::Task<Timing> RigTapHandler::AwaitUserInputAsync(
    PendulumKind, std::shared_ptr<Brask::Gameplay::Tutorials::Presenters::ITutorialPresenter>) {
    throw Platform::Engine::NotImplementedError("The bar is the rig's input");
}

Async::Task<Timing> RigTapHandler::AwaitUserInputAsync(
    PendulumKind, std::vector<std::shared_ptr<Brask::Gameplay::Tutorials::Presenters::ISlowMotionPresenter>>) {
    throw Platform::Engine::NotImplementedError("The bar is the rig's input");
}

void TappedReactionFixture::BuildRig() {
    rig->Build([this](Platform::DI::ContainerBuilder& builder) {
        builder.RegisterInstance(collider).As<Brask::Gameplay::Items::Persons::Hits::IPhysicsController>();
        builder.RegisterInstance(animator).As<Brask::Core::Animations::IKavuAnimator<>>();
        builder.RegisterInstance(tapHandler).As<Input::IUserInputHandler>();
        builder.RegisterInstance(music)
            .As<Brask::Application::Audio::Controllers::IAudioController<
                Brask::Application::Audio::Music::MusicKind>>();
        // The episode is copied into the factory, which ignores the resolver and returns that copy
        // at each call. Setting the fixture's episode after this has run has no effect on it.
        builder.RegisterValue<Platform::DI::Func<Brask::Application::Episodes::Managers::IEpisodeManager>>(
            [episode = episode](Platform::DI::IResolver&) {
                return Platform::DI::Func<Brask::Application::Episodes::Managers::IEpisodeManager>(
                    [episode] { return episode; });
            });
        AddServices(builder);
    });
}

}  // namespace Kavu::Testing::Reactions
