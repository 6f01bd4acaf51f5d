/*
 * Makes score providers from a plain number or from saved progress; each call gives a new provider
 * with its own score and events.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/scores/IScoreProviderFactory.h"
#include "app/scores/ScoreProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Scores {

class ScoreProviderFactory : public virtual IScoreProviderFactory, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IScoreProviderFactory>;

    std::shared_ptr<IScoreProvider> Create(std::int32_t score) override {
        return std::make_shared<ScoreProvider>(score);
    }
    // Only the number is taken over, so later changes of the provider's score do not reach
    // scoreProgress.
    std::shared_ptr<IScoreProvider> Create(const Progresses::Score::IScoreProgress& scoreProgress) override {
        return Create(scoreProgress.Score());
    }
};

}  // namespace Kavu::Brask::Application::Scores
