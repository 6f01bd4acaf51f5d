#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/ui/buttons/KavuButtonController.h"
#include "app/ui/screens/ScreenController.h"
#include "app/ui/texts/KavuTextController.h"
#include "core/di/KavuComponent.h"
#include "gameplay/scene/game_over/IGameOverScreenController.h"
#include "platform/async/Cancellation.h"
#include "platform/async/CompletionSource.h"
#include "platform/di/List.h"

namespace Kavu::Brask::Gameplay::GameOver {

// The question after a death. Its object carries the UI group it fades in; the headline carries its own.
class GameOverScreenController : public Core::DI::Components::KavuComponent, public virtual IGameOverScreenController {
public:
    using Interfaces = Platform::DI::List<IGameOverScreenController>;

    static constexpr float FadeInSeconds = 1.0f;
    static constexpr std::int64_t ButtonsDelayMs = 1500;
    static constexpr float HeadlineFadeOutSeconds = 0.2f;

    // Set by content.
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _noButton;
    std::shared_ptr<Application::UI::Buttons::KavuButtonController> _yesButton;
    std::shared_ptr<Application::UI::Texts::KavuTextController> _gameOverText;
    std::shared_ptr<Application::UI::Screens::ScreenController> _tryAgainScreen;

    Platform::Async::Task<bool> AwaitReplayAsync() override;

    void OnDestroy() override;

private:
    // The open question's answer: cancelled with the screen, so that nobody waits on a question that is gone.
    std::optional<Platform::Async::CompletionSource<bool>> _answer;

    template <class T>
    T& Ref(const std::shared_ptr<T>& field, const char* name) const;
    // Ends its waits with its object, so that an unloaded scene runs nothing more.
    Platform::Async::CancellationSource _destroyed;
};

}  // namespace Kavu::Brask::Gameplay::GameOver
