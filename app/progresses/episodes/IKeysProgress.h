#pragma once

#include <cstdint>

namespace Kavu::Brask::Application::Progresses::Episodes {

struct IKeysProgress {
    virtual ~IKeysProgress() = default;

    // The keys banked for the current episode.
    virtual std::int32_t SavedKeys() const = 0;
};

}  // namespace Kavu::Brask::Application::Progresses::Episodes
