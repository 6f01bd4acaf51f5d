#pragma once

#include "platform/di/List.h"

namespace Kavu::Brask::Application::Scores {

// The piece an item carries to pay its award into the score when the item shows it.
struct ICanShowScore {
    virtual ~ICanShowScore() = default;

    virtual void ShowScoreAward() = 0;
};

struct ICanShowScoreImpl : public virtual ICanShowScore {
    using Bases = Platform::DI::List<ICanShowScore>;
};

}  // namespace Kavu::Brask::Application::Scores
