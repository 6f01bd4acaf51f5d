#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/audio/controllers/IAudioController.h"
#include "app/episodes/managers/IEpisodeManager.h"
#include "gameplay/scene/audio/AtmosphereSoundKind.h"
#include "gameplay/scene/audio/RunnerSoundKind.h"
#include "persons/player/IPlayer.h"
#include "platform/async/Task.h"
#include "platform/di/Func.h"
#include "platform/engine/Managed.h"
#include "timing/pendulum/launchers/IPendulumLauncher.h"
#include "timing/tutorial/ISlowMotionItemProvider.h"
#include "timing/tutorial/ITutorialPresenter.h"
#include "timing/tutorial/managers/ITutorialManager.h"

namespace Kavu::Brask::Gameplay::Tutorials::Managers {

// What a tutorial sequence works with; one set per player spawner scope, shared by every manager it creates.
struct TutorialManagerServices {
    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> episodeManagerFunc;
    std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher> pendulumLauncher;
    Platform::DI::Func<Items::Persons::Players::IPlayer> playerFactory;
    std::shared_ptr<Presenters::ISlowMotionItemProviderFactory> slowMotionItemProviderFactory;
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::RunnerSoundKind>> soundController;
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>> timerSoundController;
};

// Teaches the tap around one bar of the tutorial episode: the player, the bar and the given presenters slow to
// half speed with the slow timer ticking and the first hints shown; inside the perfect zone they slow to a tenth
// with the fast timer and the tap hints; at the bar's end everything goes back.
class TutorialManager : public virtual ITutorialManager, public virtual Platform::Engine::Managed {
public:
    static constexpr std::int32_t SlowMotionPercentage = 50;
    static constexpr std::int32_t ExtremelySlowMotionPercentage = 10;

    TutorialManager(TutorialManagerServices services,
                    std::shared_ptr<Presenters::ITutorialPresenter> tutorialPresenter);

    // A failure after the slow motion began (a timer clip missing, a member that throws) still runs the end step,
    // so nothing stays slowed or shown, and then ends the task with that failure. A cancelled wait (the scope is
    // gone) ends it at once.
    Platform::Async::Task<> TryShowTutorialAsync(
        std::vector<std::shared_ptr<Presenters::ISlowMotionPresenter>> slowMotionPresenters) override;

    // The player, the launcher, then the given presenters, each object once, at its first place.
    std::shared_ptr<Presenters::ISlowMotionItemProvider> CreateSlowMotionItemProvider(
        const std::vector<std::shared_ptr<Presenters::ISlowMotionPresenter>>& slowMotionPresenters) const;

private:
    bool IsTutorial() const;
    Platform::Async::Task<> ShowAsync(std::shared_ptr<Presenters::ISlowMotionItemProvider> group);
    void PlayTimer(Audio::AtmosphereSoundKind kind);
    void Finish(Presenters::ISlowMotionItemProvider& group);

    Platform::DI::Func<Application::Episodes::Managers::IEpisodeManager> _episodeManagerFunc;
    std::shared_ptr<Timings::Pendulum::Launchers::IPendulumLauncher> _pendulumLauncher;
    Platform::DI::Func<Items::Persons::Players::IPlayer> _playerFactory;
    std::shared_ptr<Presenters::ISlowMotionItemProviderFactory> _slowMotionItemProviderFactory;
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::RunnerSoundKind>> _soundController;
    std::shared_ptr<Application::Audio::Controllers::IAudioController<Audio::AtmosphereSoundKind>>
        _timerSoundController;
    std::shared_ptr<Presenters::ITutorialPresenter> _tutorialPresenter;
};

}  // namespace Kavu::Brask::Gameplay::Tutorials::Managers
