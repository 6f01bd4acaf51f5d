#pragma once

#include <vector>

#include "app/episodes/built/BuiltItemSetup.h"

namespace Kavu::Brask::Application::Episodes::Built {

struct IBuiltEpisode {
    virtual ~IBuiltEpisode() = default;

    // The whole path in order: setups at even indexes, ground segments at the odd ones between them.
    virtual const std::vector<BuiltItemSetup>& GetItemSetups() const = 0;
    // The props that hide a key.
    virtual std::vector<BuiltItemSetup> GetKeys() const = 0;
};

}  // namespace Kavu::Brask::Application::Episodes::Built
