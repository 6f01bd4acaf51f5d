#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "animation/IKavuAnimator.h"
#include "app/audio/music/MusicKind.h"
#include "app/episodes/configs/base/IEpisodeAudio.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/items/hydrants/path_items/IHydrant.h"
#include "gameplay/items/props/path_items/IProp.h"
#include "gameplay/items/road_signs/path_items/IRoadSignBo.h"
#include "gameplay/items/road_signs/presenters/IRoadSignPresenter.h"
#include "persons/health/hits/IPhysicsController.h"
#include "platform/engine/Event.h"
#include "tests/reactions/rig/ReactionRig.h"
#include "timing/input/IUserInputHandler.h"

// The items tapped on themselves (prop, hydrant, road sign) and the player's services their reactions add.
namespace Kavu::Testing::Reactions {

namespace Props = Brask::Gameplay::Items::Props;

// Writes `<subject> RegisterUserInputHandler` when the player's tap handler is put on the item.
class RigTapTarget : public virtual Brask::Gameplay::Timings::Input::IUserInputContainer,
                     public virtual Brask::Gameplay::Tutorials::Presenters::ITutorialPresenter {
public:
    explicit RigTapTarget(std::string subject) : _subject(std::move(subject)) {}

    void RegisterUserInputHandler(std::shared_ptr<Brask::Gameplay::Timings::Input::IUserInputHandler>) override;
    void Show() override {}
    void WhilePerfect() override {}
    void Hide() override {}

private:
    std::string _subject;
};

// A prop with its key (or not) and place to break; Strike() breaks it as the strike's contact does, writing
// `Prop Break` once; its award writes `Prop ShowScoreAward`.
class RigProp : public virtual Props::PathItems::IProp, public RigTapTarget, public RigItem {
public:
    RigProp(float distance, bool hasKey, Props::Controllers::PlaceToBreak place)
        : RigTapTarget("Prop"), RigItem(ItemKind::Prop, distance), _hasKey(hasKey), _place(place) {}

    using RigItem::ReUseAsync;
    Platform::Async::Task<> ReUseAsync(PathItems::Factories::Props::PropParameters) override;
    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override {
        return Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect2000;
    }
    bool HasKey() const override { return _hasKey; }
    Props::Controllers::PlaceToBreak PlaceToBreak() const override { return _place; }
    Platform::Engine::EventView<> Break() override { return Platform::Engine::EventView(_break); }
    void ShowScoreAward() override;
    void Strike();

private:
    bool _hasKey;
    Props::Controllers::PlaceToBreak _place;
    bool _broken = false;
    Platform::Engine::Event<> _break;
};

// A hydrant whose break completes `breakMs` after the kick asks for it (`Hydrant Broken`); writes
// `Hydrant SetBackwardDirection backward` and `Hydrant TurnOffWater`.
class RigHydrant : public virtual Brask::Gameplay::Items::Hydrants::PathItems::IHydrant,
                   public RigTapTarget,
                   public RigItem {
public:
    RigHydrant(float distance, std::shared_ptr<RigClock> clock)
        : RigTapTarget("Hydrant"), RigItem(ItemKind::Hydrant, distance), _clock(std::move(clock)) {}

    std::int64_t breakMs = 700;

    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override {
        return Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect2000;
    }
    void SetBackwardDirection(bool backwardDirection) override;
    Platform::Async::Task<> AwaitBreakAsync() override { return _clock->After(breakMs, "Hydrant", "Broken"); }
    void TurnOffWater() override { Write("Hydrant", "TurnOffWater"); }

private:
    std::shared_ptr<RigClock> _clock;
};

// The sign's presenter: Hide() raises RoadSignHidden as the sign's own scene does, writing `RoadSign Hidden`.
class RigRoadSignPresenter : public virtual Brask::Gameplay::Items::RoadSigns::Presenters::IRoadSignPresenter,
                             public virtual Platform::Engine::Managed {
public:
    Platform::Async::Task<> InteractAsync() override;
    Platform::Engine::EventView<> RoadSignHidden() override { return Platform::Engine::EventView(_hidden); }
    bool HasListeners() const { return _hidden.HasSubscribers(); }
    void Hide();

private:
    Platform::Engine::Event<> _hidden;
};

class RigRoadSign : public virtual Brask::Gameplay::Items::RoadSigns::PathItems::IRoadSignBo,
                    public RigTapTarget,
                    public RigItem {
public:
    explicit RigRoadSign(float distance) : RigTapTarget("RoadSign"), RigItem(ItemKind::RoadSign, distance) {}

    Brask::Gameplay::Timings::Pendulum::PendulumKind PendulumKind() const override {
        return Brask::Gameplay::Timings::Pendulum::PendulumKind::Bad60Perfect2000;
    }
    std::shared_ptr<Brask::Gameplay::Items::RoadSigns::Presenters::IRoadSignPresenter> RoadSignPresenter()
        const override {
        return presenter;
    }

    std::shared_ptr<RigRoadSignPresenter> presenter = std::make_shared<RigRoadSignPresenter>();
};

// The episode being played as far as the reactions use it: writes `Episode PlayContextMusic`.
class RigEpisode : public virtual Brask::Application::Episodes::Managers::IEpisodeManager,
                   public virtual Brask::Application::Episodes::Configs::Base::IEpisodeAudio,
                   public virtual Platform::Engine::Managed {
public:
    using Music = Brask::Application::Audio::Controllers::IAudioController<Brask::Application::Audio::Music::MusicKind>;

    void SelectNextEpisode() override { Write("Episode", "SelectNextEpisode"); }
    Platform::Async::Task<> LoadEpisodeGameplayAsync(Brask::Application::Episodes::Configs::Base::EpisodeKind) override;
    std::shared_ptr<Brask::Application::Episodes::Built::IBuiltEpisode> GetBuiltEpisode() const override {
        return nullptr;
    }
    void PlayContextMusic(std::shared_ptr<Music>) override { Write("Episode", "PlayContextMusic"); }
    void PlayMusic(std::shared_ptr<Music>) override { Write("Episode", "PlayMusic"); }
};

// The player's solid collider: writes `Physics SetEnabled value`; switched on, it runs `contact`.
class RigPhysics : public virtual Brask::Gameplay::Items::Persons::Hits::IPhysicsController,
                   public virtual Platform::Engine::Managed {
public:
    std::function<void()> contact;

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override;

private:
    bool _enabled = false;
};

// The player's animator as the reactions use it: writes `Animator EnableMirror value`.
class RigAnimator : public virtual Brask::Core::Animations::IKavuAnimator<>, public virtual Platform::Engine::Managed {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void SlowMotion(std::int32_t) override {}
    void FinishSlowMotion() override {}
    void EnableMirror(bool value) override;
    void SetParameter(Brask::Generated::Enums::Animators::Parameters::AnimatorParameter) override {}
};

// The player's tap handler, only ever put on items here.
class RigTapHandler : public virtual Brask::Gameplay::Timings::Input::IUserInputHandler,
                      public virtual Platform::Engine::Managed {
public:
    void Handle() override {}
    Platform::Async::Task<Timing> AwaitUserInputAsync(
        PendulumKind, std::shared_ptr<Brask::Gameplay::Tutorials::Presenters::ITutorialPresenter>) override;
    Platform::Async::Task<Timing> AwaitUserInputAsync(
        PendulumKind,
        std::vector<std::shared_ptr<Brask::Gameplay::Tutorials::Presenters::ISlowMotionPresenter>>) override;
};

// The rig with the services of the tapped items' reactions.
class TappedReactionFixture : public ReactionFixture {
protected:
    void BuildRig() override;
    // Registrations of a later reaction on top.
    virtual void AddServices(Platform::DI::ContainerBuilder&) {}

    std::shared_ptr<RigPhysics> physics = std::make_shared<RigPhysics>();
    // The player's collider as registered: the recording one unless a test puts the engine's in its place.
    std::shared_ptr<Brask::Gameplay::Items::Persons::Hits::IPhysicsController> collider = physics;
    std::shared_ptr<RigAnimator> animator = std::make_shared<RigAnimator>();
    std::shared_ptr<RigTapHandler> tapHandler = std::make_shared<RigTapHandler>();
    std::shared_ptr<RigEpisode> episode = std::make_shared<RigEpisode>();
    std::shared_ptr<RecordingAudioController<Brask::Application::Audio::Music::MusicKind>> music =
        std::make_shared<RecordingAudioController<Brask::Application::Audio::Music::MusicKind>>();
};

}  // namespace Kavu::Testing::Reactions
