/*
 * Gives read-only access to the saved score as a signed 32-bit number.
 */
#pragma once

#include <cstdint>

namespace Kavu::Brask::Application::Progresses::Score {

struct IScoreProgress {
    virtual ~IScoreProgress() = default;

    virtual std::int32_t Score() const = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Score
