#pragma once

#include <cstdint>

#include "app/scores/IScoreProvider.h"
#include "platform/di/List.h"
#include "platform/engine/Event.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Application::Scores {

// The one score of the running application: earned on the path, spent in the shop, lost whole at a death.
class ScoreProvider : public virtual IScoreProvider, public virtual Platform::Engine::Managed {
public:
    using Interfaces = Platform::DI::List<IScoreProvider>;

    explicit ScoreProvider(std::int32_t score) : _score(score) {}

    std::int32_t Score() const override { return _score; }
    Platform::Engine::EventView<const ScoreChange&> ScoreChanged() override {
        return Platform::Engine::EventView(_scoreChanged);
    }
    Platform::Engine::EventView<std::int32_t> Lost() override { return Platform::Engine::EventView(_lost); }

    void UpdateScore(std::int32_t delta) override;
    bool TryUseScore(std::int32_t cost) override;
    void Loose() override;

private:
    std::int32_t _score;
    Platform::Engine::Event<const ScoreChange&> _scoreChanged;
    Platform::Engine::Event<std::int32_t> _lost;
};

}  // namespace Kavu::Brask::Application::Scores
