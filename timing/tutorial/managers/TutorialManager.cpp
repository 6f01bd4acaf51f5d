/*
 * Runs the tutorial for one bar as a coroutine with two phases, each ended by a wait on the
 * pendulum launcher. TryShowTutorialAsync checks the episode, gathers the objects to slow into one
 * group, and hands it to ShowAsync, which changes timer sound, speed and hints together at each
 * phase. Finish then undoes these three, after success and after an ordinary failure alike.
 */
#include "timing/tutorial/managers/TutorialManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/episodes/configs/base/INavigation.h"
#include "platform/async/Cancellation.h"
#include "platform/engine/Errors.h"

namespace Kavu::Brask::Gameplay::Tutorials::Managers {

namespace Async = Platform::Async;
using Audio::AtmosphereSoundKind;
using Presenters::ISlowMotionItemProvider;
using Presenters::ISlowMotionPresenter;

TutorialManager::TutorialManager(TutorialManagerServices services,
                                 std::shared_ptr<Presenters::ITutorialPresenter> tutorialPresenter)
    : _episodeManagerFunc(std::move(services.episodeManagerFunc)),
      _pendulumLauncher(std::move(services.pendulumLauncher)),
      _playerFactory(std::move(services.playerFactory)),
      _slowMotionItemProviderFactory(std::move(services.slowMotionItemProviderFactory)),
      _soundController(std::move(services.soundController)),
      _timerSoundController(std::move(services.timerSoundController)),
      _tutorialPresenter(std::move(tutorialPresenter)) {}

Async::Task<> TutorialManager::TryShowTutorialAsync(
    std::vector<std::shared_ptr<ISlowMotionPresenter>> slowMotionPresenters) {
    // Checked before anything is touched, so outside the tutorial episode no sound stops and
    // nothing slows.
    if (!IsTutorial()) {
        co_return;
    }
    _soundController->Stop();
    const auto group = CreateSlowMotionItemProvider(slowMotionPresenters);
    // The failure is kept rather than thrown on at once, so that success and failure both pass
    // through the single Finish call below.
    std::exception_ptr failure;
    try {
        co_await ShowAsync(group);
    } catch (const Async::OperationCanceled&) {
        throw;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    Finish(*group);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::shared_ptr<ISlowMotionItemProvider> TutorialManager::CreateSlowMotionItemProvider(
    const std::vector<std::shared_ptr<ISlowMotionPresenter>>& slowMotionPresenters) const {
    std::vector<std::shared_ptr<ISlowMotionPresenter>> sequence;
    const auto add = [&sequence](std::shared_ptr<ISlowMotionPresenter> presenter) {
        // Compares object identity, as the caller's list may name the player or launcher again.
        // With player P, launcher L and a given list of L, null, B, the sequence becomes P, L, B.
        const bool known = std::any_of(sequence.begin(), sequence.end(), [&presenter](const auto& member) {
            return Platform::Engine::SameObject(member, presenter);
        });
        if (presenter && !known) {
            sequence.push_back(std::move(presenter));
        }
    };
    add(_playerFactory());
    add(_pendulumLauncher);
    for (const auto& presenter : slowMotionPresenters) {
        add(presenter);
    }
    return _slowMotionItemProviderFactory->Create(sequence);
}

bool TutorialManager::IsTutorial() const {
    const auto navigation =
        std::dynamic_pointer_cast<Application::Episodes::Configs::Base::INavigation>(_episodeManagerFunc());
    // Also reached when the function returns null, since the cast then yields null too.
    if (!navigation) {
        throw Platform::Engine::InvalidCastError("The episode manager has no navigation");
    }
    return navigation->IsTutorial();
}

// The group is taken by value so that the coroutine holds its own reference across both waits.
Async::Task<> TutorialManager::ShowAsync(std::shared_ptr<ISlowMotionItemProvider> group) {
    PlayTimer(AtmosphereSoundKind::TimerSlow);
    group->SlowMotion(SlowMotionPercentage);
    _tutorialPresenter->Show();
    co_await _pendulumLauncher->AwaitPerfectAsync();
    PlayTimer(AtmosphereSoundKind::TimerFast);
    group->SlowMotion(ExtremelySlowMotionPercentage);
    _tutorialPresenter->WhilePerfect();
    co_await _pendulumLauncher->AwaitFinishAsync();
}

void TutorialManager::PlayTimer(AtmosphereSoundKind kind) {
    // The previous timer sound is stopped first, so the slow and fast ones don't overlap; the new
    // one is not awaited, letting the sequence go on while it plays.
    _timerSoundController->Stop();
    _timerSoundController->PlayAsync(kind, true).Forget();
}

void TutorialManager::Finish(ISlowMotionItemProvider& group) {
    _timerSoundController->Stop();
    _tutorialPresenter->Hide();
    group.FinishSlowMotion();
}

}  // namespace Kavu::Brask::Gameplay::Tutorials::Managers
