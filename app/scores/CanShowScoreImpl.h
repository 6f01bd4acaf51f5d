#pragma once

#include <memory>

#include "app/scores/IAward.h"
#include "app/scores/ICanShowScore.h"
#include "app/scores/IScoreProvider.h"
#include "platform/di/Func.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Scores {

class CanShowScoreImpl : public virtual ICanShowScoreImpl, public virtual Platform::Engine::Managed {
public:
    using ScoreProviderReader = Platform::DI::Func<IScoreProvider>;
    using Inject = Platform::DI::Args<ScoreProviderReader, std::shared_ptr<IAwardImpl>>;
    using Interfaces = Platform::DI::List<ICanShowScoreImpl>;

    CanShowScoreImpl(ScoreProviderReader scoreProvider, std::shared_ptr<IAwardImpl> award);

    // Reads the score provider at the moment of the award: it is published after the item's scope is built.
    void ShowScoreAward() override;

private:
    ScoreProviderReader _scoreProvider;
    std::shared_ptr<IAwardImpl> _award;
};

}  // namespace Kavu::Brask::Application::Scores
