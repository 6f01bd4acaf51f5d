/*
 * Creates score providers from either a plain number or an existing score progress, and hands each
 * to the caller as a shared pointer.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "app/progresses/score/IScoreProgress.h"
#include "app/scores/IScoreProvider.h"

namespace Kavu::Brask::Application::Scores {

struct IScoreProviderFactory {
    virtual ~IScoreProviderFactory() = default;

    virtual std::shared_ptr<IScoreProvider> Create(std::int32_t score) = 0;
    virtual std::shared_ptr<IScoreProvider> Create(const Progresses::Score::IScoreProgress& scoreProgress) = 0;
};

}  // namespace Kavu::Brask::Application::Scores
