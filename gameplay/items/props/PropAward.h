/*
 * Supplies the score for a prop by asking the score balance, and keeps no number of its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "app/scores/IAward.h"
#include "persons/health/balances/IScoreBalance.h"
#include "platform/di/Injection.h"
#include "platform/di/List.h"
#include "platform/engine/Managed.h"

namespace Kavu::Brask::Gameplay::Items::Props::Score {

// What a prop without a key pays when its reaction shows the award.
class PropAward : public virtual Application::Scores::IAwardImpl, public virtual Platform::Engine::Managed {
public:
    using Inject = Platform::DI::Args<std::shared_ptr<Persons::Balances::IScoreBalance>>;
    using Interfaces = Platform::DI::List<Application::Scores::IAwardImpl>;

    explicit PropAward(std::shared_ptr<Persons::Balances::IScoreBalance> scoreBalance)
        : _scoreBalance(std::move(scoreBalance)) {}

    // Read from the balance on each call, so the result follows whatever the balance answers at
    // that moment. The balance is not checked for null, so the container has to supply one.
    std::int32_t Score() const override { return _scoreBalance->Prop(); }

private:
    std::shared_ptr<Persons::Balances::IScoreBalance> _scoreBalance;
};

}  // namespace Kavu::Brask::Gameplay::Items::Props::Score
